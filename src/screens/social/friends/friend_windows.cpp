/*
 * Registers the friends popup as a window, through a constant initialised at the end, and fills
 * the shared models behind it with sample people, messages, contacts and a room. The pages draw
 * from those models as they would with real data. The `showSample` functions look the popup up
 * first and do nothing when it is not open. For the face-to-face room, typing and two notices are
 * played through the page's own handlers and the dispatcher.
 */
#include "screens/social/friends/friend_windows.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/personal_chat_data.h"
#include "protocol/packets/friend_notices.h"
#include "screens/social/friends/add_friends_page.h"
#include "screens/social/friends/friend_popu.h"
#include "screens/social/friends/my_friends_page.h"
#include "ui/widgets/edit_text.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr Timestamp kSampleTime = 1'798'560'000;

// Leaves the online state alone: `stageFriends` sets that later through `updateOnlineFriends`.
FriendPtr sampleFriend(int id, std::string nick, Coins money, GiftStatus gift = GiftStatus::CanSend) {
    auto record = std::make_shared<Friend>();
    record->id = UserId{id};
    record->nick.set(std::move(nick));
    record->money.set(money);
    record->giftStatus.set(gift);
    record->playstr.set("1234胜56平987负");
    return record;
}

// Null when no window has the tag, and also when the window found is of another class.
FriendPopu* shownFriendPopu() {
    return dynamic_cast<FriendPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::FriendPopu));
}

void say(UserId from, UserId to, Timestamp time, std::string text, ChatDelivery status = ChatDelivery::Sent) {
    MyPersonalChatData->add(
        {.status = status, .senderId = from, .receiverId = to, .msgContent = std::move(text), .msgTime = time});
}

/// The friends, and once the screen has asked for them, the answer to the online list; then a chat with the first.
void stageFriends() {
    MyPersonalChatData->clear();
    FriendData& friends = *MyFriendData;
    friends.clear();
    friends.add(sampleFriend(101, "长长的麻友昵称十二个字呀", 123'456'789'012), false);
    friends.add(sampleFriend(102, "东风不败", 88'888, GiftStatus::Sent), false);
    friends.add(sampleFriend(103, "清一色小王子", 5'600), false);
    friends.add(sampleFriend(104, "今天不在线的老朋友", 300), false);
    friends.add(sampleFriend(105, "杠上开花", 1'000), false);
    friends.get(1)->remark.set("老同学");
    const UserId me = MyUserData->id.get();
    const UserId first{101};
    const UserId second{103};
    say(first, me, kSampleTime, "今晚八点老地方，国标麻将，不见不散！");
    say(me, first, kSampleTime + 20, "好的");
    say(me, first, kSampleTime + 400,
        "这一句很长很长，要占两行才放得下，看看气泡会不会跟着变高，也看看会不会超出它的格子");
    // With this status the chat panel draws a notice line in place of a bubble.
    say(me, first, kSampleTime + 420, "在吗？", ChatDelivery::FriendOffline);
    say(second, me, kSampleTime + 30, "来一局？");
    // The callback runs after this function has returned, so it holds `first` by value and looks
    // the popup up anew. Friend 104 is missing from the ids, being the sample's absent one.
    runAfter(WindowManager::getInstance(), 0ms, [first] {
        MyFriendData->updateOnlineFriends({UserId{101}, UserId{102}, UserId{103}, UserId{105}});
        if (FriendPopu* popup = shownFriendPopu())
            popup->page<MyFriendsPage>(FriendTab::MyFriends).chooseFriend(MyFriendData->getFriendById(first));
    });
}

} // namespace

void showSampleFriendRequests() {
    FriendPopu* popup = shownFriendPopu();
    if (!popup) return;
    FriendAddData& requests = *MyFriendAddData;
    requests.clear();
    requests.add(sampleFriend(201, "想和你做麻友的长长昵称呀", 9'876'543'210), false);
    requests.add(sampleFriend(202, "白板", 0), false);
    // Set before the tab is shown, because `onShown` would otherwise ask the server for the list.
    requests.init.set(true);
    popup->showTab(FriendTab::Requests);
    // Needed when the page had already drawn rows: `onShown` then skips the drawing, and this
    // change is what brings the new requests in.
    requests.changed.set(true);
}

void showSampleAddFriends() {
    FriendPopu* popup = shownFriendPopu();
    if (!popup) return;
    ContactData& contacts = *MyContactData;
    contacts.clear();
    // The four contacts differ in their fields: an id without friendship, no id at all (twice),
    // and an id with friendship.
    contacts.add({.name = "欧阳长长的名字写不下了呀", .tel = "13800000001", .id = UserId{301}});
    contacts.add({.name = "李四", .tel = "13912345678"});
    contacts.add({.name = "已经是麻友的老同学", .tel = "13700000007", .id = UserId{302}, .isFriend = true});
    contacts.add({.name = "王五", .tel = "15000000000"});
    popup->showTab(FriendTab::AddFriends);
    contacts.init.set(true);
}

void showSampleFaceRoom() {
    FriendPopu* popup = shownFriendPopu();
    if (!popup) return;
    // The popup must have its page for adding friends by now, since this form of `page`
    // dereferences the pointer without a check.
    auto& page = popup->page<AddFriendsPage>(FriendTab::AddFriends);
    page.openFaceRoom();
    constexpr int kRoom = 123'456;
    page.view().find<EditText>("edit_face_input").setText(std::to_string(kRoom));
    page.faceRoom().onTyped();
    const std::vector<std::string> nicks{
        "长长的昵称有十个字呀", "东风不败", "清一色", "杠上开花小能手", "白板", "海底捞月", "七对"};
    FaceMembersDescribed described{.succeeded = true};
    // The player's own id leads the list but gets no entry in `described`, so 8 ids go with 7
    // descriptions.
    std::vector<UserId> ids{MyUserData->id.get()};
    for (std::size_t i = 0; i < nicks.size(); ++i) {
        // Ids run from 401 to 407 in the order of the nicks: `i` = 1 gives 402 with sex 1, the
        // member toggled at the end.
        const UserId id{401 + static_cast<int>(i)};
        ids.push_back(id);
        described.members.push_back({.id = id, .nick = nicks[i], .sex = static_cast<int>(i % 2)});
    }
    // This notice carries bare ids and the room's number; the nicks follow in the second one and
    // belong to the same ids.
    dispatch(Friend_Enter_Friend_Channel_Rsp{.iMemberList = ids, .iRoomNum = kRoom});
    dispatch(described);
    // One of them left out.
    page.faceRoom().toggle(UserId{402});
}

// Over the whole screen, so its way back, Back and the shade close it; a change of screen takes it away.
const bool kFriendRow = windowRow<FriendPopu>(
    {.layout = "friendLayout", .zOrder = 30, .bgTouchHide = true, .backHide = true, .stateRemove = true},
    [] { return LobbyPopupData{}; }, stageFriends);

} // namespace mj
