// Private chats with friends. They last until the player signs out.
#pragma once

#include "base/enum_from.h"
#include "base/global.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "protocol/user_id.h"

#include <map>
#include <string>

namespace mj {

enum class ChatDelivery { Failed = -1, FriendOffline = 0, Sent = 1 };

constexpr auto enumValues(ChatDelivery) {
    return enumsFromTo<ChatDelivery::Failed, ChatDelivery::Sent>();
}
enum class ChatNodeType { Message = 1, TimeStamp = 2 };

struct PersonalChatNodeInfo {
    ChatDelivery status = ChatDelivery::Sent;
    ChatNodeType msgType = ChatNodeType::Message;
    UserId senderId;
    UserId receiverId;
    std::string msgContent;
    Timestamp msgTime = 0;
};

/// The latest messages of one chat, with a time stamp before each that follows a pause.
class PersonalChatNodeList : public DataList<PersonalChatNodeInfo> {
public:
    /// Messages kept; time stamps do not count.
    static constexpr int maxCount = 30;

    explicit PersonalChatNodeList(UserId partner) : id(partner) {}

    const UserId id;
    /// Written for every entry that is appended, and for every one that leaves the front.
    Property<bool> insertFlag{false};
    Property<bool> removeFlag{false};
    /// The chat's view resets it.
    Property<int> unreadCount{0};

    void add(PersonalChatNodeInfo message);
    void remove(std::size_t position);
    /// The time stamps among the entries.
    int timeCount() const;
    /// 0 for an empty chat.
    Timestamp getLastNodeTime() const { return count() == 0 ? 0 : getData().back().msgTime; }
};

class PersonalChatData {
public:
    /// Follows the friend list, whose chats alone count.
    PersonalChatData();

    /// Over the chats with friends: a stranger's messages are kept, but no row of the list could clear them.
    Property<int> unreadCount{0};

    /// Files a message, sent or received, under the other party.
    void add(PersonalChatNodeInfo message);
    /// Never empty: a missing chat is begun.
    std::shared_ptr<PersonalChatNodeList> getChatNodeListById(UserId partner);
    void clear();

private:
    std::shared_ptr<PersonalChatNodeList> createNodeList(UserId partner);
    void updateUnreadCount();

    std::map<UserId, std::shared_ptr<PersonalChatNodeList>> m_chats;
    Scope m_watching;
    Scope m_friends;
};

extern Global<PersonalChatData> MyPersonalChatData;

} // namespace mj
