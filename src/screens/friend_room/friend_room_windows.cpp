/*
 * Registers the friend-room page and the entry window, and supplies made-up data to look at the
 * page with. stageFriendRoom goes into the page's row; it fills the friend list at once and
 * delivers the room offers through a timer, as a server's answer would come.
 * showSampleFriendRoomBills needs a page that is already open and gives it sample records. Both
 * write to the shared models, MyFriendData and MyFriendRoomBillData, and clear what those held
 * before.
 */
#include "screens/friend_room/friend_room_windows.h"

#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/friend_room/bill_data.h"
#include "model/social/friend_data.h"
#include "screens/friend_room/enter_friend_room_popu.h"
#include "screens/friend_room/friend_room_popu.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

FriendPtr sampleFriend(int id, std::string nick, Coins money, bool online) {
    auto record = std::make_shared<Friend>();
    record->id = UserId{id};
    record->nick.set(std::move(nick));
    record->money.set(money);
    record->isOnline.set(online);
    return record;
}

RoomConfigLevel sampleLevel(Coins money, std::vector<std::pair<std::string, std::string>> first = {},
                            std::vector<std::pair<std::string, std::string>> second = {}) {
    return {.money = money,
            .basepoint = {{"1", "1分"}},
            .roundnum = {{"16", "16局"}, {"4", "4局"}, {"8", "8局"}},
            .playtype = std::move(first),
            .playtype2 = std::move(second)};
}

/// Every rule set, with the options that the server gives them.
std::vector<FriendRoomOffer> sampleOffers() {
    // The string keys are the levels that the sample bills below use as numbers. In the second
    // list of 580, "256" is 1 << 8, the part of playType that recordTexts reads for its second
    // text, so it does not overlap the 0 or 1 of the first list.
    return friendRoomOffers({
        {"180", sampleLevel(1'000, {{"8", "8番起胡"}, {"0", "不限番"}, {"16", "16番起胡"}})},
        {"280", sampleLevel(1'000, {{"0", "不买马"}, {"4", "买4马"}, {"8", "买8马"}})},
        {"380", sampleLevel(2'000)},
        {"480", sampleLevel(1'500)},
        {"580", sampleLevel(2'000, {{"0", "红中杠"}, {"1", "红中发财杠"}}, {{"0", "口口番"}, {"256", "开口番"}})},
        {"680", sampleLevel(1'000)},
        {"780", sampleLevel(3'000)},
        {"781", sampleLevel(3'000)},
    });
}

void stageFriendRoom() {
    FriendData& friends = *MyFriendData;
    friends.clear();
    friends.add(sampleFriend(101, "长长的麻友昵称九个字", 1'234'567'890, true), false);
    friends.add(sampleFriend(102, "东风不败", 88'888, true), false);
    friends.add(sampleFriend(103, "清一色小王子", 5'600, true), false);
    friends.add(sampleFriend(104, "今天不在线", 300, false), false);
    friends.init.set(true);
    // The page asks for the configuration as it opens; the answer comes once it has.
    runAfter(WindowManager::getInstance(), 0ms, [] {
        dispatch(FriendRoomConfigLoaded{sampleOffers()});
        MyFriendData->changed.set(true);
    });
}

// `rounds` is what the series was opened for and `played` how many hands have scores, so a smaller
// `played` makes a series that ended early.
BillPtr sampleBill(int id, GameType type, int level, int playType, int rounds, int played) {
    auto bill = std::make_shared<FriendRoomBillInfo>();
    bill->id = "sample" + std::to_string(id);
    bill->gameType = type;
    bill->level = level;
    bill->playType = playType;
    bill->roundNum = rounds;
    // These two are set for each rule set, but recordTexts reads minFan for GBMJ alone and
    // horseNum for GDMJ alone.
    bill->minFan = 8;
    bill->horseNum = 4;
    // Each id lies one day, 86,400 seconds, before the one below it, so bill 1 is the newest.
    bill->time = 1'798'560'000 - id * 86'400;
    // Ids, nicks and the scores added below share one order of players.
    bill->mids = {UserId{1001}, UserId{101}, UserId{102}, UserId{103}};
    bill->nicks = {"我自己", "长长的麻友昵称九个字", "东风不败", "清一色小王子"};
    for (int hand = 1; hand <= played; ++hand) {
        const Coins big = 123'456LL * hand;
        // Each hand sums to zero: the first is 123456, -61728, 0, -61728. The factor is even, so
        // halving it loses nothing for any hand.
        bill->addScores(std::array<Coins, PLAYER_COUNT>{big, -big / 2, 0, -big / 2});
    }
    bill->init.set(true);
    return bill;
}

} // namespace

void showSampleFriendRoomBills() {
    auto* page =
        dynamic_cast<FriendRoomPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::FriendRoomPopu));
    // With no such page open the cast gives null, and the stored bills stay as they are.
    if (!page) return;
    FriendRoomBillData& bills = *MyFriendRoomBillData;
    bills.clear();
    bills.add(sampleBill(1, GameType::WHMJ, 580, 0x0101, 8, 5));
    bills.add(sampleBill(2, GameType::GBMJ, 180, 0, 4, 4));
    bills.add(sampleBill(3, GameType::GDMJ, 280, 1, 16, 16));
    bills.add(sampleBill(4, GameType::SCXLMJ, 781, 1, 8, 8));
    bills.add(sampleBill(5, GameType::HBMJ, 480, 0, 4, 4));
    bills.init.set(true);
    // The tab turns last, once the bills are complete and marked as loaded.
    page->onClickFriendTab(FriendRoomPopu::kBillTab);
}

// Over the whole screen, so its way back, Back and the shade close it; a change of screen takes it away.
const bool kFriendRoomRow = windowRow<FriendRoomPopu>(
    {.layout = "friendRoomLayout", .zOrder = 30, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    stageFriendRoom);
// The entry's loader covers it while the room is asked for; the table's arrival closes it.
const bool kEnterFriendRoomRow = windowRow<EnterFriendRoomPopu>(
    {.layout = "enterFriendRoomLayout", .zOrder = 40, .bgTouchHide = true, .backHide = true, .stateRemove = true}, {},
    [] {});

} // namespace mj
