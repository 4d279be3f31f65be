// The mail box on the stand-in: letters from the house and coins from friends, each player's own, kept a week.
#include "protocol/packets/pushes.h"
#include "protocol/packets/web_tunnel.h"
#include "standin/social/friend_gifts.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

using namespace std::chrono_literals;

// Wraps a mail id in the nested form that view, award and del are called with here. The id stays
// Json, so it goes back just as getlist gave it.
Json byId(const Json& id) {
    return Json::object({{"param", Json::object({{"id", id}})}});
}

// Adds a second signed-in player to the fixture. The base class is constructed first, so its
// server is ready when the initializer of other signs in.
class MailBox : public StandinTest {
protected:
    Account& otherAccount() { return *server.accounts().find(other.id); }

    Peer other = signIn("other device");
};

TEST_F(MailBox, AnotherPlayersMailIsNotFoundWhateverTheRequestSays) {
    // A new account already holds one letter, so the first entry of each player's list is there to
    // be read.
    const Json theirs = [&] {
        other.forget();
        other.request("mail", "getlist");
        return other.last<PhpResponse>().data["data"][0]["id"];
    }();
    const Json mine = call("mail", "getlist")["data"][0]["id"];
    ASSERT_NE(theirs.asInt(), mine.asInt()) << "no two players' mail share an id";

    // The connection is the player: another's mail id is none of his, and a "mid" of another is refused outright.
    Json impersonating = byId(theirs);
    impersonating.set("mid", other.id.value);
    // Tries every way to touch the letter, del last, so the checks below would notice one that was
    // read, collected or removed.
    for (const char* method : {"view", "award", "del"}) {
        EXPECT_EQ(call("mail", method, byId(theirs))["msg"].asString(), "该信件已不存在") << method;
        EXPECT_EQ(call("mail", method, impersonating)["status"].asInt(), 0) << method;
    }
    EXPECT_EQ(otherAccount().mails.size(), 1u);
    EXPECT_FALSE(otherAccount().mails[0].isRead);
    EXPECT_FALSE(otherAccount().mails[0].isCollected);
    // The same kind of request works for my own letter, so the refusals above were not due to its
    // form.
    EXPECT_EQ(call("mail", "view", byId(mine))["data"]["id"].asInt(), mine.asInt());

    // Ids go on from where the saved mail stopped.
    Server later({.saved = Json::decode(server.save().encode())});
    const Mail* next = later.accounts().sendMail(*later.accounts().find(me.id), {.title = "再来一封"});
    ASSERT_NE(next, nullptr);
    // Ids are shared by all players, so the next one has to exceed the larger of the two and not
    // just my own.
    EXPECT_GT(next->id, std::max(theirs.asInt(), mine.asInt()));
}

TEST_F(MailBox, TheAnswerNamesTheCommandThatAsked) {
    me.forget();
    // Command and method differ on purpose: the answer must carry the command it was sent under,
    // not one derived from getlist.
    me.send(PhpRequest{WebCommand::MAIL_VIEW_PHP_REQUEST,
                       Json::object({{"m", "mail"}, {"p", "getlist"}, {"api", Json::object()}})});
    EXPECT_EQ(me.last<PhpResponse>().cmd, WebCommand::MAIL_VIEW_PHP_REQUEST);
}

TEST_F(MailBox, MailAndGiftsAreKeptSevenDays) {
    // Dated a day ahead, so after seven days and one second this letter is six days old, while the
    // welcome letter is past the limit.
    server.accounts().sendMail(account(), {.title = "六天后", .time = server.unixTime() + 86'400});
    account().friends.insert(other.id);
    otherAccount().friends.insert(me.id);
    other.request("friend", "gift_money", Json::object({{"fmid", me.id.value}}));
    ASSERT_EQ(account().gifts.size(), 1u);

    server.advance(std::chrono::hours(7 * 24) + 1s);
    const Json letters = call("mail", "getlist")["data"];
    ASSERT_EQ(letters.size(), 1u) << "the welcome letter went, the newer one stays";
    EXPECT_EQ(letters[0]["title"].asString(), "六天后");
    EXPECT_TRUE(call("friend", "gift_list")["data"]["list"].empty());
    // The gift is gone from the account itself and not just left out of the list.
    EXPECT_TRUE(account().gifts.empty());
}

TEST_F(MailBox, GiftsCollectedAreCountedAgainstTheDaysAllowance) {
    account().friends.insert(other.id);
    otherAccount().friends.insert(me.id);
    other.request("friend", "gift_money", Json::object({{"fmid", me.id.value}}));
    const Json list = call("friend", "gift_list")["data"];
    ASSERT_EQ(list["list"].size(), 1u);
    EXPECT_EQ(list["award_current"].asInt(), 0);
    const Json gift = list["list"][0];
    // A gift has no id of its own in this request: giver and sending time pick it out, so the time
    // must be the one that the list gave.
    const Json params = Json::object({{"mid", me.id.value}, {"fmid", other.id.value}, {"sendtime", gift["time"]}});
    const Json taken = call("friend", "award_gift", params);
    ASSERT_EQ(taken["status"].asInt(), 1);
    EXPECT_EQ(taken["data"]["award_current"].asInt(), 1);
    EXPECT_EQ(account().money, kStartingCoins + taken["data"]["money"].asInt());
    EXPECT_EQ(otherAccount().money, kStartingCoins) << "the coins come from the house, not from the giver";
}

TEST_F(MailBox, BotFriendsRememberAPlayerNowAndThenOnceADay) {
    std::vector<Account*> bots;
    for (const auto& [id, each] : server.accounts().all())
        if (each.isBot) bots.push_back(server.accounts().find(id));
    // Must come before the resize: growing a shorter vector would add null pointers, which the
    // next loop would dereference.
    ASSERT_GE(bots.size(), 8u);
    bots.resize(8);
    for (Account* bot : bots) {
        bot->friends.insert(me.id);
        account().friends.insert(bot->id);
    }
    // Signing in is what lets the bots give. It returns all gifts held and not just new ones, so
    // the same number twice means that nothing was added.
    const auto signInAgain = [&] {
        me = signIn("my device");
        return account().gifts.size();
    };
    const std::size_t first = signInAgain();
    EXPECT_GT(first, 0u);
    // Some of the eight bots give and some do not, hence the bounds on both sides.
    EXPECT_LT(first, bots.size());
    for (const FriendGift& gift : account().gifts) EXPECT_TRUE(server.accounts().find(gift.from)->isBot);
    EXPECT_EQ(signInAgain(), first) << "each bot thinks of the player once a day";
    server.advance(24h);
    // A day later the first gifts are still within their seven days, so new ones raise the total.
    EXPECT_GT(signInAgain(), first);
}

} // namespace
} // namespace mj::standin
