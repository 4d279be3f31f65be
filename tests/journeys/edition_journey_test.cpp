// Each edition of the game, started by its id against the stand-in: it signs in its own way, and the login choice
// offers what the edition offers.
#include "app/platform/platform_manager.h"
#include "app/popup_doors.h"
#include "base/log.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "net/php_manager.h"
#include "support/journey/game_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

struct EditionRow {
    int id;
    const char* name;
    UserType signsInAs;
    /// Which of the phone, WeChat, QQ and guest choices show.
    const char* choices;
    /// The choice that stands for the edition's own way in, from 1, with its picture and label.
    int own;
    const char* picture;
    const char* label;
};

std::ostream& operator<<(std::ostream& out, const EditionRow& row) {
    return out << row.name;
}

constexpr const char* kViews[] = {"view_phone", "view_wechat", "view_qq", "view_guest"};
constexpr const char* kButtons[] = {"btn_phone", "btn_wechat", "btn_qq", "btn_guest"};

class EditionJourney : public GameTest, public testing::WithParamInterface<EditionRow> {
protected:
    EditionJourney() {
        // The desktop stands in for the channels' SDKs, which sign in with sample fields.
        launch.startValues.set("sandbox", 1);
        launch.edition = GetParam().id;
        // Logging is on, as in a test build, so that a token of the sign-in that reached a log line would show.
        launch.startValues.set("isTest", 1);
        listenToLog(scope, [this](std::string_view line) { log.emplace_back(line); });
    }

    std::vector<std::string> log;

    void signIn(UserType type) {
        ASSERT_TRUE(advanceUntil(
            [type] { return MyUserData && MyUserData->isLogin.get() && MyUserData->userType.get() == type; }, 10s));
        advance(1s);
        closeLobbyPopups();
    }

    static std::string path(int choice, const char* part) {
        return std::string("LoginPopu/img_bg/view_login/") + kViews[choice] + "/" + part;
    }
};

TEST_P(EditionJourney, SignsInItsWayAndOffersItsLoginChoices) {
    const EditionRow& row = GetParam();
    startGame();
    signIn(row.signsInAs);
    EXPECT_EQ(PlatformManager::getInstance().edition().getName(), row.name);
    EXPECT_EQ(GameConfig::getInstance().lastUserType, row.signsInAs);
    const UserId player = MyUserData->id.get();

    WindowManager::getInstance().open<LoginDoor>();
    ASSERT_TRUE(advanceUntil([] { return isShown("LoginPopu"); }, 2s));
    advance(500ms);
    std::string shown;
    for (const char* view : kViews) shown += isShown(std::string("LoginPopu/img_bg/view_login/") + view) ? "1" : "0";
    EXPECT_EQ(shown, row.choices);
    const int own = row.own - 1;
    EXPECT_EQ(find<Button>(path(own, kButtons[own])).getFile(), row.picture);
    EXPECT_EQ(find<Text>(path(own, "text_tips")).getText(), row.label);

    // The edition's own choice signs the same player in again the same way.
    tap(path(own, kButtons[own]));
    ASSERT_TRUE(advanceUntil([] { return !isShown("LoginPopu"); }, 2s));
    ASSERT_TRUE(advanceUntil([] { return !MyUserData->isLogin.get(); }, 2s)) << "signs in afresh";
    signIn(row.signsInAs);
    EXPECT_EQ(MyUserData->id.get(), player);
    EXPECT_FALSE(log.empty());
    // The sample SDK's tokens and keys all start so.
    for (const std::string& line : log) EXPECT_EQ(line.find("sandbox-"), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdition, EditionJourney,
    testing::Values(
        EditionRow{1, "MainPlatform", UserType::Visitor, "1111", 4, "login/login_guest.png", "游客登录"},
        EditionRow{54, "ApplePlatform", UserType::Visitor, "1111", 4, "login/login_guest.png", "游客登录"},
        EditionRow{7, "MobilePlatform", UserType::Mobile, "0001", 4, "login/login_guest.png", "游客登录"},
        EditionRow{5, "OppoPlatform", UserType::Oppo, "0001", 4, "login/login_guest.png", "OPPO登录"},
        EditionRow{12, "HuaWeiPlatform", UserType::HuaWei, "0001", 4, "login/huawei.png", "华为登录"},
        EditionRow{8, "EgamePlatform", UserType::Egame, "0110", 2, "login/egame.png", "爱游戏登录"},
        EditionRow{18, "LenovoPlatform", UserType::Lenovo, "0001", 4, "login/lenovoLoginIcon.png", "联想登录"},
        EditionRow{50, "PPAssistantPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录"},
        EditionRow{3, "QiHooPlatform", UserType::QiHoo, "0001", 4, "login/360LoginIcon.png", "360登录"},
        EditionRow{47, "BaiduPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录"},
        EditionRow{48, "AoTianPlatform", UserType::AoTian, "0001", 4, "login/aotian.png", "傲天登录"},
        EditionRow{52, "QBaoPlatform", UserType::QBao, "0001", 4, "login/login_guest.png", "钱宝登录"},
        EditionRow{53, "JiuYouPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录"},
        EditionRow{55, "YYPlatform", UserType::YY, "0001", 4, "login/yy.png", "YY登录"},
        EditionRow{56, "UnicomPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录"},
        EditionRow{13, "mmPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录"},
        EditionRow{57, "MiPlatform", UserType::Mi, "0001", 4, "login/mi.png", "小米登录"}),
    [](const testing::TestParamInfo<EditionRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace mj
