// A letter of the mail box, opened by the answer to viewing it: its title, greeting, body and signature, what it
// carries, and the button that collects that or closes the letter. It works on the mail box's own record, so that
// reading and collecting show in the box's row and the lobby's badge at once.
#pragma once

#include "app/popup_doors.h"
#include "ui/windows/popup.h"

#include <memory>
#include <string>

namespace mj {

class MailDetailPopu : public Popup<MailDetailPopu, MailDetailDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::MailDetailPopu;
    /// Attachments stand two to a row of this height.
    static constexpr float kAwardRow = 100;

    using Popup::Popup;

    /// The picture of an item that a letter carries: the item's own, or a wrapped gift for one that has none.
    static std::string awardPicture(int awardId);

protected:
    void fill(const std::shared_ptr<Mail>& mail) override;

private:
    /// Lays the letter out from top to bottom; gives its height.
    float buildLetter(BaseLayer& letter, const Mail& mail);
    void onButton();

    std::shared_ptr<Mail> m_mail;
};

} // namespace mj
