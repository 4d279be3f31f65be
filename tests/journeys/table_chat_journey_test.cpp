// The table's chat against the stand-in, with a second person at the table: what the player says reaches the others
// and his own history only by way of the table, and what the other person says reaches him.
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "protocol/packets/table_talk.h"
#include "screens/table/anim/chat_anim.h"
#include "screens/table/anim/face_anim.h"
#include "screens/table/operate_functions.h"
#include "screens/table/popups/room_chat_popu.h"
#include "standin/peer.h"
#include "standin/room/rooms.h"
#include "standin/room/table.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr std::string_view kPopup = "windowManager/RoomChat/roomChatPopu/img_bg/";

std::string at(std::string_view path) {
    return std::string(kPopup) + std::string(path);
}

class TableChatJourney : public TableJourney {
protected:
    /// A second person, who signs in on a connection of his own and takes a bot's seat at the player's table.
    standin::Peer& seatSecondPerson() {
        m_other = server.connect();
        standin::Account& guest = *server.accounts().addGuest("second-person");
        server.signIn(*m_other, guest);
        server.rooms().enterTable(*m_other, table().id());
        m_peer.emplace([this](const std::string& bytes) { server.receive(*m_other, bytes); },
                       [this] { return m_other->takeOutput(); });
        m_peer->id = guest.id;
        advance(500ms);
        return *m_peer;
    }

    RoomChatPopu& openChat() {
        tap("chat_btn1");
        advance(400ms);
        auto* popup =
            dynamic_cast<RoomChatPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::RoomChat));
        if (!popup) throw std::logic_error("the chat did not open");
        return *popup;
    }

    static bool chatOpen() { return WindowManager::getInstance().containsWindowByTag(WindowTag::RoomChat) != nullptr; }

    static std::vector<std::string> history() {
        std::vector<std::string> lines;
        for (const ChatRecord& record : G_RoomCfg->chatHistory.get())
            lines.push_back(record.nick + ":" + record.chatInfo);
        return lines;
    }

    int sent = 0;
    void countSends() {
        server.requested.connect(
            scope, [this](const Packet& packet) { sent += packet.as<SendChat>() || packet.as<SendFace>() ? 1 : 0; });
    }

private:
    std::shared_ptr<standin::Connection> m_other;
    std::optional<standin::Peer> m_peer;
};

TEST_F(TableChatJourney, APhraseALineAndAFaceGoRoundTheTableAndTheHistoryFillsFromTheEcho) {
    startGame();
    signIn();
    enterRoom(GameType::GBMJ);
    advance(1s);
    standin::Peer& other = seatSecondPerson();
    const std::string me = MyUserData->nick.get();
    const std::string phrase = chatPhrases().at(1);

    // A phrase goes at a tap and the popup closes at once.
    RoomChatPopu& chat = openChat();
    ASSERT_EQ(chat.phraseList().getChildren().size(), 8u);
    tap(*chat.phraseList().getChildren()[1]);
    EXPECT_FALSE(chatOpen());
    advance(500ms);
    EXPECT_EQ(history(), std::vector<std::string>{me + ":" + phrase});
    ASSERT_TRUE(other.has<UserChat>());
    EXPECT_EQ(other.last<UserChat>().iUserId, MyUserData->id.get());
    EXPECT_EQ(other.last<UserChat>().iChatInfo, phrase);
    EXPECT_FALSE(below<AnimChat>(*room()->getPlayer(SEAT_1)).empty()) << "the bubble at the player's own seat";

    // A typed line goes without its spaces.
    openChat();
    typeInto(at("input_bg/input_text"), "今晚 早点 散");
    tap(at("send_btn"));
    advance(500ms);
    ASSERT_EQ(history().size(), 2u);
    EXPECT_EQ(history().back(), me + ":今晚早点散");
    EXPECT_EQ(other.last<UserChat>().iChatInfo, "今晚早点散");

    // The first face fetches the faces' pack and sends nothing.
    openChat();
    other.forget();
    ASSERT_EQ(PhpManager::getInstance().faceCanUse, 0);
    tap(*below<Button>(find(at("face_bg/face_list")))[4]);
    ASSERT_TRUE(advanceUntil([] { return PhpManager::getInstance().faceCanUse == 1; }, 10s));
    EXPECT_FALSE(other.has<UserFace>());
    advance(500ms);

    // Then a face plays at the player's seat and goes to the other person; it is no line of the history.
    openChat();
    tap(*below<Button>(find(at("face_bg/face_list")))[4]);
    advance(300ms);
    ASSERT_TRUE(other.has<UserFace>());
    EXPECT_EQ(other.last<UserFace>().iFaceType, 5);
    EXPECT_EQ(below<AnimFace>(*room()->getPlayer(SEAT_1)).size(), 1u);
    EXPECT_EQ(history().size(), 2u);

    // What the other person says reaches the player, at the other person's seat.
    other.send(SendChat{"我来了"});
    advance(500ms);
    ASSERT_EQ(history().size(), 3u);
    EXPECT_EQ(history().back(), server.accounts().find(other.id)->nick + ":我来了");
    const auto seat = room()->_converUserToSeat(other.id);
    ASSERT_TRUE(seat);
    EXPECT_FALSE(below<AnimChat>(*room()->getPlayer(*seat)).empty());

    // The history lists the lines in order; deleting the middle one closes the gap and leaves the room's history.
    RoomChatPopu& again = openChat();
    tap(at("record_btn"));
    advance(200ms);
    ASSERT_EQ(again.recordRows(), 3u);
    const auto rows = again.recordList().getChildren();
    EXPECT_EQ(below<Text>(*rows[1]).front()->getText(), "[" + me + "]今晚早点散");
    const float third = rows[2]->getPos().y;
    tap(*below<Button>(*rows[1]).front());
    advance(500ms);
    EXPECT_EQ(again.recordRows(), 2u);
    EXPECT_LT(rows[2]->getPos().y, third);
    EXPECT_EQ(history(),
              (std::vector<std::string>{me + ":" + phrase, server.accounts().find(other.id)->nick + ":我来了"}));

    // A line that the table does not echo never enters the history.
    tap(at("close_btn"));
    advance(500ms);
    server.on<SendChat>([](standin::Connection&, standin::Account&, const SendChat&) {});
    tap(*openChat().phraseList().getChildren()[0]);
    advance(500ms);
    EXPECT_EQ(history().size(), 2u);
}

TEST_F(TableChatJourney, EmptyOrOverlongLinesAndAMissingFacePackSendNothing) {
    startGame();
    signIn();
    enterRoom(GameType::GBMJ);
    advance(1s);
    countSends();

    openChat();
    typeInto(at("input_bg/input_text"), "   ");
    tap(at("send_btn"));
    EXPECT_EQ(shownToast(), "输入内容为空");
    EXPECT_TRUE(chatOpen());

    typeInto(at("input_bg/input_text"), "a一二三四五六七八九十十一十二");
    EXPECT_EQ(shownToast(), "聊天内容不超过36个字符");
    EXPECT_EQ(find<Text>(at("input_bg/input_text")).getText(), "a一二三四五六七八九十十");
    tap(at("close_btn"));
    advance(500ms);

    // While the face pack is on its way a face only says so; without it, a face asks for it, and sends nothing
    // meanwhile.
    PhpManager::getInstance().faceCanUse = 2;
    openChat();
    tap(*below<Button>(find(at("face_bg/face_list")))[0]);
    EXPECT_EQ(shownToast(), "表情正在下载中，请稍后");
    EXPECT_EQ(PhpManager::getInstance().faceCanUse, 2);
    EXPECT_FALSE(chatOpen());
    advance(500ms);
    PhpManager::getInstance().faceCanUse = 0;
    openChat();
    tap(*below<Button>(find(at("face_bg/face_list")))[0]);
    EXPECT_EQ(PhpManager::getInstance().faceCanUse, 2);
    EXPECT_TRUE(advanceUntil([] { return PhpManager::getInstance().faceCanUse == 1; }, 10s));
    EXPECT_EQ(sent, 0);
}

TEST_F(TableChatJourney, TheDesktopKeySendsFaceTwelve) {
    startGame();
    signIn();
    enterRoom(GameType::GBMJ);
    advance(1s);
    std::optional<int> face;
    server.requested.connect(scope, [&face](const Packet& packet) {
        if (const auto* sent = packet.as<SendFace>()) face = sent->iFaceType;
    });
    display().push(KeyInput{Key::SendFace});
    advance(300ms);
    EXPECT_EQ(face, 12);
}

// The longest run of whole characters from the start that fits the limit; white space at the start is not counted.
TEST(RoomChatLine, IsCutToWholeCharactersWithinThirtySixBytes) {
    const std::string twelve = "一二三四五六七八九十百千";
    const struct {
        std::string typed;
        std::optional<std::string> cut;
    } cases[] = {
        {std::string(36, 'a'), std::nullopt},
        {std::string(37, 'a'), std::string(36, 'a')},
        {twelve, std::nullopt},
        {"a" + twelve, "a一二三四五六七八九十百"},
        {"\t" + twelve, std::nullopt},
    };
    for (const auto& each : cases) EXPECT_EQ(RoomChatPopu::cutLine(each.typed), each.cut) << each.typed;
}

} // namespace
} // namespace mj
