#include "engine/motion/timer.h"
#include "model/social/friend_data.h"
#include "model/table/room_config.h"
#include "screens/table/popups/invite_friend_popu.h"
#include "screens/table/popups/room_chat_popu.h"
#include "screens/table/popups/room_setting.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

/// A table's talk as a long evening leaves it, more lines than the list shows and some of them wrapping, and the
/// chat open on it.
void stageChatHistory() {
    G_RoomCfg->chatHistory.set({
        {"东风不与周郎便", "大家好！很高兴见到各位！"},
        {"南山", "快点吧，我等到花儿都谢了！"},
        {"一二三四五六七八九十", "这一把我要是再点炮，我就请大家喝一个月的早茶，说话算话，谁也别拦着我"},
        {"西窗", "君子报仇,十盘不算晚!"},
        {"北斗", "真不好意思,又胡啦!哈哈~"},
        {"东风不与周郎便", "打错了,呜呜~~"},
        {"南山", "好牌"},
    });
    runAfter(WindowManager::getInstance(), 0ms, [] {
        if (auto* chat =
                dynamic_cast<RoomChatPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::RoomChat)))
            chat->selectTab(RoomChatPopu::kRecordTab);
    });
}

FriendPtr sampleFriend(int id, std::string nick, Coins money, Sex sex) {
    auto record = std::make_shared<Friend>();
    record->id = UserId{id};
    record->nick.set(std::move(nick));
    record->money.set(money);
    record->setSex(sex);
    return record;
}

/// Online friends with long nicks and large purses, known in full; the list comes as the online answer does.
void stageInviteCandidates() {
    FriendData& friends = *MyFriendData;
    FriendAddData& candidates = *MyFriendInviteData;
    friends.clear();
    candidates.clear();
    candidates.friendList.clear();
    for (FriendPtr known :
         {sampleFriend(201, "长长的麻友昵称九个字", 1'234'567'890, Sex::Woman),
          sampleFriend(202, "东风不败", 3'800'000, Sex::Man), sampleFriend(203, "清一色小王子", 56'800, Sex::Man),
          sampleFriend(204, "杠上开花", 880, Sex::Woman)}) {
        friends.add(known, false);
        candidates.add(known, false);
        candidates.friendList.push_back(known);
    }
    candidates.init.set(true);
    runAfter(WindowManager::getInstance(), 0ms, [] { MyFriendInviteData->changed.set(true); });
}

} // namespace

// Both go when they hide, so that a history or a voice choice is never shown stale, and with the table.
const bool kRoomSettingRow = windowRow<RoomSetting>(
    {.layout = "roomSetting", .zOrder = 24, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    [] { G_RoomCfg->gameType.set(GameType::GDMJ); });
const bool kRoomChatRow = windowRow<RoomChatPopu>(
    {.layout = "roomChatPopu", .zOrder = 26, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    stageChatHistory);
// Its close button is hidden, so a tap beside it or Back closes it; it goes with the table.
const bool kInviteFriendRow = windowRow<InviteFriendPopu>(
    {.layout = "inviteFriendPopu", .zOrder = 32, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    stageInviteCandidates);

} // namespace mj
