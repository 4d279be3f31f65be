/*
 * Defines the mail and friend award lists, both cleared at logout, and announces each change of a
 * mail's status.
 */
#include "model/social/mail_data.h"
#include "model/model_rows.h"

namespace mj {

Global<MailData> MyMailData;
const bool kMailDataModel = modelRow(MyMailData, kClearedAtLogout);
Global<FriendAwardData> MyFriendAwardData;
const bool kFriendAwardDataModel = modelRow(MyFriendAwardData, kClearedAtLogout);

void Mail::changeStatus(MailStatus value) {
    status.set(value);
    // Raised after the status is set, so a listener calling `hasMailNotViewed` sees the new one.
    if (MyMailData) MyMailData->changeFlag.set(true);
}

bool MailData::hasMailNotViewed() const {
    return std::ranges::any_of(getData(), [](const auto& mail) { return mail->status.get() == MailStatus::Unread; });
}

} // namespace mj
