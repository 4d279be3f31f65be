// Redeeming a gift code for a gift pack: the code, at most 20 characters, goes to the server as a purchase of the
// gift-code item, whose answer comes as a toast; a redemption that went through empties the field for the next code.
#pragma once

#include "ui/windows/popup.h"

#include <memory>

namespace mj {

struct Item;
class EditTextView;

class ActivationCodePopu : public Popup<ActivationCodePopu, std::shared_ptr<Item>> {
public:
    static constexpr WindowTag kTag = WindowTag::ActivationCodePopu;
    /// In characters, a Chinese one counting as one.
    static constexpr std::size_t kMostCharacters = 20;
    using Popup::Popup;

protected:
    void fill(const std::shared_ptr<Item>& item) override;

private:
    void onEdited(const std::string& text);
    void submit();
    void addHotline();

    EditTextView* m_field = nullptr;
};

} // namespace mj
