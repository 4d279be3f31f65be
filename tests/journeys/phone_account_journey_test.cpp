// A phone account from the forms to the stand-in and back: registration with the code from the stand-in's log,
// signing in, a wrong password, a new password and the remembered account, with the password kept out of every file
// and every log line.
#include "app/platform/remembered_phone.h"
#include "app/popup_doors.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/keyboard.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "net/socket_mgr.h"
#include "support/journey/game_test.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_editor.h"
#include "ui/windows/window_manager.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace mj {
namespace {

constexpr char kPhone[] = "13800138000";
constexpr char kPassword[] = "Jade-8741";

/// Holds the stand-in's log lines; a base, so that it is there before the stand-in is made.
struct StandinLog {
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
    standin::ServerOptions options() const {
        return {.log = [lines = lines](const std::string& line) { lines->push_back(line); }};
    }
};

class PhoneAccountJourney : protected StandinLog, public GameTest {
protected:
    PhoneAccountJourney() : GameTest(options()) {
        // Logging is on, as in a test build, so that a password that reached a log line would show.
        launch.startValues.set("isTest", 1);
        listenToLog(scope, [this](std::string_view line) { log.emplace_back(line); });
    }

    void signIn() {
        ASSERT_TRUE(advanceUntil([] { return MyUserData && MyUserData->isLogin.get(); }, 10s));
        settle();
    }

    /// A new player is greeted by the rule-set chooser, which stands over the forms.
    void settle() {
        advance(1s);
        closeLobbyPopups();
        advance(500ms);
    }

    /// The code that the stand-in would have texted, from the last line of its log that tells of one.
    std::string sentCode() const {
        const std::regex sent(std::string("text message to ") + kPhone + ": verification code ([0-9]{6})");
        for (auto line = lines->rbegin(); line != lines->rend(); ++line) {
            std::smatch found;
            if (std::regex_search(*line, found, sent)) return found[1];
        }
        return "";
    }

    void registerPhone(const std::string& password = kPassword) {
        WindowManager::getInstance().open<TelRegisterDoor>();
        typeInto("TelRegisterPopu/img_bg/et_tel", kPhone);
        tap("TelRegisterPopu/img_bg/btn_security_code");
        ASSERT_TRUE(advanceUntil([this] { return !sentCode().empty(); }, 3s));
        typeInto("TelRegisterPopu/img_bg/et_psw", password);
        typeInto("TelRegisterPopu/img_bg/et_code", sentCode());
        tap("TelRegisterPopu/img_bg/btn_comfirm");
        ASSERT_TRUE(advanceUntil(
            [] { return MyUserData->isLogin.get() && MyUserData->userType.get() == UserType::Phone; }, 10s));
        advance(1s);
    }

    /// Taps at the middle of the field, through the shade of an input bar still open over it, and types there without
    /// confirming, so that the bar stays open.
    void typeLeavingTheBarOpen(std::string_view path, const std::string& text) {
        tapAt(centerOf(find(path)));
        Keyboard& keyboard = Keyboard::getInstance();
        for (const Input& input : std::vector<Input>{KeyInput{Key::SelectAll}, TextInput{text}})
            ASSERT_TRUE(keyboard.receive(input)) << path << " takes no typing";
        advance(100ms);
    }

    /// From the login choice, through the phone form.
    void phoneLogin(const std::string& password, bool remember = true) {
        closeLobbyPopups();
        WindowManager::getInstance().open<LoginDoor>();
        tapWhenShown("LoginPopu/btn_phone");
        advance(500ms);
        ASSERT_TRUE(isShown("TelLoginPopu"));
        EXPECT_FALSE(isShown("LoginPopu"));
        typeInto("TelLoginPopu/img_bg/et_tel", kPhone);
        typeInto("TelLoginPopu/img_bg/et_psw", password);
        const bool ticked = find<Image>("TelLoginPopu/img_check").getFile() == "login/checked.png";
        if (ticked != remember) tap("TelLoginPopu/btn_remember_psw");
        tap("TelLoginPopu/btn_login");
    }

    void guestLogin() {
        closeLobbyPopups();
        WindowManager::getInstance().open<LoginDoor>();
        tapWhenShown("LoginPopu/btn_guest");
        ASSERT_TRUE(advanceUntil(
            [] { return MyUserData->isLogin.get() && MyUserData->userType.get() == UserType::Visitor; }, 10s));
        settle();
    }

    /// Every file under the game's data folder that holds `secret`.
    std::vector<std::string> filesHolding(const std::string& secret) const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(machine.dataDirectory)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(file)), {});
            if (content.find(secret) != std::string::npos) found.push_back(entry.path().string());
        }
        return found;
    }

    void expectNowhere(const std::string& secret) {
        EXPECT_EQ(filesHolding(secret), std::vector<std::string>{});
        for (const std::string& line : log) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        for (const std::string& line : *lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    std::vector<std::string> log;
};

TEST_F(PhoneAccountJourney, AGuestRegistersSignsOutSignsInAndIsSignedInAgainAfterARestart) {
    startGame();
    signIn();
    const UserId guest = MyUserData->id.get();
    registerPhone();
    EXPECT_FALSE(isShown("TelRegisterPopu"));
    EXPECT_EQ(MyUserData->id.get(), guest) << "the guest keeps the account, now bound to the number";
    EXPECT_TRUE(MyUserData->isbound.get());

    guestLogin();
    EXPECT_NE(MyUserData->id.get(), guest);

    phoneLogin(kPassword);
    ASSERT_TRUE(advanceUntil([&] { return MyUserData->isLogin.get() && MyUserData->id.get() == guest; }, 10s));
    advance(500ms);
    EXPECT_FALSE(isShown("TelLoginPopu"));

    restartGame();
    signIn();
    EXPECT_EQ(MyUserData->id.get(), guest);
    EXPECT_EQ(MyUserData->userType.get(), UserType::Phone);
    expectNowhere(kPassword);
}

TEST_F(PhoneAccountJourney, WithTheInputBarStillOpenOneTapOnEachButtonSendsTheCodeAndRegisters) {
    startGame();
    signIn();
    WindowManager::getInstance().open<TelRegisterDoor>();
    tapWhenShown("TelRegisterPopu/img_bg/et_tel");
    typeLeavingTheBarOpen("TelRegisterPopu/img_bg/et_tel", kPhone);
    tapAt(centerOf(find("TelRegisterPopu/img_bg/btn_security_code")));
    ASSERT_TRUE(advanceUntil([this] { return !sentCode().empty(); }, 3s)) << "the first tap sends the code";
    typeLeavingTheBarOpen("TelRegisterPopu/img_bg/et_psw", kPassword);
    typeLeavingTheBarOpen("TelRegisterPopu/img_bg/et_code", sentCode());
    tapAt(centerOf(find("TelRegisterPopu/img_bg/btn_comfirm")));
    ASSERT_TRUE(
        advanceUntil([] { return MyUserData->isLogin.get() && MyUserData->userType.get() == UserType::Phone; }, 10s));
    advance(1s);
    EXPECT_FALSE(isShown("TelRegisterPopu"));
    EXPECT_EQ(TextEditor::current(), nullptr);
}

TEST_F(PhoneAccountJourney, AWrongPasswordKeepsTheFormOpenAndARememberedAccountAsItWas) {
    startGame();
    signIn();
    registerPhone();
    phoneLogin(kPassword);
    ASSERT_TRUE(advanceUntil([] { return !isShown("TelLoginPopu") && MyUserData->isLogin.get(); }, 10s));

    phoneLogin("Wrong-1234");
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "密码不正确"; }, 10s));
    advance(1s);
    EXPECT_TRUE(isShown("TelLoginPopu"));
    EXPECT_FALSE(MyUserData->isLogin.get());

    // A login that the form did not ask for, such as a reconnection's, stores nothing of it.
    GameConfig::getInstance().lastUserType = UserType::Visitor;
    GameSocketMgr->closeSocketSync(true);
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }, 10s));
    advance(500ms);
    EXPECT_TRUE(isShown("TelLoginPopu"));
    const RememberedPhone remembered = readRememberedPhone();
    EXPECT_EQ(remembered.username, kPhone);
    EXPECT_EQ(remembered.password, kPassword);
    expectNowhere("Wrong-1234");
}

TEST_F(PhoneAccountJourney, ANewPasswordTakesTheOldOnesPlace) {
    startGame();
    signIn();
    registerPhone();
    guestLogin();

    WindowManager::getInstance().open<TelLoginDoor>(readRememberedPhone());
    tapWhenShown("TelLoginPopu/btn_forgot_psw");
    advance(500ms);
    ASSERT_TRUE(isShown("TelForgotPopu"));
    EXPECT_FALSE(isShown("TelLoginPopu"));
    typeInto("TelForgotPopu/img_bg/et_tel", kPhone);
    const std::string before = sentCode();
    tap("TelForgotPopu/img_bg/btn_security_code");
    ASSERT_TRUE(advanceUntil([&] { return sentCode() != before; }, 3s));
    EXPECT_EQ(find<Text>("TelForgotPopu/text_time").getText(), "重新获取60S");
    typeInto("TelForgotPopu/img_bg/et_psw", "Lacquer-22");
    typeInto("TelForgotPopu/img_bg/et_code", sentCode());
    tap("TelForgotPopu/img_bg/btn_comfirm");
    ASSERT_TRUE(advanceUntil([] { return !isShown("TelForgotPopu"); }, 10s));

    phoneLogin(kPassword);
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "密码不正确"; }, 10s));
    WindowManager::getInstance().closeWindowByTag(WindowTag::TelLoginPopu);
    advance(500ms);
    phoneLogin("Lacquer-22");
    ASSERT_TRUE(
        advanceUntil([] { return MyUserData->isLogin.get() && MyUserData->userType.get() == UserType::Phone; }, 10s));
    expectNowhere("Lacquer-22");
}

TEST_F(PhoneAccountJourney, SigningInWithTheBoxClearForgetsTheAccountAndTheNextStartIsAGuests) {
    startGame();
    signIn();
    registerPhone();
    phoneLogin(kPassword, false);
    ASSERT_TRUE(advanceUntil([] { return !isShown("TelLoginPopu") && MyUserData->isLogin.get(); }, 10s));
    EXPECT_EQ(machine.keyring.lookup("TelLoginPopu/password"), std::nullopt);

    restartGame();
    signIn();
    EXPECT_EQ(MyUserData->userType.get(), UserType::Visitor);

    // The form opens with the box clear and nothing filled in.
    WindowManager::getInstance().open<TelLoginDoor>(readRememberedPhone());
    advance(500ms);
    EXPECT_EQ(find<EditText>("TelLoginPopu/et_tel").getText(), "");
    EXPECT_EQ(find<Image>("TelLoginPopu/img_check").getFile(), "login/check_bg.png");
}

} // namespace
} // namespace mj
