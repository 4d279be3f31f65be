/*
 * Turns a result code into a fixed text by searching a constant table in which codes with the same
 * text share a row.
 */
#include "screens/devtools/spider_error.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace mj::SpiderError {
namespace {

struct Row {
    std::string_view text;
    std::initializer_list<int> codes;
};

// By text; each code stands in one row only.
const std::array kRows{
    Row{"登录成功", {200}},
    Row{"登录失败", {201, 202, 203, 204, 208, 209, 210, 215, 220, 221, 222, 223, 224,
                     225, 232, 233, 234, 235, 238, 240, 241, 246, 247, 248, 500}},
    Row{"邮箱格式不正确", {205}},
    Row{"手机号格式不正确", {206}},
    Row{"密码格式不正确", {207}},
    Row{"密码不正确", {211, 216}},
    Row{"验证码不正确", {212, 242}},
    Row{"邮箱已注册", {213}},
    Row{"手机已注册", {214}},
    Row{"邮箱尚未注册", {217}},
    Row{"手机号尚未注册", {218}},
    Row{"昵称不存在", {219}},
    Row{"维伦号格式不正确", {226}},
    Row{"维伦号已注册", {227}},
    Row{"维伦号尚未注册", {228}},
    Row{"维伦号已设置密码", {229}},
    Row{"维伦号已绑定邮箱", {230}},
    Row{"维伦号已绑定手机", {231}},
    Row{"已经绑定邮箱", {236}},
    Row{"已经绑定手机", {237}},
    Row{"为了您的账号安全，请重新输入密码", {239}},
    Row{"注册次数已达上限，请稍后再试", {243}},
    Row{"非法IP地址", {244}},
    Row{"验证码已过期", {245, 249}},
};

} // namespace

// Searches row by row and stops at the first match: 216 is found in the row of 211 and 216 and
// gives that row's text, while 250 stands in no row and gives nullopt. The view points at a string
// literal, so a caller may keep it.
std::optional<std::string_view> textOf(int code) {
    for (const Row& row : kRows)
        if (std::ranges::find(row.codes, code) != row.codes.end()) return row.text;
    return std::nullopt;
}

} // namespace mj::SpiderError
