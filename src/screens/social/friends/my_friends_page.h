// The friends screen's first page: the player's friends, online ones first, each with coins, an unread marker, a gift
// button and the avatar that opens the friend's card, and the private chat beside them. Rows move in place when a
// friend comes or goes or a message arrives; the list is drawn again only when the set of friends changes.
#pragma once

#include "model/social/friend.h"
#include "screens/social/friends/friend_popu.h"
#include "screens/social/friends/private_chat_panel.h"

#include <memory>
#include <vector>

namespace mj {

class BaseLayer;
class Button;
class ScrollView;

/// Whether the row of `a` stands above that of `b`: online first, then more unread messages, more coins, smaller id.
bool friendRowGoesBefore(const Friend& a, const Friend& b);
/// A friend's avatar inside its frame, which opens the friend's card.
void addFriendHead(Button& frame, const FriendPtr& record);
/// What a row of a friend and a row of a request show alike: the name (the remark, else the nick, cut to 12 bytes),
/// the coins and the avatar, in the nodes "nick_text", "money_text" and "btn_portrait_bg".
void fillPlayerRow(BaseLayer& row, const FriendPtr& record);

class MyFriendsPage : public FriendPage {
public:
    MyFriendsPage(FriendPopu& popup, DrawingBase& view);
    ~MyFriendsPage() override;

    void onShown() override;

    /// The friends of the rows, top to bottom.
    std::vector<UserId> rowOrder() const;
    /// The row of a friend, or null.
    BaseLayer* rowOf(UserId id) const;
    PrivateChatPanel& chat() { return *m_chat; }
    /// As a tap on the friend's row: the friend becomes the chat's partner, and the chat counts as read.
    void chooseFriend(const FriendPtr& record);

private:
    struct Row {
        FriendPtr record;
        BaseLayer* node = nullptr;
    };

    void drawList();
    void fillRow(BaseLayer& node, const FriendPtr& record);
    void fillGift(BaseLayer& node, const FriendPtr& record);
    std::size_t indexOf(UserId id) const;
    void onOnlineChanged(UserId id);
    void onChatAdded(UserId id);
    /// Takes the row at `from` to `to`, shifting those between by one row.
    void moveRow(std::size_t from, std::size_t to);

    ScrollView* m_list = nullptr;
    std::vector<Row> m_rows;
    float m_rowHeight = 0;
    bool m_listInit = false;
    std::unique_ptr<PrivateChatPanel> m_chat;
};

} // namespace mj
