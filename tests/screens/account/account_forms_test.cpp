#include "app/login_method.h"
#include "app/platform/remembered_phone.h"
#include "app/popup_doors.h"
#include "engine/dict.h"
#include "engine/keyboard.h"
#include "model/player/user_data.h"
#include "screens/account/phone_form.h"
#include "support/journey/game_test.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

class AccountForms : public GameTest {
protected:
    void SetUp() override {
        startGame();
        ASSERT_TRUE(advanceUntil([] { return MyUserData && MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        advance(500ms);
    }

    static bool opened(WindowTag tag) { return WindowManager::getInstance().containsWindowByTag(tag) != nullptr; }
};

TEST_F(AccountForms, EachCheckRefusesWithItsOwnToast) {
    struct Case {
        std::function<bool()> check;
        bool passes;
        const char* toast;
    };
    using namespace phone_form;
    const auto password = [](std::string text) { return [text] { return checkPassword(text, "密码长度不合法"); }; };
    const std::vector<Case> cases{
        {[] { return checkPhone("1380013800"); }, false, "请输入正确的11位手机号码"},
        {[] { return checkPhone("138001380001"); }, false, "请输入正确的11位手机号码"},
        {[] { return checkPhone("1380013800a"); }, false, "请输入正确的11位手机号码"},
        {[] { return checkPhone("23800138000"); }, true, ""},
        {password("12345"), false, "密码长度不合法"},
        {password("12345678901234567"), false, "密码长度不合法"},
        {password("123456"), true, ""},
        {password("1234567890123456"), true, ""},
        {password("密码"), true, ""}, // six bytes
        {[] { return checkPassword("12345", "新密码长度不合法"); }, false, "新密码长度不合法"},
        {[] { return checkCode("123"); }, false, "请输入有效的验证码"},
        {[] { return checkCode("1234"); }, true, ""},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        AlarmTip::stop();
        EXPECT_EQ(cases[index].check(), cases[index].passes);
        EXPECT_EQ(shownToast(), cases[index].toast);
    }
}

TEST_F(AccountForms, TheLoginChoiceHandsOverAndIsGoneWhateverTheEditionDoes) {
    WindowManager::getInstance().open<LoginDoor>();
    tapWhenShown("LoginPopu/btn_wechat");
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "登录失败"; }, 3s)) << "no screen waits for WeChat";
    advance(500ms);
    EXPECT_FALSE(opened(WindowTag::LoginPopu));
    EXPECT_FALSE(MyUserData->isLogin.get());
    // A guest's sign-in then works at once.
    WindowManager::getInstance().open<LoginDoor>();
    tapWhenShown("LoginPopu/btn_guest");
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }, 5s));
    advance(1s);
    EXPECT_FALSE(opened(WindowTag::LoginPopu));
    closeLobbyPopups();

    WindowManager::getInstance().open<LoginDoor>();
    tapWhenShown("LoginPopu/btn_phone");
    advance(500ms);
    EXPECT_FALSE(opened(WindowTag::LoginPopu));
    EXPECT_TRUE(isShown("TelLoginPopu"));
    // Closing the form leads back to the screen beneath, not to the choice.
    tap("TelLoginPopu/btn_close");
    advance(500ms);
    EXPECT_FALSE(opened(WindowTag::TelLoginPopu));
    EXPECT_FALSE(opened(WindowTag::LoginPopu));
}

TEST_F(AccountForms, AFirstStartTicksTheBoxAndThePasswordIsCutAt16BytesBehindItsStars) {
    LoginMethod::getInstance().openPhoneLogin();
    advance(500ms);
    EXPECT_EQ(find<Image>("TelLoginPopu/img_check").getFile(), "login/checked.png");
    EXPECT_EQ(find<EditText>("TelLoginPopu/et_tel").getText(), "");
    EXPECT_EQ(find<Text>("TelLoginPopu/text_psw").getText(), "输入密码");

    typeInto("TelLoginPopu/et_psw", "12345678901234567");
    EXPECT_EQ(find<EditText>("TelLoginPopu/et_psw").getText(), "1234567890123456");
    EXPECT_EQ(find<Text>("TelLoginPopu/text_psw").getText(), std::string(16, '*'));
    EXPECT_EQ(find<EditText>("TelLoginPopu/et_psw").getTransparency(), 0);
    typeInto("TelLoginPopu/et_tel", "138001380001");
    EXPECT_EQ(find<EditText>("TelLoginPopu/et_tel").getText(), "13800138000");

    tap("TelLoginPopu/btn_remember_psw");
    EXPECT_EQ(find<Image>("TelLoginPopu/img_check").getFile(), "login/check_bg.png");
}

TEST_F(AccountForms, APasswordThatAnOlderBuildLeftInTheDictionaryFillsTheFormAndMovesToTheKeyring) {
    Dict old("TelLoginPopu");
    old.setString("remebered", "true");
    old.setString("username", "13800138000");
    old.setString("password", "oldplain");
    old.save();
    LoginMethod::getInstance().openPhoneLogin();
    advance(500ms);
    EXPECT_EQ(find<EditText>("TelLoginPopu/et_tel").getText(), "13800138000");
    EXPECT_EQ(find<EditText>("TelLoginPopu/et_psw").getText(), "oldplain");
    EXPECT_EQ(find<Text>("TelLoginPopu/text_psw").getText(), "********");
    EXPECT_EQ(Dict("TelLoginPopu").getString("password"), "");
    EXPECT_EQ(machine.keyring.lookup("TelLoginPopu/password"), "oldplain");
}

TEST_F(AccountForms, TheCodeButtonCountsDownAndWorksAgainAfter61SecondsOrARefusal) {
    WindowManager::getInstance().open<TelRegisterDoor>();
    typeInto("TelRegisterPopu/et_tel", "13800138000");
    // The password is drawn masked, as in the login form.
    typeInto("TelRegisterPopu/et_psw", "secret12");
    EXPECT_EQ(find<EditText>("TelRegisterPopu/et_psw").getText(), "secret12");
    EXPECT_EQ(find<EditText>("TelRegisterPopu/et_psw").Text::getText().find("secret"), std::string::npos);
    auto& button = find<Button>("TelRegisterPopu/btn_security_code");
    const auto label = [] { return find<Text>("TelRegisterPopu/Text3").getText(); };
    tap(button);
    EXPECT_EQ(label(), "重新获取60");
    EXPECT_FALSE(button.getEnable());
    advance(60s);
    EXPECT_EQ(label(), "重新获取0");
    EXPECT_FALSE(button.getEnable());
    advance(1s);
    EXPECT_EQ(label(), "获取验证码");
    EXPECT_TRUE(button.getEnable());

    // A number that is taken is refused at once, with the server's word.
    server.accounts().bindPhone(*server.accounts().find(MyUserData->id.get()), "13800138000");
    tap(button);
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "手机已注册"; }, 3s));
    EXPECT_EQ(label(), "获取验证码");
    EXPECT_TRUE(button.getEnable());
}

TEST_F(AccountForms, TheResetFormsCountdownShowsBesideAnUngreyedButton) {
    WindowManager::getInstance().open<TelLoginDoor>(RememberedPhone{});
    tapWhenShown("TelLoginPopu/btn_forgot_psw");
    advance(500ms);
    typeInto("TelForgotPopu/et_psw", "secret12");
    EXPECT_EQ(find<EditText>("TelForgotPopu/et_psw").Text::getText().find("secret"), std::string::npos);
    typeInto("TelForgotPopu/et_code", "12345678");
    EXPECT_EQ(find<EditText>("TelForgotPopu/et_code").getText(), "123456");
    typeInto("TelForgotPopu/et_tel", "13900139000");
    tap("TelForgotPopu/btn_security_code");
    EXPECT_EQ(find<Text>("TelForgotPopu/text_time").getText(), "重新获取60S");
    EXPECT_TRUE(find<Button>("TelForgotPopu/btn_security_code").getEnable());
    // The number is nobody's: the refusal ends the count.
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "手机号尚未注册"; }, 3s));
    EXPECT_EQ(find<Text>("TelForgotPopu/text_time").getText(), textOrSpace(""));
}

} // namespace
} // namespace mj
