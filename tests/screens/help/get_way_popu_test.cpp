#include "app/popup_doors.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "screens/help/get_way_popu.h"
#include "support/journey/game_test.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class WaysToGet : public GameTest {
protected:
    WaysToGet() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        WindowManager::getInstance().closeWindowByTag(WindowTag::GuidePopu);
        advance(500ms);
    }

    void tapWay(std::string_view button) {
        GameWindow* popup = WindowManager::getInstance().open<GetWayPopu>();
        ASSERT_NE(popup, nullptr);
        advance(400ms);
        tap(popup->find<DrawingBase>(button));
        advance(400ms);
    }
    static bool isOpen(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag) != nullptr; }
    static std::string toast() {
        return isShown("alarmTip/text") ? find<Text>("alarmTip/text").getText() : std::string();
    }
};

TEST_F(WaysToGet, EachWayOpensItsScreenAndThePopupGoes) {
    // The boxes open even where the server hides them: this way asks nothing.
    ShieldData::getInstance().boxFlag.set(true);
    tapWay("btn_case");
    EXPECT_TRUE(isOpen(WindowTag::BoxPopu));
    EXPECT_FALSE(isOpen(WindowTag::GetWayPopu));
    WindowManager::getInstance().closeWindowByTag(WindowTag::BoxPopu);

    // Activities that the server hides are only announced, and the popup goes all the same.
    ShieldData::getInstance().activityFlag.set(true);
    tapWay("btn_activity");
    EXPECT_EQ(toast(), "敬请期待");
    EXPECT_FALSE(isOpen(WindowTag::GetWayPopu));
    EXPECT_FALSE(isOpen(WindowTag::ActivityPopu));

    // Signed out, the login comes first.
    MyUserData->isLogin.set(false);
    tapWay("btn_activity");
    EXPECT_TRUE(isOpen(WindowTag::LoginPopu));
    EXPECT_FALSE(isOpen(WindowTag::GetWayPopu));
}

} // namespace
} // namespace mj
