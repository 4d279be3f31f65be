// Friends between games on one stand-in: the lobby's friends button opens the friends screen, two friends chat
// through it, a long nickname ends within its place on the row and the card, a message to a friend who is away comes
// back refused, and a request that names another player is refused.
#include "app/requests/friend_requests.h"
#include "base/json_fields.h"
#include "model/player/user_data.h"
#include "model/social/friend_data.h"
#include "model/social/personal_chat_data.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_chat.h"
#include "screens/social/friends/friend_popu.h"
#include "screens/social/friends/my_friends_page.h"
#include "support/journey/game_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

class FriendsJourney : public GameTest {
protected:
    /// Two games, each signed in as a player of its own, who are friends on the stand-in.
    void startFriends() {
        ASSERT_NO_FATAL_FAILURE(startClients(2));
        befriend(idOf(0), idOf(1));
    }

    void befriend(UserId one, UserId other) {
        server.accounts().find(one)->friends.insert(other);
        server.accounts().find(other)->friends.insert(one);
    }

    static FriendPopu* popup() {
        return dynamic_cast<FriendPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::FriendPopu));
    }
    static MyFriendsPage& friendsPage() { return popup()->page<MyFriendsPage>(FriendTab::MyFriends); }

    /// Opens the screen with the lobby's button and waits for the rows.
    void openFriends(int client, std::size_t rows) {
        as(client, [&] {
            tapWhenShown("btn_friend");
            ASSERT_TRUE(advanceUntil([] { return popup() != nullptr; }));
            ASSERT_TRUE(advanceUntil([&] { return friendsPage().rowOrder().size() == rows; }));
        });
    }

    void chooseRow(int client, UserId id) {
        as(client, [&] {
            BaseLayer* row = friendsPage().rowOf(id);
            ASSERT_NE(row, nullptr);
            tap(row->find("btn_cell"));
        });
    }

    void say(int client, const std::string& text) {
        as(client, [&] {
            typeInto("view_chat/img_input_bg/edit_chat_input", text);
            tap("view_chat/btn_send_chat");
        });
    }

    std::vector<std::string> shownChat(int client) {
        return as(client, [] {
            std::vector<std::string> texts;
            for (const DrawingBase* cell : friendsPage().chat().cells())
                texts.push_back(PrivateChatPanel::cellText(*cell));
            return texts;
        });
    }

    bool markerShows(int client, UserId id) {
        return as(client, [&] { return friendsPage().rowOf(id)->find("image_chat_bubble").isShown(); });
    }

    /// The texts of the messages that the player's chat with `partner` holds.
    std::vector<std::string> storedMessages(int client, UserId partner) {
        return as(client, [&] {
            std::vector<std::string> texts;
            for (const PersonalChatNodeInfo& node : MyPersonalChatData->getChatNodeListById(partner)->getData())
                if (node.msgType == ChatNodeType::Message) texts.push_back(node.msgContent);
            return texts;
        });
    }
};

TEST_F(FriendsJourney, TwoFriendsChatThroughTheScreen) {
    ASSERT_NO_FATAL_FAILURE(startFriends());
    const UserId first = idOf(0);
    const UserId second = idOf(1);
    ASSERT_NO_FATAL_FAILURE(openFriends(0, 1));
    ASSERT_NO_FATAL_FAILURE(openFriends(1, 1));
    as(0, [] { EXPECT_EQ(find<Text>("img_list_bg/num_bg/num_text").getText(), "1/50"); });

    ASSERT_NO_FATAL_FAILURE(chooseRow(1, first));
    ASSERT_NO_FATAL_FAILURE(say(1, "  今晚来一局？  "));
    // Nothing shows before the server's answer; then the line shows, trimmed, after its time mark.
    EXPECT_TRUE(as(1, [] { return friendsPage().chat().cells().empty(); }));
    ASSERT_TRUE(advanceUntil([&] { return shownChat(1).size() == 2; }));
    EXPECT_EQ(shownChat(1).back(), "今晚来一局？");

    // The other side is not in that chat yet: its row shows the marker until it is chosen.
    ASSERT_TRUE(advanceUntil([&] { return markerShows(0, second); }));
    EXPECT_EQ(as(0, [] { return MyPersonalChatData->unreadCount.get(); }), 1);
    ASSERT_NO_FATAL_FAILURE(chooseRow(0, second));
    EXPECT_FALSE(markerShows(0, second));
    EXPECT_EQ(as(0, [] { return MyPersonalChatData->unreadCount.get(); }), 0);
    EXPECT_EQ(shownChat(0).back(), "今晚来一局？");

    ASSERT_NO_FATAL_FAILURE(say(0, "好，八点"));
    ASSERT_TRUE(advanceUntil([&] { return shownChat(1).back() == "好，八点"; }));
    EXPECT_EQ(shownChat(0).back(), "好，八点");
    // An open chat counts nothing as unread.
    EXPECT_FALSE(markerShows(1, first));
    EXPECT_EQ(as(1, [] { return MyPersonalChatData->unreadCount.get(); }), 0);
}

TEST_F(FriendsJourney, AFriendsNickOfWideLettersEndsBeforeTheGiftButtonAndTheSexMark) {
    ASSERT_NO_FATAL_FAILURE(startFriends());
    const UserId second = idOf(1);
    server.accounts().find(second)->nick = std::string(20, 'W');
    ASSERT_NO_FATAL_FAILURE(openFriends(0, 1));
    as(0, [&] {
        BaseLayer& row = *friendsPage().rowOf(second);
        const Rect nick = screenRectOf(row.find("nick_text"));
        EXPECT_TRUE(row.find<Text>("nick_text").getText().starts_with("WWW"));
        EXPECT_LE(nick.x + nick.width, screenRectOf(row.find("send_btn")).x);

        tap(row.find("btn_portrait_bg"));
        ASSERT_TRUE(
            advanceUntil([] { return WindowManager::getInstance().containsWindowByTag(WindowTag::RankUserPopu); }));
        advance(1s);
        const Rect cardNick = screenRectOf(find("rankUserPopu/img_bg/text_nick"));
        EXPECT_TRUE(find<Text>("rankUserPopu/img_bg/text_nick").getText().starts_with("WWW"));
        EXPECT_LE(cardNick.x + cardNick.width, screenRectOf(find("rankUserPopu/img_bg/img_sex")).x);
    });
}

TEST_F(FriendsJourney, AMessageToAFriendWhoIsAwayIsRefusedWithItsLine) {
    ASSERT_NO_FATAL_FAILURE(startFriends());
    // A player who has an account but is not signed in.
    standin::Account& away = *server.accounts().addGuest("device-of-someone-away");
    away.nick = "不在家";
    befriend(idOf(0), away.id);
    ASSERT_NO_FATAL_FAILURE(openFriends(0, 2));
    // The friend who is there comes first; the one away is grey.
    as(0, [&] {
        EXPECT_THAT(friendsPage().rowOrder(), ElementsAre(idOf(1), away.id));
        EXPECT_FALSE(MyFriendData->getFriendById(away.id)->isOnline.get());
    });

    ASSERT_NO_FATAL_FAILURE(chooseRow(0, away.id));
    ASSERT_NO_FATAL_FAILURE(say(0, "在吗"));
    ASSERT_TRUE(advanceUntil([&] { return shownChat(0).size() == 2; }));
    EXPECT_EQ(shownChat(0).back(), "对方不在线，无法接受您的消息");
    EXPECT_THAT(storedMessages(0, away.id), ElementsAre("在吗"));
}

TEST_F(FriendsJourney, AFriendDeletedAndAddedAgainAfterAGiftShowsTheGiftSentThatDay) {
    ASSERT_NO_FATAL_FAILURE(startFriends());
    const UserId second = idOf(1);
    ASSERT_NO_FATAL_FAILURE(openFriends(0, 1));
    const auto giftButton = [&] { return &friendsPage().rowOf(second)->find<Button>("send_btn"); };
    as(0, [&] {
        tap(*giftButton());
        ASSERT_TRUE(advanceUntil([&] { return !giftButton()->getEnable(); }));
        EXPECT_EQ(shownToast(), "赠送成功");

        const std::string info = toJson(MyFriendData->getFriendById(second)->packFriendInfo()).encode();
        ASSERT_TRUE(globalRequestDelFriend(second, info));
        ASSERT_TRUE(advanceUntil([&] { return MyFriendData->getFriendById(second) == nullptr; }));
        ASSERT_TRUE(globalRequestAddFriend(second, info));
    });
    as(1, [&] {
        ASSERT_TRUE(advanceUntil([] { return isShown("messageBox/right_btn"); }));
        tap("messageBox/right_btn");
    });
    as(0, [&] {
        ASSERT_TRUE(advanceUntil([&] { return friendsPage().rowOf(second) != nullptr; }));
        advance(1s);
        // The stand-in still counts today's gift: the row says so, and its button takes no tap.
        EXPECT_EQ(MyFriendData->getFriendById(second)->giftStatus.get(), GiftStatus::Sent);
        EXPECT_FALSE(giftButton()->getEnable());
    });
    EXPECT_EQ(server.accounts().find(second)->gifts.size(), 1U);
}

TEST_F(FriendsJourney, ARequestThatNamesAnotherPlayerIsRefused) {
    ASSERT_NO_FATAL_FAILURE(startFriends());
    const UserId first = idOf(0);
    const UserId second = idOf(1);
    // A friend of the first player only.
    standin::Account& other = *server.accounts().addGuest("device-of-a-third");
    befriend(first, other.id);
    ASSERT_NO_FATAL_FAILURE(openFriends(0, 2));

    // The second game writes a message as if the third player sent it: the server refuses it, and the first player
    // hears nothing.
    as(1, [&] {
        GameSocketMgr->sendMsg(Friend_Chat_A_Send_B{
            .iSenderId = other.id, .iReceiverId = first, .iMsgTime = 1, .iMsgContent = "我是别人"});
    });
    ASSERT_TRUE(advanceUntil(
        [&] { return as(1, [&] { return MyPersonalChatData->getChatNodeListById(first)->count() == 2; }); }));
    EXPECT_EQ(as(1, [&] { return MyPersonalChatData->getChatNodeListById(first)->getData().back().status; }),
              ChatDelivery::Failed);
    advance(1s);
    EXPECT_THAT(storedMessages(0, second), ElementsAre());
    EXPECT_THAT(storedMessages(0, other.id), ElementsAre());

    // Nor does it get the first player's friends by naming him.
    as(1, [&] {
        MyFriendData->init.set(false);
        GameSocketMgr->sendMsg(WebCommand::GET_FRIEND_LSIT_PHP_REQUEST,
                               Json::object({{"param", Json::object({{"mid", first.value}})}}));
        ASSERT_TRUE(advanceUntil([] { return !shownToast().empty(); }));
        EXPECT_EQ(shownToast(), "账号信息不符，请重新登录");
        advance(1s);
        EXPECT_FALSE(MyFriendData->init.get());
        EXPECT_EQ(MyFriendData->getFriendById(other.id), nullptr);
    });
}

} // namespace
} // namespace mj
