/*
 * Asks for the recipient of a prize and shows the recipient of an earlier one.
 * `WriteMsgPopu::fill` loads the player's stored details into three fields, whose edit checks warn
 * and clear but block nothing. The button leads to `commit`, which checks again, stores the
 * details, sends the exchange and closes the popup. `WriteMsgShowPopu` just copies a record into
 * its texts.
 */
#include "screens/store/write_msg_popu.h"

#include "app/requests/lobby_requests.h"
#include "base/text.h"
#include "engine/dict.h"
#include "model/economy/item_data.h"
#include "model/player/user_data.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"

namespace mj {
namespace {

constexpr Color kTextColor{70, 70, 70};
constexpr Color kHintColor{150, 150, 150};

constexpr std::string_view kName = "img_bg/img_name/etv_name";
constexpr std::string_view kPhone = "img_bg/img_tel/et_tel";
// The paths must match the layout's node names letter by letter, `etv_adress` included.
constexpr std::string_view kAddress = "img_bg/img_address/etv_adress";

bool blank(std::string_view text) {
    return trim(text).empty();
}

/// A field's text, or nothing when it holds only blanks: an empty field shows one space.
template <class Field>
std::string textOf(const Field& field) {
    std::string text = field.getText();
    // Text with a visible character comes back as typed, blanks at its ends included, and these
    // count towards the phone's length.
    return blank(text) ? "" : text;
}

// Compares the number of characters, not of bytes, with 11; what the characters are plays no part.
bool phoneShaped(std::string_view text) {
    return utf8Length(text) == WriteMsgPopu::kPhoneLength;
}

/// Shows `text`, or the field's hint when there is none: a field of several lines shows nothing for an empty text.
template <class Field>
void showOrHint(Field& field, const std::string& text) {
    field.setText(text.empty() ? field.getHintText() : text, {}, {}, kTextColor);
}

/// Sets up one field: its stored text, its hint and the check of each edit, which may empty it.
template <class Field>
void setUpField(Field& field, const std::string& stored, std::string hint,
                std::function<bool(const std::string&)> keeps) {
    // The hint has to be set first, because `showOrHint` reads it back from the field when nothing
    // is stored.
    field.setHintText(std::move(hint), kHintColor);
    showOrHint(field, stored);
    // The check is moved into the callback, since the parameter ends with this call. The field is
    // held by reference, which fits a callback that the field itself keeps.
    field.setOnTextChange([&field, keeps = std::move(keeps)](const std::string& text) {
        if (!keeps(text)) showOrHint(field, "");
    });
}

} // namespace

std::string WriteMsgPopu::contactDictName() {
    // Players who share a device keep separate details: id 42 gives "contact42".
    return "contact" + std::to_string(MyUserData->id.get().value);
}

void WriteMsgPopu::fill(const std::shared_ptr<Item>& item) {
    // Id 0 stands for a missing item.
    m_itemId = item ? item->id : 0;
    cheakWriteMsg();
    find<Button>("img_bg/btn_sure").setOnClick([this] { commit(); });
}

void WriteMsgPopu::cheakWriteMsg() {
    Dict contact(contactDictName());
    contact.load();
    setUpField(find<EditTextView>(kName), contact.getString("name"), "请输入姓名", [](const std::string& text) {
        if (!blank(text)) return true;
        AlarmTip::play("请填写您的姓名");
        return false;
    });
    setUpField(find<EditText>(kPhone), contact.getString("phone"), "输入手机号码", [](const std::string& text) {
        if (phoneShaped(text)) return true;
        AlarmTip::play("请填写正确的手机号码");
        return false;
    });
    // A blank address is cleared without a tip, and the check before the commit does not ask for
    // one either.
    setUpField(find<EditTextView>(kAddress), contact.getString("address"), "输入详细地址",
               [](const std::string& text) { return !blank(text); });
}

// Repeats the checks of the edits, since a field that was never touched has not run its callback.
// It stops at the first failure, so one tip shows at a time.
bool WriteMsgPopu::cheakWriteMsgToCommit() const {
    if (textOf(find<EditTextView>(kName)).empty()) {
        AlarmTip::play("请填写您的姓名");
        return false;
    }
    if (!phoneShaped(textOf(find<EditText>(kPhone)))) {
        AlarmTip::play("请填写正确的手机号码");
        return false;
    }
    return true;
}

void WriteMsgPopu::commit() {
    if (!cheakWriteMsgToCommit()) return;
    const std::string name = textOf(find<EditTextView>(kName));
    const std::string phone = textOf(find<EditText>(kPhone));
    const std::string address = textOf(find<EditTextView>(kAddress));
    Dict contact(contactDictName());
    // Loading comes before the three entries are set, so that they change what is stored and are
    // not overwritten by it.
    contact.load();
    contact.setString("address", address);
    contact.setString("phone", phone);
    contact.setString("name", name);
    contact.save();
    // The details are saved before the request goes out, so they are kept whatever its outcome.
    // The popup then closes without waiting for an answer.
    globalRequestBuyItem(
        {.itemId = m_itemId, .count = 1, .extra = "", .address = address, .phone = phone, .name = name});
    dismiss();
}

void WriteMsgShowPopu::fill(const std::shared_ptr<ExchangeRec>& record) {
    if (!record) {
        AlarmTip::play("未获取到数据");
        return;
    }
    find<Text>("img_bg/tv_name").setText(record->name);
    find<Text>("img_bg/text_tel").setText(record->phone);
    find<TextView>("img_bg/tv_address").setText(record->address);
}

} // namespace mj
