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
    EXPECT_EQ(account().huaFee, kMostVouchersCarried);

    // The last mail id is given: a newcomer signs in all the same, without the welcome letter.
    const Peer newcomer = signIn("a newcomer");
    const Account& added = *server.accounts().find(newcomer.id);
    EXPECT_EQ(added.money, kStartingCoins);
    EXPECT_TRUE(added.mails.empty());
}

/// A stand-in whose only account holds `stored` as its `field`, as a file of an earlier stand-in may, signed in.
struct OnlyAccount {
    OnlyAccount(const std::string& field, Coins stored)
        : server({.saved = Json::decode(R"({"accounts": [{"id": 100001, "deviceId": "rich", ")" + field +
                                        "\": " + std::to_string(stored) + "}]}")}) {
        peer.request("login", "index", Json::object({{"sitemid", "rich"}}));
    }
    Account& account() { return *server.accounts().find(UserId{100'001}); }

    Server server;
    std::shared_ptr<Connection> connection = server.connect();
    Peer peer{[this](const std::string& bytes) { server.receive(*connection, bytes); },
              [this] { return connection->takeOutput(); }};
};

/// What is won past `most`, or set beyond it, stops there; what is taken from it goes below.
template <class Kept>
void expectStopsAt(Kept& kept, Coins most) {
    kept += 500;
    EXPECT_EQ(kept, most);
    kept = kMostCoins;
    EXPECT_EQ(kept, most);
    kept -= 1;
    EXPECT_EQ(kept, most - 1);
}

TEST(Balances, AreReadAndWonWithinWhatEveryPacketThatCarriesThemHolds) {
    // A file of an earlier stand-in may hold more than the room's packets carry.
    for (const Coins stored : {kMostCoinsCarried - 1, kMostCoinsCarried, kMostCoinsCarried + 1, kMostCoins}) {
        SCOPED_TRACE(stored);
        OnlyAccount rich("money", stored);
        const Coins signedIn = rich.peer.last<PhpResponse>().data["data"]["money"].asInt64();
        EXPECT_EQ(signedIn, std::min(stored, kMostCoinsCarried));
        // The table tells the same balance as the lobby's reply, and what is won past the bound stops there.
        rich.peer.send(JoinGameReq{GameType::GBMJ});
        EXPECT_EQ(rich.peer.last<LoginRoomRsp>().iMyMoney, signedIn);
        expectStopsAt(rich.account().money, kMostCoinsCarried);
    }
}

TEST(Vouchers, AreReadAndWonWithinWhatTheClientKeeps) {
    for (const Coins stored : {kMostVouchersCarried - 1, kMostVouchersCarried, kMostVouchersCarried + 1, kMostCoins}) {
        SCOPED_TRACE(stored);
        OnlyAccount rich("huaFee", stored);
        rich.peer.request("baseinfo", "index", Json::object({{"cfgParam", Json::object({{"d1", 0x1000}})}}));
        EXPECT_EQ(rich.peer.last<PhpResponse>().data["data"]["d1"]["4096"].asInt64(),
                  std::min(stored, kMostVouchersCarried));
        const std::uint64_t ranked = rankedChanges();
        expectStopsAt(rich.account().huaFee, kMostVouchersCarried);
        EXPECT_EQ(rankedChanges(), ranked) << "no board orders by vouchers";
    }
}

} // namespace
} // namespace mj::standin
