/*
 * Files each private message under the other party and keeps one unread total over the chats with
 * friends. PersonalChatData::add passes a message to the partner's list, begun if missing, which
 * trims itself, may put in a time stamp and raises its own count. That count is bound to
 * updateUnreadCount, which also runs when the friend list changes, so a new friend's waiting
 * messages join the total.
 */
#include "model/social/personal_chat_data.h"

#include "model/model_rows.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"

namespace mj {
namespace {

constexpr Timestamp kMinute = 60;
constexpr Timestamp kPauseBeforeStamp = 3 * kMinute;

} // namespace

Global<PersonalChatData> MyPersonalChatData;
const bool kPersonalChatDataModel = modelRow(MyPersonalChatData, kClearedAtLogout);

// Time stamps are outside the limit, so dropping one from the front frees no place and the loop
// goes on to a message.
void PersonalChatNodeList::add(PersonalChatNodeInfo message) {
    while (std::ssize(getData()) - timeCount() >= maxCount) remove(0);

    // The pause is measured from the start of the last entry's minute: after 12:00:59, a message
    // at 12:03:00 already gets a stamp, though only 121 seconds have passed.
    const Timestamp lastMinute = getLastNodeTime() - getLastNodeTime() % kMinute;
    if (count() == 0 || message.msgTime - lastMinute >= kPauseBeforeStamp) {
        DataList::add({.msgType = ChatNodeType::TimeStamp, .msgTime = message.msgTime});
        insertFlag.set(true);
    }
    DataList::add(std::move(message));
    unreadCount.set(unreadCount.get() + 1);
    insertFlag.set(true);
}

void PersonalChatNodeList::remove(std::size_t position) {
    DataList::remove(position);
    removeFlag.set(true);
}

int PersonalChatNodeList::timeCount() const {
    return static_cast<int>(std::ranges::count(getData(), ChatNodeType::TimeStamp, &PersonalChatNodeInfo::msgType));
}

PersonalChatData::PersonalChatData() {
    MyFriendData->follow(m_friends, [this](const ListChange&) { updateUnreadCount(); });
}

void PersonalChatData::add(PersonalChatNodeInfo message) {
    const UserId partner = message.senderId == MyUserData->id.get() ? message.receiverId : message.senderId;
    getChatNodeListById(partner)->add(std::move(message));
}

std::shared_ptr<PersonalChatNodeList> PersonalChatData::getChatNodeListById(UserId partner) {
    const auto known = m_chats.find(partner);
    return known == m_chats.end() ? createNodeList(partner) : known->second;
}

std::shared_ptr<PersonalChatNodeList> PersonalChatData::createNodeList(UserId partner) {
    auto chat = std::make_shared<PersonalChatNodeList>(partner);
    chat->unreadCount.bind(m_watching, [this](int) { updateUnreadCount(); });
    return m_chats[partner] = chat;
}

void PersonalChatData::updateUnreadCount() {
    int total = 0;
    for (const auto& [partner, chat] : m_chats)
        if (MyFriendData->getFriendById(partner)) total += chat->unreadCount.get();
    if (total != unreadCount.get()) unreadCount.set(total);
}

void PersonalChatData::clear() {
    // The bindings go before the chats do. The friend list stays followed through m_friends, for
    // the chats begun later.
    m_watching.reset();
    m_chats.clear();
    updateUnreadCount();
}

} // namespace mj
