// Gaining friends between games on one stand-in: a search by id and the player's card, the phone's contacts who play
// or are to be invited, and the face-to-face room where players who sit together type the same six digits.
#include "model/player/user_data.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_requests.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/social/friends/add_friends_page.h"
#include "screens/social/friends/my_friends_page.h"
#include "screens/social/rank_user_popu.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Code outside `as` acts as client 0, the one who searches; inside `as(1, ...)` the same helpers
// and the My... models are those of client 1. The helpers look windows up at each call, so they
// follow the switch.
class AddFriendJourney : public GameTest {
protected:
    // Null while the window is not open, which is what the waits below test for.
    static FriendPopu* friends() {
        return dynamic_cast<FriendPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::FriendPopu));
    }
    // Dereferences the window without a check, so it must be open: call openAddPage first.
    static AddFriendsPage& addPage() { return friends()->page<AddFriendsPage>(FriendTab::AddFriends); }
    // Null while no card is open. The tests use it both to wait for the card and to show that a
    // refused search opened none.
    static RankUserPopu* card() {
        return dynamic_cast<RankUserPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::RankUserPopu));
    }

    /// From the lobby's button to the page for adding friends.
    void openAddPage() {
        // Starts from the lobby, where the button is. The window may be there before its title bar
        // shows, so both are awaited before the tab is tapped.
        tapWhenShown("LobbyLayout/btn_friend");
        ASSERT_TRUE(advanceUntil([] { return friends() && isShown("view_title/btn_tj"); }));
        tapWhenShown("view_title/btn_tj");
        advance(500ms);
    }

    std::vector<UserId> friendIds() {
        std::vector<UserId> ids;
        for (const FriendPtr& record : MyFriendData->getData()) ids.push_back(record->id);
        return ids;
    }

    /// The member tiles' people, in their order.
    static std::vector<UserId> tiles() {
        // Built from the face room's model in the order that it holds them, so a comparison with a
        // one-element vector also rules out any further member.
        std::vector<UserId> ids;
        for (const FriendPtr& member : addPage().faceRoom().members()) ids.push_back(member->id);
        return ids;
    }

    standin::Account& accountOf(int client) { return *server.accounts().find(idOf(client)); }
};

TEST_F(AddFriendJourney, OneFindsTheOtherByIdAndTheOtherAcceptsThroughTheBox) {
    // A failed ASSERT inside startClients returns only from there; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    const UserId other = idOf(1);
    const std::string otherNick = accountOf(1).nick;
    openAddPage();

    typeInto("friendAddPage/input_edittext", std::to_string(other.value));
    EXPECT_FALSE(isShown("friendAddPage/place_text"));
    tap("friendAddPage/search_btn");
    ASSERT_TRUE(advanceUntil([] { return card() != nullptr; }));
    advance(500ms);
    // The card must be that of the player searched for, since the request that follows goes out
    // from it.
    EXPECT_EQ(find<Text>("rankUserPopu/text_id").getText(), std::to_string(other.value));
    tapWhenShown("friend_view/add_friend_btn");
    EXPECT_EQ(shownToast(), "成功发送好友邀请，请耐心等待");

    // Client 1 has one request waiting while the box is open; accepting must both make the friend
    // and take the request off the list, hence the count of 1 before and 0 after.
    as(1, [&] {
        ASSERT_TRUE(advanceUntil([] { return isShown("messageBox/right_btn"); }));
        EXPECT_EQ(MyFriendAddData->count(), 1U);
        tap("messageBox/right_btn");
        ASSERT_TRUE(advanceUntil([&] { return MyFriendData->getFriendById(idOf(0)) != nullptr; }));
        EXPECT_EQ(MyFriendAddData->count(), 0U);
    });
    ASSERT_TRUE(advanceUntil([&] { return MyFriendData->getFriendById(other) != nullptr; }));
    EXPECT_EQ(shownToast(), "成功添加好友");
    EXPECT_THAT(accountOf(0).friends, ElementsAre(other));
    EXPECT_EQ(MyFriendData->getFriendById(other)->nick.get(), otherNick);

    // Each finds the other on the first page of the screen, online.
    for (int client : {0, 1}) {
        as(client, [&] {
            // Client 0 came through the friends window with the card over it, while client 1 has
            // only answered a box, so the lobby's button is tapped only where the window is not
            // open.
            WindowManager::getInstance().closeWindowByTag(WindowTag::RankUserPopu);
            if (!friends()) tapWhenShown("LobbyLayout/btn_friend");
            ASSERT_TRUE(advanceUntil([] { return friends() != nullptr; }));
            friends()->showTab(FriendTab::MyFriends);
            // The other of the two: 1 for client 0, and 0 for client 1.
            const UserId mate = idOf(1 - client);
            ASSERT_TRUE(advanceUntil(
                [&] { return friends()->page<MyFriendsPage>(FriendTab::MyFriends).rowOrder() == std::vector{mate}; }));
            EXPECT_TRUE(MyFriendData->getFriendById(mate)->isOnline.get());
        });
    }
}

TEST_F(AddFriendJourney, TheIdFieldTakesDigitsWithinThirtyTwoBitsAndOnesOwnIdIsRefused) {
    ASSERT_NO_FATAL_FAILURE(startClients(1));
    openAddPage();
    const auto& field = find<EditText>("friendAddPage/input_edittext");
    // A letter, full-width digits, one more than the greatest signed 32-bit number, and a number
    // too long even for 32 unsigned bits. Each entry is thrown away whole, not cut down to its
    // valid part, so the placeholder comes back.
    for (const char* wrong : {"12a", "４２", "2147483648", "99999999999"}) {
        typeInto("friendAddPage/input_edittext", wrong);
        EXPECT_EQ(field.getText(), "") << wrong;
        EXPECT_EQ(shownToast(), "请输入正确的玩家ID") << wrong;
        EXPECT_TRUE(isShown("friendAddPage/place_text"));
    }
    // The greatest signed 32-bit number passes the field, so the refusal comes from the search,
    // which knows no such player.
    typeInto("friendAddPage/input_edittext", "2147483647");
    EXPECT_EQ(field.getText(), "2147483647");
    tap("friendAddPage/search_btn");
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "该玩家不存在"; }));

    typeInto("friendAddPage/input_edittext", std::to_string(idOf(0).value));
    tap("friendAddPage/search_btn");
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "不能添加自己为好友"; }));
    // Covers both searches: neither the unknown id nor the player's own opened a card.
    EXPECT_EQ(card(), nullptr);
}

TEST_F(AddFriendJourney, ContactsWhoPlayAreAddedAndTheOthersInvitedAndAFailedLookUpEndsTheAdd) {
    launch.startValues.set("sandbox", 1);
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    // The desktop's phone book holds 张三 at 13800000001, 李四 at 13800000002 and 王五 at a number that no mobile has.
    server.accounts().bindPhone(accountOf(1), "13800000001");
    // The phone is bound before the page opens, so that its first reading already tells 张三, who
    // plays, from 李四, who does not.
    openAddPage();
    ASSERT_TRUE(advanceUntil([] { return MyContactData->init.get(); }));
    advance(200ms);
    // Two rows for three contacts: 王五 is left out for his number.
    EXPECT_EQ(addPage().contactRows(), 2U);
    EXPECT_FALSE(isShown("view_sousuo/view_unauthorized"));
    // Finds the row by the name shown in it and returns the text's parent, so that a search for
    // btn_apply below it gives this row's button and not another's. It returns a reference and so
    // cannot say "none": it throws, which fails the test.
    const auto rowOf = [](const char* name) -> DrawingBase& {
        for (Text* text : below<Text>(root()))
            if (text->getName() == "text_name" && text->getText() == name) return *text->getParent();
        throw std::runtime_error(std::string("no row of ") + name);
    };
    auto& play = rowOf("张三").find<Button>("btn_apply");
    auto& invite = rowOf("李四").find<Button>("btn_apply");
    EXPECT_EQ(play.find<Text>("text_apply_title").getText(), "添 加");
    EXPECT_EQ(invite.find<Text>("text_apply_title").getText(), "邀 请");

    // A contact who does not play can be invited again and again; the stand-in sends no messages.
    for (int time = 0; time < 2; ++time) {
        tap(invite);
        ASSERT_TRUE(advanceUntil([] { return shownToast() == "暂时无法发送短信"; }));
        EXPECT_TRUE(invite.getEnable());
        // Lets time pass between the two invitations, so that the second wait is not met by the
        // first one's toast.
        advance(3s);
    }

    // A look-up refused ends the add, so the search that follows opens the card.
    server.web().scriptNext("user#getinfo", Json::object({{"status", 0}, {"msg", "查询失败"}}));
    tap(play);
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "查询失败"; }));
    // The button stays disabled after the refusal, but the add itself must be forgotten.
    EXPECT_FALSE(play.getEnable());
    EXPECT_EQ(addPage().pendingContactAdd(), std::nullopt);
    // The id searched for is the very one that the failed add was for: an add still pending would
    // match it and could take the answer for itself instead of opening the card.
    typeInto("friendAddPage/input_edittext", std::to_string(idOf(1).value));
    tap("friendAddPage/search_btn");
    ASSERT_TRUE(advanceUntil([] { return card() != nullptr; }));
    WindowManager::getInstance().closeWindowByTag(WindowTag::RankUserPopu);
    advance(500ms);

    // The page is read again on the next visit, and the add goes through without the card.
    friends()->showTab(FriendTab::MyFriends);
    tapWhenShown("view_title/btn_tj");
    ASSERT_TRUE(advanceUntil([] { return MyContactData->init.get(); }));
    advance(200ms);
    // Looked up afresh, since `play` refers to a button from before the page was read again.
    auto& again = rowOf("张三").find<Button>("btn_apply");
    tap(again);
    ASSERT_TRUE(advanceUntil([] { return shownToast() == "成功发送好友邀请，请耐心等待"; }));
    EXPECT_FALSE(again.getEnable());
    // The toast shows only the sender's side; the request must also arrive at client 1.
    as(1, [&] { ASSERT_TRUE(advanceUntil([&] { return MyFriendAddData->getFriendById(idOf(0)) != nullptr; })); });
}

TEST_F(AddFriendJourney, ContactsComeTenRowsAtATimeAndASearchKeepsItsResultWhenEmptied) {
    ASSERT_NO_FATAL_FAILURE(startClients(1));
    openAddPage();
    ContactData& contacts = *MyContactData;
    // Fills the model directly with 朋友0 to 朋友24, at 13900000000 to 13900000024, with no phone book
    // behind them.
    for (int i = 0; i < 25; ++i)
        contacts.add({.name = "朋友" + std::to_string(i), .tel = std::to_string(13'900'000'000 + i)});
    // Set once all 25 are in, as the page is to show the finished list.
    contacts.init.set(true);
    EXPECT_EQ(addPage().contactRows(), 10U);
    // Each scroll to the bottom adds up to ten rows: 10, then 20, then the five that are left.
    for (const std::size_t shown : {20U, 25U}) {
        wheel("view_sousuo/sv_sg", -30);
        advance(500ms);
        EXPECT_EQ(addPage().contactRows(), shown);
    }
    typeInto("view_sousuo_contact/edit_sousuo_input", "朋友2");
    EXPECT_EQ(addPage().contactRows(), 6U) << "朋友2 and 朋友20 to 朋友24";
    EXPECT_FALSE(isShown("view_sousuo_contact/text_sousuo_place"));
    // Ten digits of an eleven-digit number: they fit 13900000010 to 13900000019, the contacts 朋友10
    // to 朋友19.
    typeInto("view_sousuo_contact/edit_sousuo_input", "1390000001");
    EXPECT_EQ(addPage().contactRows(), 10U) << "digits search the numbers too";
    // A lone space counts as an emptied field: the placeholder returns, while the row count stays
    // as the last search left it.
    typeInto("view_sousuo_contact/edit_sousuo_input", " ");
    EXPECT_EQ(addPage().contactRows(), 10U);
    EXPECT_TRUE(isShown("view_sousuo_contact/text_sousuo_place"));
}

// Both clients enter the same room, client 0 alone taps to add, and both end up with a friend.
TEST_F(AddFriendJourney, TwoWhoTypeTheSameSixDigitsSeeEachOtherAndBecomeFriends) {
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    for (int client : {0, 1}) {
        as(client, [&] {
            openAddPage();
            tap("friendAddPage/btn_apply_face");
            EXPECT_TRUE(addPage().faceRoomOpen());
            EXPECT_FALSE(find<Button>("friendAddPage/btn_apply_face").getEnable());
            // Five digits raise the alarm under the field.
            typeInto("view_face_room/edit_face_input", "12345");
            EXPECT_EQ(find<Text>("view_face_room/text_face_input_alarm").getText(), "只能输入6个数字");
            // The six digits are counted in the text but kept as a number, so the leading zero
            // counts towards the length and is gone from the value: 12345.
            typeInto("view_face_room/edit_face_input", "012345");
            EXPECT_EQ(addPage().faceRoom().number(), 12345);
        });
    }
    ASSERT_TRUE(advanceUntil([&] { return tiles() == std::vector{idOf(1)}; }));
    as(1, [&] { ASSERT_TRUE(advanceUntil([&] { return tiles() == std::vector{idOf(0)}; })); });

    // Unticked, the other is not added; ticked again, he is.
    tap("faceMemberItemLayout/btn_head_bg");
    // The tick lives in the model and is drawn on the tile, so both are checked.
    EXPECT_FALSE(addPage().faceRoom().isTicked(idOf(1)));
    EXPECT_FALSE(isShown("faceMemberItemLayout/image_check"));
    tap("faceMemberItemLayout/btn_head_bg");
    EXPECT_TRUE(addPage().faceRoom().isTicked(idOf(1)));
    // Adding also closes the room: the number is dropped and the button that opened it, disabled
    // until now, works again.
    tap("view_face_room/btn_room_add_friend");
    EXPECT_FALSE(addPage().faceRoomOpen());
    EXPECT_TRUE(find<Button>("friendAddPage/btn_apply_face").getEnable());
    EXPECT_EQ(addPage().faceRoom().number(), std::nullopt);
    ASSERT_TRUE(advanceUntil([&] { return MyFriendData->getFriendById(idOf(1)) != nullptr; }));
    // Client 1 has tapped nothing since he typed the number: sharing the room stands in for
    // accepting a request.
    as(1, [&] { ASSERT_TRUE(advanceUntil([&] { return MyFriendData->getFriendById(idOf(0)) != nullptr; })); });
    EXPECT_TRUE(server.rooms().tableOf(idOf(0)) == nullptr);
}

TEST_F(AddFriendJourney, AFaceRoomTrustsOnlyReportsOfItsOwnNumberAndTheMembersOfTheLastOne) {
    ASSERT_NO_FATAL_FAILURE(startClients(2));
    // Client 1 waits in 111111 for the whole test, first as the stranger who must not show up and
    // at last as the member whom client 0 joins.
    as(1, [&] {
        openAddPage();
        tap("friendAddPage/btn_apply_face");
        typeInto("view_face_room/edit_face_input", "111111");
    });
    openAddPage();
    tap("friendAddPage/btn_apply_face");
    typeInto("view_face_room/edit_face_input", "222222");
    advance(500ms);
    EXPECT_THAT(tiles(), ElementsAre()) << "alone in the room, the player sees no tile of his own";

    // Another room's report of being full says nothing of this one; this room's does.
    server.push(idOf(0), Friend_Enter_Friend_Channel_Rsp{{}, 1, 333333});
    advance(200ms);
    // A single space is the alarm's text when there is nothing to tell.
    EXPECT_EQ(find<Text>("view_face_room/text_face_input_alarm").getText(), " ");
    // The same report but for the room's number, so the number alone decides whether it is heeded.
    server.push(idOf(0), Friend_Enter_Friend_Channel_Rsp{{}, 1, 222222});
    advance(200ms);
    EXPECT_EQ(find<Text>("view_face_room/text_face_input_alarm").getText(), "人数已满，无法加入");

    // Details that name someone of another room, as a late answer would, bring nobody in.
    const std::string stranger = std::to_string(idOf(1).value);
    server.web().scriptNext(
        "friend#userinfo",
        Json::object(
            {{"status", 1}, {"data", Json::object({{stranger, Json::object({{"nick", "迟到的人"}, {"sex", 1}})}})}}));
    typeInto("view_face_room/edit_face_input", "222223");
    advance(500ms);
    EXPECT_THAT(tiles(), ElementsAre());

    // Moving into the other's room leaves the old one, and a page change leaves the new one.
    std::vector<int> left;
    // Connected only now, after the move from 222222 to 222223, so the leaving of 222222 is not in
    // the list.
    server.requested.connect(scope, [&](const Packet& packet) {
        if (const auto* leave = packet.as<Friend_Leave_Friend_Channel>()) left.push_back(leave->iRoomNum);
    });
    typeInto("view_face_room/edit_face_input", "111111");
    ASSERT_TRUE(advanceUntil([&] { return tiles() == std::vector{idOf(1)}; }));
    // A member is ticked from the start, with no tap on his tile.
    EXPECT_TRUE(addPage().faceRoom().isTicked(idOf(1)));
    friends()->showTab(FriendTab::MyFriends);
    advance(200ms);
    // The order matters: 222223 is left for 111111, and 111111 when the tab changes.
    EXPECT_THAT(left, ElementsAre(222223, 111111));
    tapWhenShown("view_title/btn_tj");
    advance(200ms);
    EXPECT_FALSE(addPage().faceRoomOpen()) << "coming back shows the search area";
    EXPECT_EQ(addPage().faceRoom().number(), std::nullopt);
}

} // namespace
} // namespace mj
