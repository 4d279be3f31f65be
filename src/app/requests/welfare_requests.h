// The requests behind the welfare centre's five rewards, and the others that follow the base information. A reward
// that the base information switched off is closed here, without asking the server.
#pragma once

namespace mj {

/// The settings of the fan names and the red packets, sent with the time of the stored fan names.
void requestBaseConfig();
void requestBaseInfo();
/// Whether a treasure box can be opened: the whole box list while the box popup is open, else the badge alone.
void requestBoxAward();
/// `force` asks the server even while the base information says the gift is over.
void requestGiftInfo(bool force = false);
void requestFlauntInfo();
void requestGetFlauntAward();
void requestBankruptInfo();
/// Offers the bankruptcy aid with what its entry says now. False, and nothing opens, while there is no entry.
bool openBankruptAid();
void requestCommentInfo();
void requestCommentAward();
/// Notices, the update and the activity count, unless the server's switches hide them.
void dealBusinessAfterShield();

} // namespace mj
