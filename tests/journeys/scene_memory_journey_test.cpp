// The game is recorded alike when each frame copies from the one before what did not change and when it is walked
// afresh: from the start through the lobby and its popups, and through a whole hand at a table of every rule set, with
// its deal, its turns, its claims and its result.
#include "engine/drawing/scene_memory.h"
#include "engine/drawing/stage.h"
#include "engine/event_dispatcher.h"
#include "model/table/room_config.h"
#include "screens/table/room_messages.h"
#include "screens/table/room_variant.h"
#include "support/journey/table_journey.h"

#include <fmt/core.h>

namespace mj {
namespace {

class SceneMemoryJourney : public TableJourney {
protected:
    /// Each frame that is compared is also the one that the next compared frame copies from.
    static constexpr int kFramesApart = 3;

    void runFrame(Millis elapsed) override {
        TableJourney::runFrame(elapsed);
        if (!comparing || ++m_frames % kFramesApart != 0 || !Stage::hasInstance()) return;
        const Stage& stage = Stage::getInstance();
        Renderer remembering(stage.size(), display().surfacePixels());
        m_memory.begin(remembering, &m_last);
        stage.draw(remembering, &m_memory);
        DrawList list = std::move(remembering).takeList();
        list.recording = m_memory.end();
        Renderer fresh(stage.size(), display().surfacePixels());
        stage.draw(fresh);
        // Only where they part, since a whole list prints long.
        if (list != fresh.list() && m_parted.empty()) m_parted = fmt::format("frame {}", m_frames);
        ++m_compared;
        m_copied += m_memory.copied();
        m_last = std::move(list);
    }

    bool comparing = false;
    int m_compared = 0;
    std::size_t m_copied = 0;
    std::string m_parted;

private:
    SceneMemory m_memory;
    DrawList m_last;
    int m_frames = 0;
};

TEST_F(SceneMemoryJourney, TheLobbyAndItsPopupsAreRecordedAsTheyAreAfresh) {
    comparing = true;
    startGame();
    ASSERT_NO_FATAL_FAILURE(signIn());
    advance(3s);
    closeLobbyPopups();
    advance(3s);
    EXPECT_EQ(m_parted, "");
    EXPECT_GT(m_copied, static_cast<std::size_t>(m_compared)) << "in " << m_compared << " frames";
}

class HandMemoryJourney : public SceneMemoryJourney, public testing::WithParamInterface<GameType> {};

TEST_P(HandMemoryJourney, AHandIsRecordedAsItIsAfresh) {
    const GameType type = GetParam();
    startGame();
    ASSERT_NO_FATAL_FAILURE(signIn());
    if (!makeRoomVariant(type)) GTEST_SKIP() << "no table of this rule set yet";
    comparing = true;
    ASSERT_NO_FATAL_FAILURE(enterRoom(type));
    ASSERT_NO_FATAL_FAILURE(untilPlaying());
    EventDispatcher::getInstance().dispatch(AskAi{.on = true});
    ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 1200s)) << "the hand does not end";
    // A drawn hand opens no result.
    (void)advanceUntil([] { return resultPopup() != nullptr; }, 8s);
    advance(2s);
    EXPECT_EQ(m_parted, "");
    EXPECT_GT(m_copied, static_cast<std::size_t>(m_compared)) << "in " << m_compared << " frames";
}

INSTANTIATE_TEST_SUITE_P(EveryRuleSet, HandMemoryJourney, testing::ValuesIn(kGameTypes),
                         [](const testing::TestParamInfo<GameType>& info) {
                             return fmt::format("type{}", static_cast<int>(info.param));
                         });

} // namespace
} // namespace mj
