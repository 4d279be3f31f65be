// The phone book, matched to game accounts.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "protocol/user_id.h"

#include <string>

namespace mj {

struct ContactInfo {
    std::string name;
    std::string tel;
    UserId id; ///< the account with this number, if any
    bool isFriend = false;
};

class ContactData : public DataList<ContactInfo> {
public:
    /// Matching requests that have yet to be answered.
    int idRequestNum = 0;
    /// What the last search found.
    Property<std::vector<ContactInfo>> searchList;

    /// Takes the server's match for a number. A friend, or the player, leaves the list.
    void updateContactInfo(const ContactInfo& match);
    /// Counts one answer; the last writes `init`.
    void updateRequestNum();
    /// Searches the names and, for a text of digits, the numbers too. The empty text finds everyone.
    void searchContact(std::string_view text);

    /// Empty for a user who is no contact.
    std::string getContactNameById(UserId mid) const;
    bool removeContactById(UserId mid) { return mid.valid() && removeBy(&ContactInfo::id, mid); }

    void clear();
};

extern Global<ContactData> MyContactData;

} // namespace mj
