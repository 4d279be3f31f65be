#include "anim/anim_manager.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "screens/settings/user_rule_popu.h"
#include "support/every_window.h"
#include "support/journey/game_test.h"
#include "support/ui_scene_test.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_door.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

namespace mj {
namespace {

// Every popup that the game registers, opened in the signed-in game with its sample data.
TEST_F(GameTest, EveryRegisteredPopupOpensAndCloses) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    closeLobbyPopups();
    EXPECT_EQ(openEveryWindow([this](Millis time) { advance(time); }),
              static_cast<int>(WindowConfigMap::getInstance().tags().size()));
}

// A page over the whole screen hides the lobby behind it, and shows it again when it is removed without hiding first,
// as a change of screen removes it.
TEST_F(GameTest, APageRemovedWithoutHidingShowsTheLobbyAgain) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    closeLobbyPopups();
    WindowManager& windows = WindowManager::getInstance();
    int pages = 0;
    for (const WindowTag tag : WindowConfigMap::getInstance().tags()) {
        SCOPED_TRACE(windowTagName(tag));
        GameWindow* window = windows.openSample(tag);
        if (!window) continue;
        const Handle<GameWindow> popup = *window;
        advance(400ms);
        if (GameSetting::getInstance().isSecondScene.get()) {
            ++pages;
            popup.destroy();
            advance(100ms);
            EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
            GameSetting::getInstance().isSecondScene.set(false);
        } else if (popup) {
            windows.closeWindowByTag(tag);
            advance(400ms);
        }
    }
    // Help, feedback, shop, player, terms and activity pages at least.
    EXPECT_GE(pages, 6);
}

// A screen reaches its services without asking whether they are there, so a test that lacks one hears its name.
class WithoutTheSettings : public UiSceneTest {};

TEST_F(WithoutTheSettings, APopupThatNeedsThemFailsNamingThem) {
    try {
        WindowManager::getInstance().open<UserRulePopu>(UserRuleData{.title = "用户条款"});
        ADD_FAILURE() << "it opened";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("GameSetting does not exist"));
    }
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::UserRulePopu), nullptr);
}

// Every door that code of the game opens, against the window table: a popup class has its row, and every row takes the
// data that its doors give. Every popup of the game is built, so a door without a row is a popup whose file the program
// does not link, as a feature's that declares its row beside itself would be from a library not linked whole.
TEST_F(GameTest, EveryDoorThatTheGameOpensMeetsItsRow) {
    startGame();
    const WindowConfigMap& table = WindowConfigMap::getInstance();
    const auto& doors = openedDoors();
    const auto listed = [&doors](WindowTag tag, bool popupClass) {
        return std::ranges::any_of(
            doors, [&](const OpenedDoor& door) { return door.tag == tag && door.popupClass == popupClass; });
    };
    // Both kinds are gathered at start-up.
    EXPECT_TRUE(listed(WindowTag::MessageBox, true));
    EXPECT_TRUE(listed(WindowTag::GameOverWinPopu, false));
    EXPECT_TRUE(listed(WindowTag::ShopPopu, false));

    std::vector<std::string> toCome;
    for (const OpenedDoor& door : doors) {
        SCOPED_TRACE(windowTagName(door.tag));
        const WindowConfigMap::Entry* row = table.find(door.tag);
        if (!row) {
            EXPECT_FALSE(door.popupClass) << "a popup class without its row";
            toCome.emplace_back(windowTagName(door.tag));
            continue;
        }
        EXPECT_EQ(*row->data, *door.data)
            << "the door gives " << door.data->name() << ", the row takes " << row->data->name();
    }
    std::ranges::sort(toCome);
    const auto repeated = std::ranges::unique(toCome);
    toCome.erase(repeated.begin(), repeated.end());
    EXPECT_THAT(toCome, testing::IsEmpty()) << "doors that open no popup";
}

TEST_F(GameTest, TheBackKeyClosesTheTopPopupUnlessARevealHoldsIt) {
    startGame();
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(2s);
    closeLobbyPopups();
    WindowManager::getInstance().open<MessageBox>(MessageBoxData{.text = "确定要离开吗？"});
    advance(300ms);

    auto& reveal = root().add<AnimationBase>();
    AnimManager::getInstance().addRootAnim(reveal, AnimationTag::BoxAwardAnim);
    dispatch(Event::Back{});
    advance(300ms);
    EXPECT_TRUE(isShown("messageBox/img_bg"));

    AnimManager::getInstance().removeRootAnimByTag(AnimationTag::BoxAwardAnim, true);
    dispatch(Event::Back{});
    advance(300ms);
    EXPECT_FALSE(WindowManager::getInstance().containsWindowByTag(WindowTag::MessageBox));
}

} // namespace
} // namespace mj
