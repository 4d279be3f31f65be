/*
 * Checks the real-name form on the player's side, sends it and shows the server's answer. Typing
 * is cut to a byte limit, the confirm button runs the length checks, and only texts that pass go
 * out. The answer comes back later as a RealNameAnswered message, which closes the form on success
 * and otherwise leaves it open for another try.
 */
#include "screens/settings/anti_addiction_popu.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "net/socket_mgr.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"

namespace mj {
namespace {

constexpr Color kHintColour{150, 150, 150};
constexpr std::size_t kShortestName = 4;
constexpr std::size_t kLongestName = 10;
constexpr std::size_t kOldIdLength = 15;
constexpr std::size_t kIdLength = 18;

struct RealNameRequest {
    static constexpr auto command = WebCommand::ANTI_ADDICTION_PHP_REQUEST;
    std::string name;
    std::string idcard;
    void json(auto& io) { io("name", name)("idcard", idcard); }
};

/// Keeps the field's text, without spaces, within `bytes`, ending on a whole character.
void keepWithin(EditText& field, std::size_t bytes) {
    field.setOnTextChange([&field, bytes](const std::string& text) {
        // Text that already fits is left alone, so the shortened text does not set off another
        // cut.
        if (text.size() > bytes) field.setText(ToolKit::getSubStr(text, bytes));
    });
}

} // namespace

std::optional<std::string_view> AntiAddictionPopu::refusal(std::string_view name, std::string_view idcard) {
    // Lengths are bytes, not characters: two characters of three bytes each count 6 and pass,
    // while one counts 3 and is refused. The name is checked first, so with both texts wrong only
    // the name is reported.
    if (name.size() < kShortestName || name.size() > kLongestName) return "请输入有效的姓名";
    // Just the two lengths pass; 16 or 17 bytes are refused like any other.
    if (idcard.size() != kOldIdLength && idcard.size() != kIdLength) return "请输入有效的身份证号码";
    return std::nullopt;
}

void AntiAddictionPopu::fill(const NoData& /*data*/) {
    auto& name = find<EditText>("et_name");
    auto& idcard = find<EditText>("et_id");
    name.setHintText("输入姓名", kHintColour);
    idcard.setHintText("输入身份证号码", kHintColour);
    keepWithin(name, kNameKept);
    keepWithin(idcard, kIdKept);
    find<Button>("btn_confirm").setOnClick([this] { onConfirm(); });
    listen<RealNameAnswered>(*this, [this, &idcard](const RealNameAnswered& answer) {
        // The number is not kept once the server has answered for it.
        idcard.setText("");
        idcard.setHintText("输入身份证号码", kHintColour);
        if (answer.succeeded) {
            AlarmTip::play(answer.msg);
            dismiss();
        } else {
            AlarmTip::play(answer.msg.empty() ? "提交失败" : answer.msg);
        }
    });
}

void AntiAddictionPopu::onConfirm() {
    // The texts are copied out of the fields once, so what is checked is exactly what is sent.
    RealNameRequest request{.name = find<EditText>("et_name").getText(), .idcard = find<EditText>("et_id").getText()};
    if (const auto refused = refusal(request.name, request.idcard)) {
        AlarmTip::play(std::string(*refused));
        return;
    }
    GameSocketMgr->sendMsg(request, true);
}

} // namespace mj
