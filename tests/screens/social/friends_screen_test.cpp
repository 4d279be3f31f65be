// The friends screen in the signed-in game, on models filled by hand once its own requests have been answered: the
// rows' order as friends come, go and write, the count, gifts, the requests' answers, the tabs, and the private chat's
// field, bubbles, time marks and partner.
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/social/friend_data.h"
#include "model/social/personal_chat_data.h"
#include "protocol/packets/friend_chat.h"
#include "protocol/packets/friend_requests.h"
#include "protocol/packets/web_tunnel.h"
#include "screens/social/friends/friend_popu.h"
#include "screens/social/friends/my_friends_page.h"
#include "support/journey/game_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Signs in, closes the lobby's popups and then records what the client sends. The friend and chat
// models are global, so the conversations are cleared here and open() replaces the friends; a test
// that fills a model by hand must do so after that.
class FriendsScreen : public GameTest {
protected:
    FriendsScreen() {
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
        // Connected after the login, so the requests of signing in are not recorded. A web request
        // is noted as method and procedure, as in "friend#gift_money"; friend answers and chat
        // lines travel as packets of their own types.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (const auto* request = packet.as<PhpRequest>())
                methods.push_back(request->envelope["m"].asString() + "#" + request->envelope["p"].asString());
            if (const auto* answer = packet.as<Friend_A_Add_B_B_Req>()) answers.push_back(*answer);
            if (const auto* chat = packet.as<Friend_Chat_A_Send_B>()) chats.push_back(chat->iMsgContent);
        });
        MyPersonalChatData->clear();
    }

    /// Opens the screen and, once the stand-in has answered for its lists, gives it these friends, online but for
    /// those in `away`, and no requests.
    FriendPopu& open(const std::vector<std::pair<int, Coins>>& friends, std::set<int> away = {}) {
        auto& popup =
            dynamic_cast<FriendPopu&>(*WindowManager::getInstance().open<FriendDoor>({}, WindowStyle::NORMAL));
        // An answer to the window's own request that came after the list was filled could replace
        // these friends, so the list is touched only when `init` is set and half a second has
        // passed.
        EXPECT_TRUE(advanceUntil([] { return MyFriendData->init.get(); }));
        advance(500ms);
        FriendData& list = *MyFriendData;
        list.clear();
        for (const auto& [id, money] : friends) {
            auto record = std::make_shared<Friend>();
            record->id = UserId{id};
            record->nick.set("麻友" + std::to_string(id));
            record->money.set(money);
            list.add(record, false);
        }
        // Friends in `away` are in the list but not in this set, so open(friends, {4}) starts with
        // friend 4 offline.
        std::set<UserId> online;
        for (const auto& [id, money] : friends)
            if (!away.contains(id)) online.insert(UserId{id});
        list.updateOnlineFriends(online);
        // Raised last, when the friends and their online states are both in place, so that the
        // page follows the finished list.
        list.changed.set(true);
        return popup;
    }

    static MyFriendsPage& page() {
        // Needs the friends window to be open: the cast gives null without it, and the next step
        // dereferences the result. The page is looked up on each call, so it is right even after
        // the window was closed and opened again.
        auto* popup =
            dynamic_cast<FriendPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::FriendPopu));
        return popup->page<MyFriendsPage>(FriendTab::MyFriends);
    }

    static std::vector<int> order() {
        std::vector<int> ids;
        for (const UserId id : page().rowOrder()) ids.push_back(id.value);
        return ids;
    }

    /// The rows stand where their order puts them.
    static void expectPlaced() {
        // Compares the rows' real positions with the reported order, which could change without
        // the rows moving. Rows are 120 apart, so the fourth stands at 360.
        const std::vector<UserId> rows = page().rowOrder();
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(page().rowOf(rows[i])->getPos().y, 120.0F * static_cast<float>(i)) << "row " << i;
    }

    static bool marked(int id) { return page().rowOf(UserId{id})->find("image_chat_bubble").isShown(); }

    static void hear(int from, std::string text, Timestamp time = 1'000) {
        // Goes straight into the model as a message to the player, with no packet sent. Messages
        // heard without a time share the same one, so no time mark comes between them.
        MyPersonalChatData->add({.senderId = UserId{from},
                                 .receiverId = MyUserData->id.get(),
                                 .msgContent = std::move(text),
                                 .msgTime = time});
    }

    // Taps the row as a player would, which makes that friend the chat's partner.
    void choose(int id) { tap(page().rowOf(UserId{id})->find("btn_cell")); }

    static std::vector<std::string> shown() {
        std::vector<std::string> texts;
        // Time marks are cells as well, so they count in the size; the tests match them with a
        // wildcard.
        for (const DrawingBase* cell : page().chat().cells()) texts.push_back(PrivateChatPanel::cellText(*cell));
        return texts;
    }

    /// The rows of the requests' list, which the page puts into its holder.
    static std::vector<DrawingBase*> requestRows() {
        // Found anew on each call, because answering a request takes its row out of the list.
        return dynamic_cast<ScrollView&>(*find("view_sq/sv_sq").getChildren().front()).getChildren();
    }

    static EditText& field() { return find<EditText>("view_chat/img_input_bg/edit_chat_input"); }

    std::vector<std::string> methods;
    std::vector<Friend_A_Add_B_B_Req> answers;
    std::vector<std::string> chats;
};

TEST_F(FriendsScreen, RowsGoOnlineFirstAndMoveInPlaceAsFriendsComeGoAndWrite) {
    open({{1, 500}, {2, 300}, {3, 100}, {4, 50}}, {4});
    EXPECT_THAT(order(), ElementsAre(1, 2, 3, 4));
    // The count includes friend 4, who is offline. 50 is the limit shown before a test sets
    // another.
    EXPECT_EQ(find<Text>("img_list_bg/num_bg/num_text").getText(), "4/50");
    EXPECT_FALSE(isShown("img_list_bg/no_friend_tip"));

    // Every row above goes before the friend who comes: it stays.
    MyFriendData->friendLogin(UserId{4});
    EXPECT_THAT(order(), ElementsAre(1, 2, 3, 4));
    // No row below goes after the friend who leaves: the row goes to the end.
    MyFriendData->friendLogout(UserId{1});
    EXPECT_THAT(order(), ElementsAre(2, 3, 4, 1));
    // And back above those with fewer coins.
    MyFriendData->friendLogin(UserId{1});
    EXPECT_THAT(order(), ElementsAre(1, 2, 3, 4));
    // The order has changed several times by now, so the rows must also have been moved to match
    // it.
    expectPlaced();

    // A message from anyone but the partner takes the row to the top with its marker.
    hear(3, "在吗");
    // A message outranks coins: friend 3 with 100 goes above friend 1 with 500.
    EXPECT_THAT(order(), ElementsAre(3, 1, 2, 4));
    EXPECT_TRUE(marked(3));
    choose(3);
    EXPECT_FALSE(marked(3));
    hear(4, "来了");
    EXPECT_THAT(order(), ElementsAre(4, 3, 1, 2));
    // The partner's message moves the row up without marking it.
    hear(3, "走起");
    EXPECT_THAT(order(), ElementsAre(3, 4, 1, 2));
    EXPECT_FALSE(marked(3));
    EXPECT_TRUE(marked(4));
    expectPlaced();
    // Only friend 4's message is left unread. The first from friend 3 was read when his row was
    // chosen, and the second came while he was the partner.
    EXPECT_EQ(MyPersonalChatData->unreadCount.get(), 1);
    // A row tapped again, being the partner already, still clears its marker.
    MyPersonalChatData->getChatNodeListById(UserId{3})->unreadCount.set(2);
    choose(3);
    EXPECT_FALSE(marked(3));
}

TEST_F(FriendsScreen, NoFriendsShowTheTipAndTheServersLimit) {
    open({});
    EXPECT_TRUE(isShown("img_list_bg/no_friend_tip"));
    EXPECT_EQ(find<Text>("img_list_bg/num_bg/num_text").getText(), "0/50");
    // The limit is a plain field that tells nobody of its change, so `changed` has to be raised
    // for the text to follow.
    MyFriendData->maxCount = 80;
    MyFriendData->changed.set(true);
    EXPECT_EQ(find<Text>("img_list_bg/num_bg/num_text").getText(), "0/80");
}

TEST_F(FriendsScreen, AGiftGoesOnlyWhileItCanAndTheRowFollowsItsStatus) {
    open({{1, 500}, {2, 300}});
    // The same button is held through the whole test, so each new status must show on the existing
    // row.
    auto& gift = page().rowOf(UserId{1})->find<Button>("send_btn");
    MyFriendData->getFriendById(UserId{1})->giftStatus.set(GiftStatus::Unknown);
    EXPECT_FALSE(gift.getEnable());
    MyFriendData->getFriendById(UserId{1})->giftStatus.set(GiftStatus::CanSend);
    EXPECT_TRUE(gift.getEnable());
    EXPECT_EQ(gift.getFile(), "friend/send.png");
    // Drops the requests made while the window opened, so that the list compared below holds the
    // gift alone.
    methods.clear();
    tap(gift);
    ASSERT_TRUE(advanceUntil([this] { return !methods.empty(); }));
    EXPECT_THAT(methods, ElementsAre("friend#gift_money"));
    // The stand-in knows no such friend; a refusal keeps the button as it was.
    advance(1s);
    // The status is still CanSend after the refusal, so the player can try again.
    EXPECT_TRUE(gift.getEnable());
    MyFriendData->getFriendById(UserId{1})->giftStatus.set(GiftStatus::Sent);
    EXPECT_FALSE(gift.getEnable());
    EXPECT_EQ(gift.getFile(), "friend/sended.png");
}

TEST_F(FriendsScreen, ARequestsRowGoesAtOnceAndItsAnswerNamesTheAsker) {
    FriendPopu& popup = open({});
    popup.showTab(FriendTab::Requests);
    // The page's own request must be answered before askers are added, or the answer could come in
    // over them.
    ASSERT_TRUE(advanceUntil([] { return MyFriendAddData->init.get(); }));
    EXPECT_TRUE(isShown("view_sq/no_shenqing_tip"));
    EXPECT_FALSE(isShown("img_inner_bg/view_hy"));
    // The chosen tab is told by its text colour and by the picture ending in 2; the other tab
    // keeps the one ending in 1.
    EXPECT_EQ(find<Text>("view_title/btn_sq/text_sq").getTextColor(), (Color{255, 235, 85}));
    EXPECT_EQ(find<Button>("view_title/btn_sq").getFile(), "common/scenc_title_right_bg2.png");
    EXPECT_EQ(find<Button>("view_title/btn_hy").getFile(), "common/scenc_title_left_bg1.png");

    for (const int id : {21, 22}) {
        auto asker = std::make_shared<Friend>();
        asker->id = UserId{id};
        asker->nick.set("申请人" + std::to_string(id));
        asker->playstr.set("3胜0平1负");
        MyFriendAddData->add(asker);
    }
    EXPECT_FALSE(isShown("view_sq/no_shenqing_tip"));
    tap(requestRows().front()->find("add_btn"));
    // The row is gone without a wait for the server. That leaves asker 22 in front, so the next
    // tap refuses him.
    EXPECT_EQ(requestRows().size(), 1u);
    tap(requestRows().front()->find("recject_btn"));
    EXPECT_TRUE(isShown("view_sq/no_shenqing_tip"));
    ASSERT_TRUE(advanceUntil([this] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0].iFromId, UserId{21});
    // Status 0 accepts and -1 refuses. The answers are compared in the order of the taps.
    EXPECT_EQ(answers[0].iStatus, 0);
    EXPECT_EQ(answers[1].iFromId, UserId{22});
    EXPECT_EQ(answers[1].iStatus, -1);
    // The answer carries a JSON text with the asker's name and record, taken from the request he
    // made.
    EXPECT_EQ(Json::decode(answers[0].iFromStr)["nickName"].asString(), "申请人21");
    EXPECT_EQ(Json::decode(answers[0].iFromStr)["playstr"].asString(), "3胜0平1负");
}

TEST_F(FriendsScreen, TheRestingHostessIsTheLastRuleSetsAndFacesTheList) {
    // Two types can share a picture and still differ in the turn, as CSMJ and SCXLMJ do, so both
    // are checked. The value 99 matches none of the other rows and stands for a type without a
    // hostess of its own.
    const struct {
        GameType last;
        const char* picture;
        bool turned;
    } cases[] = {
        {GameType::CSMJ, "new_guide/cs_girl.png", false},           {GameType::SCXLMJ, "new_guide/cs_girl.png", true},
        {GameType::SCXZMJ, "new_guide/wh_girl.png", false},         {GameType::GDMJ, "new_guide/gd_girl.png", true},
        {static_cast<GameType>(99), "new_guide/gb_girl.png", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picture);
        // Set before the window opens, and the window is closed after each round, so every case
        // builds its hostess from its own type.
        GameConfig::getInstance().setLastType(each.last);
        open({{1, 500}});
        const auto& girl = find<Image>("view_no_chat/image_girl");
        EXPECT_EQ(girl.getFile(), each.picture);
        // get_if() gives null when the picture has some other effect or none, and that counts as
        // not turned.
        const auto* mirror = std::get_if<MirrorEffect>(&girl.effect());
        EXPECT_EQ(mirror && mirror->horizontal, each.turned);
        WindowManager::getInstance().closeWindowByTag(WindowTag::FriendPopu);
        advance(500ms);
    }
}

TEST_F(FriendsScreen, TheFieldKeepsThirtyCharactersAndSendsOnlyWhatIsNotBlank) {
    open({{1, 500}});
    EXPECT_TRUE(isShown("view_no_chat/image_girl"));
    choose(1);
    EXPECT_TRUE(isShown("view_chat/sv_chat_content"));
    EXPECT_FALSE(isShown("view_chat/img_input_bg/btn_chat_clear"));

    typeInto("view_chat/img_input_bg/edit_chat_input", std::string(31, 'a'));
    EXPECT_EQ(shownToast(), "最多输入30个汉字或字符");
    // The thirty-first character is cut off; the thirty before it stay in the field.
    EXPECT_EQ(field().shownText(), std::string(30, 'a'));
    EXPECT_TRUE(isShown("view_chat/img_input_bg/btn_chat_clear"));
    tap("view_chat/img_input_bg/btn_chat_clear");
    // An empty field shows its hint, so shownText() gives the hint here and not an empty string.
    EXPECT_EQ(field().shownText(), "点这里输入");
    EXPECT_FALSE(isShown("view_chat/img_input_bg/btn_chat_clear"));

    typeInto("view_chat/img_input_bg/edit_chat_input", "   ");
    tap("view_chat/btn_send_chat");
    typeInto("view_chat/img_input_bg/edit_chat_input", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
    // The limit counts characters, not bytes: thirty Chinese characters take 3 bytes each in
    // UTF-8, 90 in all, and pass uncut.
    EXPECT_EQ(field().shownText().size(), 90u);
    tap("view_chat/btn_send_chat");
    advance(500ms);
    // The three spaces were sent first, so a list with this single line also proves that the blank
    // one never left.
    EXPECT_THAT(chats, ElementsAre("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"));
    EXPECT_EQ(field().shownText(), "点这里输入");
    // The stand-in refuses a message to someone who is no friend of his: the line says so, and the text does not show.
    ASSERT_TRUE(advanceUntil([] { return shown().size() == 2; }));
    EXPECT_EQ(shown().back(), "发送失败");
}

TEST_F(FriendsScreen, AMessageKeepsTheSpacesBetweenItsWordsAndLosesThoseAtItsEnds) {
    struct Case {
        std::string typed;
        std::string sent;
    };
    // Both ends lose tabs as well as spaces, while the space inside stays: "\t好 的 \t" goes out as
    // "好 的".
    const Case cases[] = {
        {"hi A, fancy a game?", "hi A, fancy a game?"},
        {"  今晚 八点  ", "今晚 八点"},
        {"\t好 的 \t", "好 的"},
    };
    open({{1, 500}});
    choose(1);
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison sees just the line sent in this round.
        chats.clear();
        typeInto("view_chat/img_input_bg/edit_chat_input", c.typed);
        tap("view_chat/btn_send_chat");
        advance(200ms);
        EXPECT_THAT(chats, ElementsAre(c.sent)) << c.typed;
    }
}

TEST_F(FriendsScreen, TheChatFollowsOnlyItsPartnerAndDropsItsOldestWithTheirMarks) {
    open({{1, 500}, {2, 300}});
    // The remark takes the place of the nickname in the chat's title; friend 2 has none and shows
    // his nickname.
    MyFriendData->getFriendById(UserId{1})->remark.set("老同学");
    hear(1, "第1句", 600);
    hear(1, "第2句", 779); // within 180 s of the start of the last minute: no mark
    hear(1, "第3句", 900); // 180 s after the start of 779's minute: a mark
    choose(1);
    EXPECT_EQ(find<Text>("view_chat/text_chat_with").getText(), "老同学");
    // The second message comes 179 s after 600 and gets no mark. Its minute starts at 720, so the
    // third, at 900, is exactly 180 s later and gets one. Three messages and two marks make five
    // cells.
    EXPECT_THAT(shown(), ElementsAre(testing::_, "第1句", "第2句", testing::_, "第3句"));

    // Another friend's message stays out of this chat; going there and back draws each from what is kept.
    hear(2, "别处的话");
    EXPECT_EQ(shown().size(), 5u);
    choose(2);
    EXPECT_EQ(find<Text>("view_chat/text_chat_with").getText(), "麻友2");
    EXPECT_THAT(shown(), ElementsAre(testing::_, "别处的话"));
    // Friend 1 is no longer the partner, so his new remark must not reach the title that now
    // belongs to friend 2.
    MyFriendData->getFriendById(UserId{1})->remark.set("不再跟着");
    EXPECT_EQ(find<Text>("view_chat/text_chat_with").getText(), "麻友2");
    // Kept in the conversation though not drawn now. When friend 1 is chosen again it appears
    // without a mark, only 10 s after the third.
    hear(1, "第4句", 910);
    EXPECT_EQ(shown().size(), 2u);
    choose(1);
    EXPECT_THAT(shown(), ElementsAre(testing::_, "第1句", "第2句", testing::_, "第3句", "第4句"));

    // The thirty-first message takes the first, with the mark before it, from the top; the rest move up.
    for (int i = 5; i <= 31; ++i) hear(1, "第" + std::to_string(i) + "句", 910);
    const std::vector<std::string> texts = shown();
    // Thirty messages and one mark: 31 messages with two marks would be 33 cells, and the first
    // message leaves together with its mark.
    ASSERT_EQ(texts.size(), 31u);
    EXPECT_EQ(texts.front(), "第2句");
    EXPECT_EQ(texts.back(), "第31句");
    const auto& cells = page().chat().cells();
    // The rest must close the gap: the first cell is back at 0 and each next one begins where the
    // one before it ends.
    EXPECT_EQ(cells.front()->getPos().y, 0.0F);
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->getPos().y, cells[i - 1]->getPos().y + cells[i - 1]->getSize().height) << i;
}

TEST_F(FriendsScreen, AChatThatHasGoneKeepsNeitherItsPartnerNorTheConversation) {
    open({{1, 500}});
    hear(1, "在吗");
    choose(1);
    ASSERT_EQ(find<Text>("view_chat/text_chat_with").getText(), "麻友1");
    // Weak pointers let the test watch both objects without keeping them alive itself.
    const std::weak_ptr<Friend> partner = MyFriendData->getFriendById(UserId{1});
    const std::weak_ptr<PersonalChatNodeList> chat = MyPersonalChatData->getChatNodeListById(UserId{1});
    WindowManager::getInstance().closeWindowByTag(WindowTag::FriendPopu);
    // Gives the window time to go before the models are cleared. After that an object still alive
    // must have another owner, such as a callback that holds it.
    advance(500ms);
    MyFriendData->clear();
    MyPersonalChatData->clear();
    EXPECT_TRUE(partner.expired()) << "the friend is kept by a callback of his own";
    EXPECT_TRUE(chat.expired()) << "the conversation is kept by a callback of its own";
}

TEST_F(FriendsScreen, AReceivedTextStaysWithinItsCell) {
    open({{1, 500}});
    choose(1);
    const std::string shortText = "一行";
    std::string longText;
    for (int i = 0; i < 300; ++i) longText += "长";
    hear(1, shortText);
    hear(1, longText);
    // A reference to the panel's own list, so it grows when a message is added further down.
    const auto& cells = page().chat().cells();
    // One time mark and two messages: both have the same time, so the second brings no mark.
    ASSERT_EQ(cells.size(), 3u);
    for (const DrawingBase* cell : {cells[1], cells[2]}) {
        // The cell keeps its height of 100 however long the text is, so the bubble must fit inside
        // it from top to bottom.
        EXPECT_EQ(cell->getSize().height, 100.0F);
        const auto& bubble = cell->find<Image>("image_chat_bg");
        EXPECT_LE(bubble.getPos().y + bubble.getSize().height, 100.0F);
        EXPECT_GE(bubble.getPos().y, 0.0F);
    }
    EXPECT_EQ(PrivateChatPanel::cellText(*cells[1]), shortText);
    EXPECT_TRUE(cells[1]->find("image_chat_bg/text_chat_content").isShown());
    const std::string cut = PrivateChatPanel::cellText(*cells[2]);
    // The long text is 900 bytes and is cut to what the cell holds, ending in an ellipsis. A cut
    // text shows in tv_chat_content, an uncut one in text_chat_content.
    EXPECT_LT(cut.size(), longText.size());
    EXPECT_TRUE(cut.ends_with("…"));
    EXPECT_TRUE(cells[2]->find("image_chat_bg/tv_chat_content").isShown());
    EXPECT_EQ(cells[2]->find("image_chat_bg").getSize().width, private_chat::kRowWidth + 55);
    // A stranger's message has no bubble, there being no friend to show.
    MyPersonalChatData->add(
        {.senderId = MyUserData->id.get(), .receiverId = UserId{1}, .msgContent = "我的", .msgTime = 1'000});
    // The player's own message has the same time as the others, so it adds one cell and no mark.
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_TRUE(cells[3]->find("image_chat_bg").getPos().x > 110.0F) << "the player's own stands at the right";
}

TEST(ChatBubbles, TheBubbleFitsItsTextAndTheCellHoldsTwoLines) {
    using private_chat::bubbleSize;
    using private_chat::kRowWidth;
    // One row makes the bubble as wide as its text plus 55, so 10 gives 65. Two rows take the full
    // row width plus 55, even for a text only 80 wide.
    struct Case {
        float width;
        int rows;
        float line;
        float bubbleWidth;
        float bubbleHeight;
    };
    for (const Case& each :
         {Case{10, 1, 20, 65, 54}, Case{10, 1, 30, 65, 59}, Case{kRowWidth, 1, 30, kRowWidth + 55, 59},
          Case{kRowWidth + 1, 2, 30, kRowWidth + 55, 94}, Case{80, 2, 30, kRowWidth + 55, 94}}) {
        const auto size = bubbleSize(each.width, each.rows, each.line);
        EXPECT_EQ(size.width, each.bubbleWidth) << each.width;
        EXPECT_EQ(size.height, each.bubbleHeight) << each.width;
    }
    // Two lines of 30 fit into 95 but not into 80. Room for less than one line, as with 20, still
    // gives one, so a text never disappears altogether.
    EXPECT_EQ(private_chat::rowsInCell(30, 95), 2);
    EXPECT_EQ(private_chat::rowsInCell(30, 80), 1);
    EXPECT_EQ(private_chat::rowsInCell(30, 20), 1);
}

} // namespace
} // namespace mj
