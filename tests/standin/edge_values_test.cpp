// Play goes on where every stored number of the players and the bots is as far as reading it back allows: what play
// adds stops at the end instead of wrapping around.
#include "standin/standin_test.h"

#include <limits>

namespace mj::standin {
namespace {

constexpr int kMostCount = std::numeric_limits<int>::max();
constexpr Coins kMostCoins = std::numeric_limits<Coins>::max();

/// A saved world whose accounts, the bots and a guest of "my device", are all at the edges.
ServerOptions atTheEdges() {
    Server made(ServerOptions{});
    made.accounts().addGuest("my device");
    std::vector<UserId> ids;
    for (const auto& [id, account] : made.accounts().all()) ids.push_back(id);
    for (const UserId id : ids) putAtTheEdges(*made.accounts().find(id), made.today(), made.unixTime());
    // Reading the save back also holds every edge to be within what is read.
    return {.saved = Json::decode(made.save().encode())};
}

class EdgeValues : public StandinTest {
protected:
    EdgeValues() : StandinTest(atTheEdges()) {}
};

TEST_F(EdgeValues, HandsAndRewardsAtTheEdgesStopThere) {
    ASSERT_EQ(account().money, kMostCoinsCarried);
    // A full purse wins, then loses, and then the hands fall as they will.
    join();
    deal({.mine = "34m 123s 456s 789s 11z", .myDraws = "5m"});
    ASSERT_TRUE(next<OwnGrabCardBd>().iOpValue & kOpeZiMo);
    operate(kOpeZiMo, "5m");
    ASSERT_TRUE(me.has<StopRoundBd>());
    const PlayerResult won = me.last<StopRoundBd>().iResult.iPlayerResult.at(me.id);
    EXPECT_GT(won.iTurnMoney, 0);
    EXPECT_EQ(account().money, kMostCoinsCarried);
    EXPECT_EQ(won.iMoney, account().money.get());
    deal({.right = "19m 19p 19s 1234567z", .botDraws = "1m", .claims = {{SEAT_2, kOpeZiMo}}, .banker = SEAT_2});
    EXPECT_LT(next<StopRoundBd>().iResult.iPlayerResult.at(me.id).iTurnMoney, 0);
    for (int hand = 0; hand < 3; ++hand) playOut();
    for (const Seat& seat : table().seats()) {
        const Account& each = *seat.account;
        EXPECT_GE(each.money, 0) << each.nick;
        EXPECT_EQ(each.handsPlayed(), kMostCount) << each.nick;
        EXPECT_EQ(std::min({each.wins.get(), each.losses, each.draws}), kMostCount) << each.nick;
    }
    EXPECT_EQ(account().level, kHighestLevel);
    EXPECT_EQ(account().exp, kMostCount);
    EXPECT_GE(account().wonToday, 0);
    EXPECT_EQ(account().bestRecords.at(static_cast<int>(GameType::GBMJ)).hands, kMostCount);
    const Json profile = call("user", "getinfo")["data"];
    EXPECT_EQ(profile["level"].asInt(), kHighestLevel);
    EXPECT_GE(profile["exp_cur"].asInt(), 0);

    // The rewards that add to full purses and counts, after a trumpet bought with some of the coins.
    EXPECT_EQ(
        call("market", "change", Json::object({{"param", Json::object({{"cid", 22}, {"num", 1}})}}))["status"].asInt(),
        1);
    EXPECT_EQ(call("sign", "getaward")["status"].asInt(), 1);
    EXPECT_EQ(account().signStreak, kMostCount);
    EXPECT_EQ(call("mail", "award", Json::object({{"param", Json::object({{"id", kMostCount}})}}))["status"].asInt(),
              1);
    const FriendGift& gift = account().gifts.front();
    EXPECT_EQ(call("friend", "award_gift", Json::object({{"fmid", gift.from.value}, {"sendtime", gift.time}}))["status"]
                  .asInt(),
              1);
    EXPECT_EQ(account().money, kMostCoinsCarried);
    EXPECT_EQ(account().trumpets, kMostCount);
    EXPECT_EQ(account().huaFee, kMostCoins);

    // The last mail id is given: a newcomer signs in all the same, without the welcome letter.
    const Peer newcomer = signIn("a newcomer");
    const Account& added = *server.accounts().find(newcomer.id);
    EXPECT_EQ(added.money, kStartingCoins);
    EXPECT_TRUE(added.mails.empty());
}

TEST(Balances, AreReadAndWonWithinWhatEveryPacketThatCarriesThemHolds) {
    // A file of an earlier stand-in may hold more than the room's packets carry.
    for (const Coins stored : {kMostCoinsCarried - 1, kMostCoinsCarried, kMostCoinsCarried + 1, kMostCoins}) {
        const std::string text =
            R"({"accounts": [{"id": 100001, "deviceId": "rich", "money": )" + std::to_string(stored) + "}]}";
        Server server({.saved = Json::decode(text)});
        const auto connection = server.connect();
        Peer peer{[&server, connection](const std::string& bytes) { server.receive(*connection, bytes); },
                  [connection] { return connection->takeOutput(); }};
        peer.request("login", "index", Json::object({{"sitemid", "rich"}}));
        const Coins signedIn = peer.last<PhpResponse>().data["data"]["money"].asInt64();
        EXPECT_EQ(signedIn, std::min(stored, kMostCoinsCarried)) << stored;
        // The table tells the same balance as the lobby's reply, and what is won past the bound stops there.
        peer.send(JoinGameReq{GameType::GBMJ});
        EXPECT_EQ(peer.last<LoginRoomRsp>().iMyMoney, signedIn) << stored;
        Account& rich = *server.accounts().find(UserId{100'001});
        rich.money += 500;
        EXPECT_EQ(rich.money, kMostCoinsCarried) << stored;
        rich.money = kMostCoins;
        EXPECT_EQ(rich.money, kMostCoinsCarried) << stored;
        rich.money -= 1;
        EXPECT_EQ(rich.money, kMostCoinsCarried - 1) << stored;
    }
}

} // namespace
} // namespace mj::standin
