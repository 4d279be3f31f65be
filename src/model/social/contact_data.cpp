/*
 * Applies the server's matches to the phone book, counts down the answers still due and searches
 * the contacts that remain. `init` is set when `idRequestNum` falls to 0.
 */
#include "model/social/contact_data.h"

#include "model/model_rows.h"
#include "model/player/user_data.h"

namespace mj {

Global<ContactData> MyContactData;
const bool kContactDataModel = modelRow(MyContactData, kClearedAtLogout);

void ContactData::updateContactInfo(const ContactInfo& match) {
    const std::size_t position = positionOf(&ContactInfo::tel, match.tel);
    if (position == count()) return;
    update(position, [&match](ContactInfo& contact) {
        contact.id = match.id;
        contact.isFriend = match.isFriend;
    });
    if (match.isFriend || match.id == MyUserData->id.get()) remove(position);
}

void ContactData::updateRequestNum() {
    // An answer that arrives after `clear` finds 0 here, so it neither makes the count negative
    // nor sets `init`.
    if (idRequestNum > 0 && --idRequestNum == 0) init.set(true);
}

void ContactData::searchContact(std::string_view text) {
    // "138" is sought in names and numbers, "138a" in names only. The empty text counts as digits.
    const bool digitsOnly = text.find_first_not_of("0123456789") == text.npos;
    const auto holds = [text](std::string_view field) { return field.find(text) != field.npos; };
    std::vector<ContactInfo> found;
    for (const ContactInfo& contact : getData()) {
        if (holds(contact.name) || (digitsOnly && holds(contact.tel))) found.push_back(contact);
    }
    searchList.set(std::move(found));
}

std::string ContactData::getContactNameById(UserId mid) const {
    const auto contact = findBy(&ContactInfo::id, mid);
    // Without the check, an invalid id could match a contact that has no account.
    return mid.valid() && contact ? contact->name : "";
}

void ContactData::clear() {
    // Answers lost with the connection would otherwise keep the next matching from ever ending.
    idRequestNum = 0;
    DataList::clear();
}

} // namespace mj
