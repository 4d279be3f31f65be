/*
 * Checks the lookup from a reply code to its text from two sides: the exact wording of chosen
 * codes, then whether a text exists for each code from -1 to 1000.
 */
#include "screens/devtools/spider_error.h"

#include <gtest/gtest.h>

#include <map>

namespace mj {
namespace {

TEST(SpiderError, EveryCodeOfTheServiceHasItsText) {
    const std::map<int, std::string_view> cases{
        {200, "登录成功"},
        {201, "登录失败"},
        {205, "邮箱格式不正确"},
        {206, "手机号格式不正确"},
        {207, "密码格式不正确"},
        {211, "密码不正确"},
        {216, "密码不正确"},
        {212, "验证码不正确"},
        {242, "验证码不正确"},
        {219, "昵称不存在"},
        {226, "维伦号格式不正确"},
        {231, "维伦号已绑定手机"},
        {237, "已经绑定手机"},
        {239, "为了您的账号安全，请重新输入密码"},
        {243, "注册次数已达上限，请稍后再试"},
        {244, "非法IP地址"},
        {245, "验证码已过期"},
        {249, "验证码已过期"},
        {248, "登录失败"},
        {500, "登录失败"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(SpiderError::textOf(code), text) << code;
}

TEST(SpiderError, CodesOutsideTheServiceHaveNone) {
    int known = 0;
    int failures = 0;
    for (int code = -1; code <= 1000; ++code) {
        const auto text = SpiderError::textOf(code);
        const bool inTable = (code >= 200 && code <= 249) || code == 500;
        EXPECT_EQ(text.has_value(), inTable) << code;
        known += text.has_value();
        failures += text == "登录失败";
    }
    // The 50 codes from 200 to 249 plus 500 make 51. Of these, 25 share the plain failure text, so
    // a code that gains or loses its own wording shifts the second count.
    EXPECT_EQ(known, 51);
    EXPECT_EQ(failures, 25);
}

} // namespace
} // namespace mj
