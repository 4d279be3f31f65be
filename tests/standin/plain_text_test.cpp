/*
 * Checks which texts count as plain, first on the function alone, over a table of samples, and
 * then through the server, where a nickname, a trumpet message, a red envelope, a friend's message
 * and table chat must each be turned down. The second part also looks at what a refusal must leave
 * untouched: the sender's trumpets and coins, and what the other player receives.
 */
#include "protocol/packets/friend_chat.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/table_talk.h"
#include "standin/plain_text.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

TEST(PlainText, RefusesWhatHidesMovesOrBreaksTextAndKeepsEmoji) {
    struct Case {
        const char* what;
        std::string text;
        bool plain;
        bool plainOnSeveralLines;
    };
    // The zero-width joiner, e2 80 8d, is accepted between emoji and refused between letters, so
    // its neighbours decide. A letter after an escape is written as \x62, since a hex escape takes
    // in every hex digit that follows and \x8db would be one number. The text with NUL gives its
    // length, 3, or it would end after the first letter.
    const Case cases[]{
        {"Chinese and Latin", "打牌 Li Lei 123！", true, true},
        {"emoji", "好牌\xf0\x9f\x80\x84\xf0\x9f\x98\x80", true, true},
        {"a family of emoji joined", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", true,
         true},
        {"a heart on fire", "\xe2\x9d\xa4\xef\xb8\x8f\xe2\x80\x8d\xf0\x9f\x94\xa5", true, true},
        {"empty", "", true, true},
        {"a line break", "第一行\n第二行", false, true},
        {"a carriage return and a tab", "甲\r\n乙\t丙", false, true},
        {"ESC", "\x1b[31m红色", false, false},
        {"NUL", std::string("a\0b", 3), false, false},
        {"DEL", "a\x7f", false, false},
        {"a C1 control", "a\xc2\x85", false, false},
        {"a byte-order mark", "\xef\xbb\xbf你好", false, false},
        {"a right-to-left override", "abc\xe2\x80\xae\x66\x65\x64", false, false},
        {"a left-to-right isolate", "\xe2\x81\xa6x\xe2\x81\xa9", false, false},
        {"a right-to-left mark", "a\xe2\x80\x8f", false, false},
        {"an Arabic letter mark", "a\xd8\x9c", false, false},
        {"a zero-width space", "李\xe2\x80\x8b雷", false, false},
        {"a zero-width joiner between letters", "a\xe2\x80\x8d\x62", false, false},
        {"a word joiner", "a\xe2\x81\xa0\x62", false, false},
        {"a line separator", "a\xe2\x80\xa8\x62", false, false},
        {"invalid UTF-8", "a\xff", false, false},
        {"an overlong slash", "\xc0\xaf", false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(isPlainText(each.text), each.plain) << each.what;
        EXPECT_EQ(isPlainText(each.text, Lines::Several), each.plainOnSeveralLines) << each.what;
    }
}

using PlayersText = StandinTest;

TEST_F(PlayersText, EveryFieldThatOthersReadRefusesTextThatIsNotPlain) {
    const std::string hidden = "好\xe2\x80\xae\xe7\x89\x8c";
    Peer other = signIn("other device");

    EXPECT_EQ(call("user", "updateinfo", Json::object({{"nick", "李\x1b[2J"}}))["msg"].asString(),
              "昵称中含有控制字符，请重新输入");
    EXPECT_NE(account().nick, "李\x1b[2J");

    // The count must still be 3 afterwards: a refused text costs no trumpet.
    account().trumpets = 3;
    const Json loud = call("market", "sendsouna", Json::object({{"param", Json::object({{"msg", hidden}})}}));
    EXPECT_EQ(loud["msg"].asString(), kNotPlainText);
    EXPECT_EQ(account().trumpets, 3);
    EXPECT_FALSE(other.has<GlobalNotice>());

    const Coins coins = account().money;
    EXPECT_EQ(call("redenvelope", "send", Json::object({{"money", 1'000}, {"num", 2}, {"msg", hidden}}))["msg"],
              Json(kNotPlainText));
    EXPECT_EQ(account().money, coins);

    account().friends.insert(other.id);
    me.send(Friend_Chat_A_Send_B{me.id, other.id, 1'750'000'000, "你好\n" + hidden});
    EXPECT_EQ(me.last<Friend_Chat_A_Send_B_Rep_A>().iStatus, -1);
    EXPECT_FALSE(other.has<Friend_Chat_A_Send_B_Rep_B>());

    join();
    other.send(QuickLoginRoomByIdReq{table().id()});
    other.send(SendChat{hidden});
    EXPECT_FALSE(me.has<UserChat>());
    // The same sender at the same table gets a plain line through, so the silence before was due
    // to the text.
    other.send(SendChat{"你好"});
    EXPECT_EQ(me.last<UserChat>().iChatInfo, "你好");
}

} // namespace
} // namespace mj::standin
