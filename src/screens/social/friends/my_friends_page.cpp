/*
 * Draws a row for each friend in `MyFriendData` and binds it to the friend's and the
 * conversation's properties, so that a change of name, coins, gift or online state touches that
 * row without a redraw. `m_rows` mirrors the scroll list from top to bottom: a row's index times
 * `m_rowHeight` is its y, and a move has to change both. Choosing a row hands the friend to the
 * chat panel and zeroes the unread count, whose binding hides the marker.
 */
#include "screens/social/friends/my_friends_page.h"

#include "app/popup_doors.h"
#include "app/requests/friend_requests.h"
#include "model/social/friend_data.h"
#include "model/social/personal_chat_data.h"
#include "net/socket_mgr.h"
#include "screens/common/scroll_rows.h"
#include "ui/tool_kit.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

constexpr const char* kGiftFile = "friend/send.png";
constexpr const char* kGiftSentFile = "friend/sended.png";

/// Today's coins for a friend.
struct FriendGiftRequest {
    static constexpr auto command = WebCommand::SEND_FRIEND_GIFT_MONEY_REQUEST;
    int fmid = 0;
    void json(auto& io) { io("fmid", fmid); }
};

// Relies on getting a conversation for the id, also for a friend without messages, as the result
// is dereferenced unchecked.
int unreadOf(const Friend& record) {
    return MyPersonalChatData->getChatNodeListById(record.id)->unreadCount.get();
}

} // namespace

// Each step decides only on a difference, and a record compared with itself gives false, as a sort
// needs. An online friend without unread messages goes before an absent one with five; of two
// online friends with equal unread counts, 5,600 coins go before 1,000.
bool friendRowGoesBefore(const Friend& a, const Friend& b) {
    if (a.isOnline.get() != b.isOnline.get()) return a.isOnline.get();
    if (const int unreadA = unreadOf(a), unreadB = unreadOf(b); unreadA != unreadB) return unreadA > unreadB;
    if (a.money.get() != b.money.get()) return a.money.get() > b.money.get();
    return a.id < b.id;
}

/// A friend's avatar inside its frame: 10 units smaller, grey while the friend is away.
void addFriendHead(Button& frame, const FriendPtr& record) {
    const Size size = frame.getSize();
    auto& head = frame.add<Mask>("ui/blank.png", "rank/self_place/head_mask.png");
    head.setName("img_head");
    head.setSize(size.width - 10, size.height - 10);
    // Half of the 10 units on each side: a frame 90 wide holds a head of 80, from 5 to 85.
    head.setPos(5, 5);
    record->bindHead(head, [&head](const std::string& file) { head.setFile(file); });
    record->isOnline.bindNow(head, [&head](bool online) { head.setGray(!online); });
    // The handler shares ownership of the record, so the card can still open after the friend has
    // left the list.
    frame.setOnClick(
        [record] { WindowManager::getInstance().open<RankUserDoor>({.player = record, .hasFriend = true}); });
}

MyFriendsPage::MyFriendsPage(FriendPopu& popup, DrawingBase& view) : FriendPage(popup, view) {
    // Every opening asks afresh, also when the lobby loaded the list at the login.
    MyFriendData->init.set(false);
    m_list = &scrollIn<ScrollView>(view.find("img_list_bg/sv_hy"));
    m_list->setScrollAlways(true);
    m_chat = std::make_unique<PrivateChatPanel>(view.find("img_chat_bg"));
    MyFriendData->changed.bind(*m_list, [this](bool changed) {
        if (changed) drawList();
    });
}

MyFriendsPage::~MyFriendsPage() = default;

// An unloaded list is only asked for here; `changed` draws it later.
void MyFriendsPage::onShown() {
    if (!MyFriendData->init.get()) return globalRequestFriendList();
    if (!m_listInit) drawList();
}

std::vector<UserId> MyFriendsPage::rowOrder() const {
    std::vector<UserId> order;
    for (const Row& row : m_rows) order.push_back(row.record->id);
    return order;
}

BaseLayer* MyFriendsPage::rowOf(UserId id) const {
    const std::size_t index = indexOf(id);
    return index < m_rows.size() ? m_rows[index].node : nullptr;
}

// An unknown id gives `m_rows.size()`, so callers must compare with the size before they use the
// index.
std::size_t MyFriendsPage::indexOf(UserId id) const {
    const auto found = std::ranges::find(m_rows, id, [](const Row& row) { return row.record->id; });
    return static_cast<std::size_t>(found - m_rows.begin());
}

void MyFriendsPage::drawList() {
    // The rows hold bare pointers to the nodes, so they go together with them.
    m_rows.clear();
    m_list->removeAllChildren();
    m_list->setNodeSize({0, 0});
    float y = 0;
    for (const FriendPtr& record : MyFriendData->getData()) {
        BaseLayer& node = addRow(*m_list, "friendItemLayout");
        // All rows come from one layout, so one height stands for all; `moveRow` computes its
        // places from it.
        m_rowHeight = node.getSize().height;
        node.setPos(0, y);
        y += m_rowHeight;
        m_rows.push_back({record, &node});
        fillRow(node, record);
    }
    m_list->setNodeSize({m_list->getSize().width, y});

    DrawingBase& panel = view().find("img_list_bg");
    panel.find("num_bg").show();
    panel.find<Text>("num_bg/num_text").setText(fmt::format("{}/{}", MyFriendData->count(), MyFriendData->maxCount), 0);
    panel.find("no_friend_tip").setVisible(MyFriendData->count() == 0);
    // An empty list leaves this false, so that the next showing draws again.
    m_listInit = !m_rows.empty();
}

void fillPlayerRow(BaseLayer& row, const FriendPtr& record) {
    auto& nick = row.find<Text>("nick_text");
    // A name of wide letters is cut shorter, so that it ends within its box, before the gift button.
    const float room = nick.getSize().width;
    const auto showName = [&nick, record, room] { cutToFit(nick, record->getShowName(), 12, room); };
    // `bindNow` draws the name at once, and the remark's plain `bind` only waits for changes. Both
    // ignore the value they are given and ask `getShowName`, so a new nick does not replace a
    // remark.
    record->nick.bindNow(nick, [showName](const std::string&) { showName(); });
    record->remark.bind(nick, [showName](const std::string&) { showName(); });
    auto& money = row.find<Text>("money_text");
    record->money.bindNow(money, [&money](Coins coins) { money.setText(ToolKit::formatMoney(coins)); });
    addFriendHead(row.find<Button>("btn_portrait_bg"), record);
}

void MyFriendsPage::fillRow(BaseLayer& node, const FriendPtr& record) {
    fillPlayerRow(node, record);

    const auto chat = MyPersonalChatData->getChatNodeListById(record->id);
    auto& bubble = node.find("image_chat_bubble");
    chat->unreadCount.bindNow(bubble, [&bubble](int unread) { bubble.setVisible(unread > 0); });
    const UserId id = record->id;
    // Plain `bind` here and below: running these at once would move rows while `drawList` is still
    // building them.
    chat->insertFlag.bind(node, [this, id](bool) { onChatAdded(id); });
    record->isOnline.bind(node, [this, id](bool) { onOnlineChanged(id); });

    node.find<Button>("btn_cell").setOnClick([this, record] { chooseFriend(record); });
    fillGift(node, record);
}

void MyFriendsPage::fillGift(BaseLayer& node, const FriendPtr& record) {
    auto& gift = node.find<Button>("send_btn");
    // A status other than these two keeps the picture as it is but disables the button.
    record->giftStatus.bindNow(gift, [&gift](GiftStatus status) {
        if (status == GiftStatus::CanSend) gift.setFile(kGiftFile);
        if (status == GiftStatus::Sent) gift.setFile(kGiftSentFile);
        gift.setEnable(status == GiftStatus::CanSend);
    });
    // The tap only sends the request; picture and state follow `giftStatus` when that changes.
    gift.setOnClick([record] {
        if (record->giftStatus.get() == GiftStatus::CanSend)
            GameSocketMgr->sendMsg(FriendGiftRequest{.fmid = record->id.value});
    });
}

void MyFriendsPage::chooseFriend(const FriendPtr& record) {
    m_chat->changeChatFriend(record->id);
    // Done also when the friend already is the partner and the panel has nothing to change.
    MyPersonalChatData->getChatNodeListById(record->id)->unreadCount.set(0);
}

// Looks only in the direction in which the change can move the row: up for a friend who came, down
// for one who left. Without a better place above, `to` stays at `from` and nothing moves.
void MyFriendsPage::onOnlineChanged(UserId id) {
    const std::size_t from = indexOf(id);
    if (from >= m_rows.size()) return;
    const Friend& moving = *m_rows[from].record;
    std::size_t to = from;
    if (moving.isOnline.get()) {
        for (std::size_t above = 0; above < from; ++above) {
            if (!friendRowGoesBefore(moving, *m_rows[above].record)) continue;
            to = above;
            break;
        }
    } else {
        to = m_rows.size() - 1;
        for (std::size_t below = from + 1; below < m_rows.size(); ++below) {
            if (!friendRowGoesBefore(moving, *m_rows[below].record)) continue;
            // One less, because taking the row out shifts those below it up. Say rows 0 to 3 are
            // A, B, C, D, A has just left with 1,000 coins, B is online, C and D are away with
            // 5,600 and 300, and nobody has unread messages: A first goes before D at 3, so `to`
            // is 2 and the order becomes B, C, A, D.
            to = below - 1;
            break;
        }
    }
    moveRow(from, to);
}

// A message in the open chat counts as read at once. The row goes to the very top whatever
// `friendRowGoesBefore` says, so an absent friend can stand above online ones.
void MyFriendsPage::onChatAdded(UserId id) {
    if (m_chat->partner() == id) MyPersonalChatData->getChatNodeListById(id)->unreadCount.set(0);
    const std::size_t from = indexOf(id);
    if (from < m_rows.size()) moveRow(from, 0);
}

// Both indexes must be below the size, and `to` is the place after the removal. With rows A to E
// and a height of 100, moving 1 to 3 gives A, C, D, B, E and new places 100, 200 and 300.
void MyFriendsPage::moveRow(std::size_t from, std::size_t to) {
    if (from == to) return;
    Row moving = m_rows[from];
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(from));
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(to), moving);
    // Only the rows between the two places shift by a row.
    for (std::size_t i = std::min(from, to); i <= std::max(from, to); ++i)
        m_rows[i].node->setPos(0, static_cast<float>(i) * m_rowHeight);
}

} // namespace mj
