#include "screens/common/announce_anim.h"

#include "app/popup_doors.h"
#include "model/economy/red_packet_data.h"
#include "model/player/shield_data.h"
#include "support/probe_window.h"
#include "support/ui_scene_test.h"
#include "tools/props/sample_models.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

WorldChatMessage message(std::string msg, int priority = 1, std::string name = {}) {
    return {.type = WorldChatType::Player,
            .title = "世界",
            .name = std::move(name),
            .msg = std::move(msg),
            .priority = priority};
}

class Marquee : public UiSceneTest {
protected:
    Marquee() {
        createSampleModels(globals);
        globals.create<AnnounceAnim>();
    }

    // The bar opens the world chat, whose feature the program links.
    const ScopedWindowRow m_chat = ProbeWindow::over<WorldChatDoor>();

    static AnnounceAnim& marquee() { return AnnounceAnim::getInstance(); }
    static void push(WorldChatMessage record) { AnnounceAnim::getQueue().push(std::move(record)); }
    static std::string shownText() { return marquee().shown() ? marquee().shown()->msg : ""; }
    static std::vector<std::string> history() {
        std::vector<std::string> texts;
        for (const auto& each : WorldChatHistory::getInstance().getData()) texts.push_back(each.msg);
        return texts;
    }
    /// The time the message on the bar runs, from its start to the end of its pause.
    static Millis runTime() {
        float width = 0;
        for (const char* part :
             {"announceView/announceView/title", "announceView/announceView/name", "announceView/announceView/msg"})
            if (const DrawingBase* text = tryFind(part)) width += text->getSize().width;
        return Millis(static_cast<int>((922 + width - 60) * 8)) + 1000ms;
    }
};

TEST_F(Marquee, MessagesWaitForTheFirstPlayAndThenRunByPriority) {
    push(message("甲"));
    marquee().play(AnnounceScene::Lobby);
    EXPECT_EQ(shownText(), "甲");
    for (const int priority : {2, 0, 1}) push(message("优先" + std::to_string(priority), priority));
    std::vector<std::string> played{shownText()};
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(advanceUntil([&] { return shownText() != played.back(); }, 60s));
        played.push_back(shownText());
    }
    EXPECT_THAT(played, ElementsAre("甲", "优先0", "优先1", "优先2"));
    EXPECT_THAT(history(), ElementsAre("甲", "优先0", "优先1", "优先2"));
}

TEST_F(Marquee, ALineRunsItsWholeWidthAtAnEvenPaceAndPausesASecond) {
    marquee().play(AnnounceScene::Lobby);
    push(message("今晚八点，国标麻将大奖赛开赛，欢迎报名参加"));
    push(message("下一条"));
    const Millis run = runTime();
    advance(run - 50ms);
    EXPECT_EQ(shownText(), "今晚八点，国标麻将大奖赛开赛，欢迎报名参加");
    advance(100ms);
    EXPECT_EQ(shownText(), "下一条");
}

TEST_F(Marquee, ANameIsShownWithAColonOnlyWhenThereIsOne) {
    marquee().play(AnnounceScene::Lobby);
    push(message("无名"));
    EXPECT_FALSE(tryFind("announceView/announceView/name"));
    EXPECT_EQ(find<Text>("announceView/announceView/title").getText(), "【世界】");
    advance(runTime());
    push(message("有名", 1, "东风"));
    advance(16ms);
    EXPECT_EQ(find<Text>("announceView/announceView/name").getText(), "东风:");
}

TEST_F(Marquee, ARedPacketRocksItsIconAndATapOnItGrabsThePacket) {
    // A packet the player has tried before is shown rather than asked for again.
    auto tried = std::make_shared<RedPacket>();
    tried->packetId = 77;
    tried->status = RedPacketStatus::GrabbedBefore;
    RedPacketData::getInstance().add(tried);
    const ScopedWindowRow probe = ProbeWindow::over<RedPacketGetDoor>();
    const auto opened = [](WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag) != nullptr; };
    marquee().play(AnnounceScene::Lobby);
    push({.type = WorldChatType::RedPacket,
          .title = "红包",
          .msg = "恭喜发财",
          .priority = 0,
          .packetId = 77,
          .fromId = UserId{5}});
    auto& icon = find<Image>("announceBg/Image1");
    EXPECT_EQ(icon.getFile(), "redPacket/rp_small.png");
    EXPECT_TRUE(icon.hasProp(AnnounceAnim::kRockSlot));
    tap(icon);
    EXPECT_TRUE(opened(WindowTag::RedPacketGetPopu));
    EXPECT_FALSE(opened(WindowTag::WorldChatPopu));
    WindowManager::getInstance().closeWindowByTag(WindowTag::RedPacketGetPopu);

    advance(runTime());
    push(message("平常"));
    advance(16ms);
    EXPECT_EQ(icon.getFile(), "lobby/bc.png");
    EXPECT_FALSE(icon.hasProp(AnnounceAnim::kRockSlot));
    tap(icon);
    EXPECT_FALSE(opened(WindowTag::RedPacketGetPopu));
    EXPECT_TRUE(opened(WindowTag::WorldChatPopu));
}

TEST_F(Marquee, ATapOnTheBarOpensTheWorldChat) {
    marquee().play(AnnounceScene::Lobby);
    tap("announceView/announceBg");
    const GameWindow* chat = WindowManager::getInstance().containsWindowByTag(WindowTag::WorldChatPopu);
    ASSERT_TRUE(chat);
    EXPECT_FALSE(chat->isPlayAnim()); // in the normal style: at once
}

TEST_F(Marquee, AShieldedBarIsHiddenYetItsMessagesRunIntoTheHistory) {
    ShieldData::getInstance().exchangeFlag.set(true);
    marquee().play(AnnounceScene::Lobby);
    push(message("一"));
    push(message("二"));
    EXPECT_FALSE(isShown("announceView/announceBg"));
    ASSERT_TRUE(advanceUntil([] { return AnnounceAnim::getQueue().isEmpty() && !marquee().isPlaying(); }, 60s));
    EXPECT_THAT(history(), ElementsAre("一", "二"));
    ShieldData::getInstance().exchangeFlag.set(false);
    EXPECT_TRUE(isShown("announceView/announceBg"));
}

TEST_F(Marquee, EachSceneHasItsPlaceAndTheFriendScreensKeepTheBarAbovePopups) {
    marquee().play(AnnounceScene::Lobby);
    const auto& bar = find("announceView/announceBg");
    EXPECT_EQ(bar.getAbsolutePos(), (Vec2{640 - 461, 115}));
    // At the table, from the clock to the opposite seat's head at the middle of the top edge.
    marquee().play(AnnounceScene::Table);
    EXPECT_EQ(bar.getAbsolutePos(), (Vec2{130, 10}));
    EXPECT_EQ(bar.getSize().width, 640 - 54 - 130);
    marquee().play(AnnounceScene::LevelChoice, Vec2{100, 200}, 800);
    EXPECT_EQ(bar.getAbsolutePos(), (Vec2{100, 200}));
    EXPECT_EQ(bar.getSize().width, 800);
    marquee().play(AnnounceScene::Lobby);
    EXPECT_EQ(bar.getSize().width, 922);

    marquee().play(AnnounceScene::Friend);
    const auto& view = *root().getChildByName("announceView");
    EXPECT_EQ(view.getLevel(), 51);
    marquee().resetLevel(49);
    EXPECT_EQ(view.getLevel(), 49);
    marquee().resetLevel();
    EXPECT_EQ(view.getLevel(), 51);
    marquee().play(AnnounceScene::Lobby);
    EXPECT_EQ(view.getLevel(), 49);
}

} // namespace
} // namespace mj
