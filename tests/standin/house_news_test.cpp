#include "protocol/packets/pushes.h"
#include "standin/standin_test.h"
#include "standin/web/welfare.h"

namespace mj::standin {
namespace {

class HouseNews : public StandinTest {
protected:
    // Forgets what the peer received before it asks, so that the answer read is the one to this
    // request. Pushes that a test still needs must be read before this.
    Json ask(Peer& peer, const std::string& module, const std::string& method, const Json& params = {}) {
        peer.forget();
        peer.request(module, method, params);
        return peer.last<PhpResponse>().data;
    }

    // Signed in before each test's body runs, so it is there to hear what is sent to everyone.
    Peer other = signIn("other device");
};

TEST_F(HouseNews, ARedPacketIsSplitAmongThoseWhoGrabIt) {
    const Json sent = call("redenvelope", "send", Json::object({{"money", 8'000}, {"num", 2}, {"msg", "新年好"}}));
    EXPECT_EQ(sent["data"]["money"].asInt(), kStartingCoins - 8'000);
    const auto news = other.last<RedPacketBd>();
    EXPECT_EQ(news.iCmd, RedPacketCommand::RedPacketNew);
    EXPECT_EQ(Json::decode(news.iJsonStr)["data"].asString(), "新年好");
    EXPECT_EQ(me.last<RedPacketBd>().iPacketId, news.iPacketId);

    // Names the sender, the packet and the grabber, then takes the newest push as the answer, so
    // each call must be read before the same peer grabs again.
    const auto grab = [&](Peer& peer) {
        peer.send(RedPacketGrabReq{me.id, news.iPacketId, peer.id});
        return peer.last<RedPacketBd>();
    };
    const auto mine = grab(me);
    const auto theirs = grab(other);
    EXPECT_EQ(mine.iCmd, RedPacketCommand::RedPacketAwardSuccess);
    EXPECT_EQ(theirs.iCmd, RedPacketCommand::RedPacketAwardSuccess);
    // How the coins fall is left open: 3,000 and 5,000 would do as well as 1 and 7,999. Only the
    // sum and the least share are held.
    EXPECT_EQ(mine.iMoney + theirs.iMoney, 8'000);
    EXPECT_GE(std::min(mine.iMoney, theirs.iMoney), 1);
    // Grabbing again pays nothing more and repeats the amount of the first grab.
    EXPECT_EQ(grab(other).iCmd, RedPacketCommand::RedPacketAgain);
    EXPECT_EQ(grab(other).iMoney, theirs.iMoney);

    Peer late = signIn("late device");
    EXPECT_EQ(grab(late).iCmd, RedPacketCommand::RedPacketOver);
    late.send(RedPacketGrabReq{me.id, 99, late.id});
    EXPECT_EQ(late.last<RedPacketBd>().iCmd, RedPacketCommand::RedPacketNotExist);

    // The sender may grab from their own packet: with a share of 3,000, the balance is down by
    // 5,000.
    EXPECT_EQ(account().money, kStartingCoins - 8'000 + mine.iMoney);
    // Three grabs by this player, but one entry in the log, since only the first paid.
    const Json received = ask(other, "redenvelope", "getlog", Json::object({{"pstart", 1}, {"pend", 10}}))["data"];
    EXPECT_EQ(received["num"].asInt(), 1);
    EXPECT_EQ(received["money"].asInt(), theirs.iMoney);
    EXPECT_EQ(received["list"][0]["nick"].asString(), account().nick);
    const Json sentLog = call("redenvelope", "sendlog")["data"];
    EXPECT_EQ(sentLog["list"][0]["money"].asInt(), 8'000);
    EXPECT_EQ(call("redenvelope", "logDetail", Json::object({{"id", news.iPacketId}}))["data"].size(), 2);
    // Having grabbed a share is not enough to see how the packet was split; the sender gets the
    // details.
    EXPECT_EQ(ask(other, "redenvelope", "logDetail", Json::object({{"id", news.iPacketId}}))["status"].asInt(), 0);
}

TEST_F(HouseNews, WhatIsNotGrabbedGoesBackAfterADayAlsoAcrossARestart) {
    call("redenvelope", "send", Json::object({{"money", 1'000}, {"num", 3}}));
    EXPECT_EQ(call("redenvelope", "send", Json::object({{"money", 1'000'000}}))["status"].asInt(), 0);
    // Two coins cannot give three shares at least one coin each.
    EXPECT_EQ(call("redenvelope", "send", Json::object({{"money", 2}, {"num", 3}}))["status"].asInt(), 0);
    // Nobody grabbed, so all 1,000 come back; the exact balance also shows that the two refused
    // packets cost nothing.
    server.advance(24h);
    EXPECT_EQ(account().money, kStartingCoins);
    EXPECT_EQ(me.last<FreshMoneyBd>().iInfoTb["money"].asInt(), kStartingCoins);

    call("redenvelope", "send", Json::object({{"money", 900}, {"num", 3}}));
    const int packet = me.last<RedPacketBd>().iPacketId;
    me.send(RedPacketGrabReq{me.id, packet, me.id});
    const Coins grabbed = me.last<RedPacketBd>().iMoney;
    // The saved state is loaded an hour later, so 23 more hours complete the day: a packet's age
    // runs from its sending, not from the restart. If 300 of the 900 were grabbed, the other 600
    // return.
    Server later({.startTime = server.unixTime() + 3'600, .saved = server.save()});
    Account& mine = *later.accounts().find(me.id);
    EXPECT_EQ(mine.money, kStartingCoins - 900 + grabbed);
    later.advance(23h);
    EXPECT_EQ(mine.money, kStartingCoins);
    EXPECT_EQ(later.save()["redPackets"].size(), 2) << "both stay in the logs";
}

TEST_F(HouseNews, AWordToEveryoneCostsATrumpet) {
    const Json said = Json::object({{"param", Json::object({{"msg", "有人一起吗"}, {"area", "北京"}})}});
    EXPECT_EQ(call("market", "sendsouna", said)["status"].asInt(), 0) << "the welcome trumpets are still in the mail";

    const Json welcome = call("mail", "getlist")["data"][0];
    const Json byId = Json::object({{"param", Json::object({{"id", welcome["id"]}})}});
    EXPECT_EQ(welcome["gift"].asInt(), 1);
    // A mail whose gift has not been taken cannot be deleted; the same request succeeds once it
    // has.
    EXPECT_EQ(call("mail", "del", byId)["status"].asInt(), 0);
    EXPECT_EQ(call("mail", "view", byId)["data"]["giftArr"]["22"].asInt(), 3);
    EXPECT_EQ(call("mail", "award", byId)["data"]["gift"]["22"].asInt(), 3);
    EXPECT_EQ(call("mail", "award", byId)["status"].asInt(), 0);
    EXPECT_EQ(call("mail", "getlist")["data"][0]["status"].asInt(), 1);

    // Three trumpets came with the mail and this word costs one, which leaves two.
    EXPECT_EQ(call("market", "sendsouna", said)["data"]["num"].asInt(), 2);
    const auto heard = other.last<GlobalNotice>();
    EXPECT_EQ(heard.iPlayTimes, 1);
    EXPECT_EQ(Json::decode(heard.iJsonStr)["msg"].asString(), "有人一起吗");
    EXPECT_EQ(Json::decode(heard.iJsonStr)["uid"].asInt(), me.id.value);
    EXPECT_EQ(Json::decode(heard.iJsonStr)["title"].asString(), "世界");
    EXPECT_TRUE(me.has<GlobalNotice>());

    EXPECT_EQ(call("mail", "del", byId)["status"].asInt(), 1);
    EXPECT_TRUE(call("mail", "getlist")["data"].empty());
}

TEST_F(HouseNews, BoardsRankEveryoneAndShowMyPlace) {
    account().money = 5'000'000;
    const Json wealth = call("ranking", "getlist", Json::object({{"type", 3}, {"pstart", 1}, {"pend", 10}}))["data"];
    EXPECT_EQ(wealth["list"].size(), 10);
    EXPECT_EQ(wealth["list"][0]["mid"].asInt(), me.id.value);
    EXPECT_EQ(wealth["info"]["rank"].asInt(), 1);
    EXPECT_EQ(wealth["next"].asInt(), 1);
    EXPECT_GE(wealth["list"][0]["money"].asInt64(), wealth["list"][9]["money"].asInt64());

    // Ranks count from the top of the board, not of the page, so a page that starts at 11 opens
    // with rank 11.
    const Json last = call("ranking", "getlist", Json::object({{"type", 2}, {"pstart", 11}, {"pend", 20}}))["data"];
    EXPECT_EQ(last["pstart"].asInt(), 11);
    EXPECT_EQ(last["list"][0]["rank"].asInt(), 11);
}

TEST_F(HouseNews, AnOrderIsDeliveredOnceTheStoreSaysItWasPaid) {
    const Json order =
        call("newpay", "createorder", Json::object({{"param", Json::object({{"id", 1}, {"pmode", 265}})}}))["data"];
    EXPECT_EQ(order["PAMOUNT"].asInt(), 6);
    server.advance(1min);
    EXPECT_FALSE(me.has<FreshMoneyBd>()) << "a cancelled payment brings nothing";

    // Builds the store's notice from the order's own URL: the path runs from "/mahjong" up to the
    // "?", and the order's number goes along as a parameter. A URL without a "?" gives an empty
    // path.
    const auto noticeOf = [](const Json& paid) {
        const std::string url = paid["notify_url"].asString();
        const auto query = url.find('?');
        const auto path = url.find("/mahjong");
        return SiteRequest{query == std::string::npos ? "" : url.substr(path, query - path),
                           {{"order", paid["ORDER"].asString()}}};
    };
    const SiteRequest notice = noticeOf(order);
    EXPECT_EQ(server.site().answer(notice).status, 200);
    // The first purchase at the pack's price is the first-purchase pack, with its gift.
    EXPECT_EQ(me.last<FreshMoneyBd>().iInfoTb["money"].asInt(), kStartingCoins + kFirstPackCoins + kFirstPackGift);
    EXPECT_EQ(me.last<FreshMoneyBd>().iInfoTb["type"].asInt(), 204);
    EXPECT_EQ(me.all<TramissionBd>().front().iInfoTb["pmode"].asInt(), 265);
    EXPECT_EQ(server.site().answer(notice).status, 404) << "and only once";
    EXPECT_EQ(call("activity", "firstpay")["data"]["award"].asInt(), 2);
    EXPECT_EQ(call("activity", "firstpay")["data"]["open"].asInt(), 0);

    // The same pack under a new order: the coins come a second time, the gift does not.
    const Json again =
        call("newpay", "createorder", Json::object({{"param", Json::object({{"id", 1}, {"pmode", 265}})}}))["data"];
    EXPECT_EQ(server.site().answer(noticeOf(again)).status, 200);
    EXPECT_EQ(me.last<FreshMoneyBd>().iInfoTb["money"].asInt(), kStartingCoins + 2 * kFirstPackCoins + kFirstPackGift)
        << "the gift comes once";
    EXPECT_EQ(me.last<FreshMoneyBd>().iInfoTb["type"].asInt(), 0);
    EXPECT_EQ(call("newpay", "createorder", Json::object({{"param", Json::object({{"id", 99}})}}))["status"].asInt(),
              0);
}

} // namespace
} // namespace mj::standin
