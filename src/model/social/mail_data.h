// The mailbox: mail from the system, and gifts of coins from friends.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "model/head_data.h"

namespace mj {

/// A list behind the lobby's mail badge.
template <class T>
class Mailbox : public DataList<std::shared_ptr<T>> {
public:
    /// The unread count that the server gave, for as long as the list itself is not loaded.
    Property<int> numTip{0};
    /// Written when an entry is read, or the list changes.
    Property<bool> changeFlag{false};

    void clear() {
        DataList<std::shared_ptr<T>>::clear();
        numTip.reset();
    }
};

struct MailAward {
    int awardId = 0;
    std::int64_t awardNum = 0;
};

enum class MailStatus { Unread = 0, Read = 1 };

struct Mail {
    int id = 0;
    std::string title;
    std::string desc;
    Timestamp time = 0;
    /// It carries a reward.
    bool gift = false;
    Property<MailStatus> status{MailStatus::Unread};
    /// The reward has been claimed.
    Property<bool> award{false};

    /// The fields below have been loaded.
    bool detailInit = false;
    std::string titleText; ///< the addressee
    std::string contentText;
    std::string nameText; ///< the signature
    std::vector<MailAward> awardInfo;

    /// Also tells the mailbox.
    void changeStatus(MailStatus value);
};

class MailData : public Mailbox<Mail> {
public:
    bool hasMailNotViewed() const;
    std::shared_ptr<Mail> getMailById(int id) const { return findBy(&Mail::id, id); }
};

/// A gift of coins; `id` is the giver's.
struct FriendAward : PlayerHead {
    std::string nick;
    std::string simg;
    std::string desc;
    Timestamp time = 0;
};

class FriendAwardData : public Mailbox<FriendAward> {
public:
    bool hasFriMail() const { return count() > 0; }
};

extern Global<MailData> MyMailData;
extern Global<FriendAwardData> MyFriendAwardData;

} // namespace mj
