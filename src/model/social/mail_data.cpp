#include "model/social/mail_data.h"

namespace mj {

Global<MailData> MyMailData;
Global<FriendAwardData> MyFriendAwardData;

void Mail::changeStatus(MailStatus value) {
    status.set(value);
    if (MyMailData) MyMailData->changeFlag.set(true);
}

bool MailData::hasMailNotViewed() const {
    return std::ranges::any_of(getData(), [](const auto& mail) { return mail->status.get() == MailStatus::Unread; });
}

} // namespace mj
