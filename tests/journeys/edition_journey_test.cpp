// Each edition of the game, started by its id against the stand-in: it signs in its own way, the login choice offers
// what the edition offers, and so do its pay methods.
#include "app/platform/channel_platforms.h"
#include "app/platform/pay_tables.h"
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

#include <algorithm>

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
    /// The methods that the pay configuration leaves this edition, in the server's order.
    const char* pays;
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

    /// The pay ids of the pictures of an edition's pay methods, in order.
    static std::vector<int> showable(int id) {
        std::vector<int> ids;
        if (id == static_cast<int>(PlatformConfig::basePlatform)) ids = {4, 5, 6, 8, 10, 20, 24};
        // On a desktop the server's switch lets the iOS edition offer more than Apple's own.
        if (id == static_cast<int>(PlatformConfig::applePlatform)) ids = {6, 24, 101, 102};
        if (const ChannelEdition* channel = findChannelEdition(id))
            for (const PayPicture& picture : channel->payPictures) ids.push_back(picture.payId);
        std::ranges::sort(ids);
        return ids;
    }

    static std::string path(int choice, const char* part) {
        return std::string("LoginPopu/img_bg/view_login/") + kViews[choice] + "/" + part;
    }
};

TEST_P(EditionJourney, SignsInItsWayAndOffersItsLoginChoicesAndPayMethods) {
    const EditionRow& row = GetParam();
    startGame();
    signIn(row.signsInAs);
    EXPECT_EQ(PlatformManager::getInstance().edition().getName(), row.name);
    EXPECT_EQ(GameConfig::getInstance().lastUserType, row.signsInAs);
    const UserId player = MyUserData->id.get();

    // The pay methods that the edition may show, and of those the ones that the server's configuration leaves it.
    std::vector<int> pictures;
    for (const PayPicture& picture : unitePayTables().UnitePayConfigMap) pictures.push_back(picture.payId);
    std::ranges::sort(pictures);
    EXPECT_EQ(pictures, showable(row.id));
    std::string supported;
    for (const PaySupport& method : unitePayTables().UnitePaySupportConfigMap)
        supported += (supported.empty() ? "" : ",") + std::to_string(method.id);
    EXPECT_EQ(supported, row.pays);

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
        EditionRow{1, "MainPlatform", UserType::Visitor, "1111", 4, "login/login_guest.png", "游客登录",
                   "24,8,6,4,5,20"},
        EditionRow{54, "ApplePlatform", UserType::Visitor, "1111", 4, "login/login_guest.png", "游客登录", "24,6"},
        EditionRow{7, "MobilePlatform", UserType::Mobile, "0001", 4, "login/login_guest.png", "游客登录", "15"},
        EditionRow{5, "OppoPlatform", UserType::Oppo, "0001", 4, "login/login_guest.png", "OPPO登录", "1001,4,5,20"},
        EditionRow{12, "HuaWeiPlatform", UserType::HuaWei, "0001", 4, "login/huawei.png", "华为登录", "1003,4,5,20"},
        EditionRow{8, "EgamePlatform", UserType::Egame, "0110", 2, "login/egame.png", "爱游戏登录", "20"},
        EditionRow{18, "LenovoPlatform", UserType::Lenovo, "0001", 4, "login/lenovoLoginIcon.png", "联想登录",
                   "1015,4,5,20"},
        EditionRow{50, "PPAssistantPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录",
                   "4,5,20"},
        EditionRow{3, "QiHooPlatform", UserType::QiHoo, "0001", 4, "login/360LoginIcon.png", "360登录", "1002,4,5,20"},
        EditionRow{47, "BaiduPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录", "4,5,20"},
        EditionRow{48, "AoTianPlatform", UserType::AoTian, "0001", 4, "login/aotian.png", "傲天登录", "1020"},
        EditionRow{52, "QBaoPlatform", UserType::QBao, "0001", 4, "login/login_guest.png", "钱宝登录", "1021"},
        EditionRow{53, "JiuYouPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录", "1023"},
        EditionRow{55, "YYPlatform", UserType::YY, "0001", 4, "login/yy.png", "YY登录", "1024"},
        EditionRow{56, "UnicomPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录", "5"},
        EditionRow{13, "mmPlatform", UserType::Visitor, "0001", 4, "login/login_guest.png", "游客登录", "4"},
        EditionRow{57, "MiPlatform", UserType::Mi, "0001", 4, "login/mi.png", "小米登录", "28"}),
    [](const testing::TestParamInfo<EditionRow>& info) { return std::string(info.param.name); });

} // namespace
} // namespace mj
