/*
 * Plays whole hands at a table, without touching a tile, until one of them ends with a winner,
 * then checks what the player is shown. Each pass waits for a hand to start and to stop, and reads
 * its record from the room's hand ending. That record decides what must follow: an animation, a
 * popup for a win or a loss, coins, and patterns that have names. A drawn hand goes round the loop
 * again. Once a result is up, its again button must close it and bring on another hand.
 */
#include "anim/keyframe/atom_anim_node.h"
#include "app/app.h"
#include "engine/event_dispatcher.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "screens/common/animation_particles.h"
#include "screens/results/result_analysis.h"
#include "screens/table/hand_ending.h"
#include "screens/table/room_controller.h"
#include "screens/table/room_messages.h"
#include "support/journey/table_journey.h"

namespace mj {
namespace {

class ResultJourney : public TableJourney {
protected:
    /// Whether a hand-end animation plays over the table.
    static bool endAnimPlays() {
        // No room exists before a table is entered, so a poll made then answers false instead of
        // reading through a null pointer.
        if (!room()) return false;
        const auto& children = room()->getChildren();
        return std::ranges::any_of(children, [](DrawingBase* child) { return dynamic_cast<AtomAnimNode*>(child); });
    }
};

TEST_F(ResultJourney, AWonHandEndsInItsResultAndAgainDealsTheNextOne) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData && MyUserData->isLogin.get(); }, 5s));
    advance(1s);
    app->rooms.requestEnterRoom(GameType::GBMJ, true);
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }, 3s));

    // Left alone, the player is played for; hands are played until one of them has a winner.
    for (int hand = 0; hand < 6 && !resultPopup(); ++hand) {
        ASSERT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 60s));
        ASSERT_TRUE(advanceUntil([] { return !G_RoomCfg->isPlaying.get(); }, 600s));
        const auto& record = room()->handEnding().lastRecord();
        ASSERT_NE(record, nullptr);
        // A drawn or lost hand is told by its animation before anything opens.
        if (record->isDrawn() || record->mine()->result.iTurnMoney < 0) {
            EXPECT_TRUE(advanceUntil(endAnimPlays, 3s)) << "the drawn or lose animation plays";
        }
        if (record->isDrawn()) {
            advance(10s);
            EXPECT_EQ(resultPopup(), nullptr) << "a drawn hand opens no result";
            // A drawn hand leaves no again button to tap, so the event itself readies the player;
            // without it the next pass would wait for a hand that nobody asked for.
            EventDispatcher::getInstance().dispatch(RequestReady{});
            continue;
        }
        ASSERT_TRUE(advanceUntil([] { return resultPopup() != nullptr; }, 10s));
        // A turn money of 0 counts as won here and opens the winner's popup, while the coins below
        // need more than 0.
        const bool won = record->mine()->result.iTurnMoney >= 0;
        EXPECT_EQ(resultPopup()->tag(), won ? WindowTag::GameOverWinPopu : WindowTag::GameOverLosePopu);
        if (record->mine()->result.iTurnMoney > 0) {
            EXPECT_TRUE(advanceUntil([] { return AnimationParticles::coinEmitter() != nullptr; }, 2s))
                << "coins rain over a won hand's result";
        }

        // The winner's patterns are named from the configuration the server sent, and they count.
        const ResultAnalysis analysis = analysisResult(*record, MyUserData->id.get());
        ASSERT_NE(analysis.winPlayer, nullptr);
        EXPECT_FALSE(analysis.winPlayer->result.iFansTb.empty()) << "the hand result carries its patterns";
        const FanSummary fans = fanSummary(*record, *analysis.winPlayer);
        EXPECT_FALSE(fans.entries.empty()) << "every pattern has its name";
        EXPECT_GT(fans.total, 0);
    }
    // The loop ends with a result open or after six hands, and only the first leaves a popup to go
    // on with.
    GameWindow* popup = resultPopup();
    ASSERT_NE(popup, nullptr) << "six hands without a winner";
    const std::string root = popup->tag() == WindowTag::GameOverWinPopu ? "gameOverWinPopu" : "gameOverLosePopu";
    tapWhenShown(root + "/img_bg/btn_view/again_btn");
    ASSERT_TRUE(advanceUntil([] { return resultPopup() == nullptr; }, 2s));
    EXPECT_TRUE(advanceUntil([] { return G_RoomCfg->isPlaying.get(); }, 60s)) << "again readies for the next hand";
}

} // namespace
} // namespace mj
