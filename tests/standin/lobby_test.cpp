/*
 * Drives an in-process Server and checks the packets, accounts and connections that result. Lobby
 * and Seating are the same fixture under two names, so they differ only in how the tests are
 * grouped. Requests go in as encoded frames, through a Peer or straight into server.receive, and
 * their answers are there once the call returns; what depends on time needs server.advance. A Peer
 * keeps adding to its packet list until forget, so a check of an exact list depends on where the
 * last forget stands.
 */
#include "base/files.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/table_talk.h"
#include "standin/rules/pattern_names.h"
#include "standin/standin_test.h"

#include <set>

namespace mj::standin {
namespace {

using testing::ElementsAre;
using Lobby = StandinTest;
using Seating = StandinTest;

TEST_F(Lobby, FirstLoginMakesAnAccountThatOutlastsTheRun) {
    // The fixture has already signed "my device" in, so the login answers are waiting before the
    // test sends anything.
    EXPECT_THAT(me.commands(), ElementsAre(Command::PHP_CMD_RESPONSE, Command::LoginLobbyRsp));
    const Json first = me.last<PhpResponse>().data["data"];
    EXPECT_GT(first["mid"].asInt(), 3);
    EXPECT_EQ(first["money"].asInt(), 20'000);
    EXPECT_EQ(first["register"].asInt(), 1);
    EXPECT_EQ(first["game_id"].asInt(), 9);
    EXPECT_NE(signIn("another device").id, me.id);
    // The same device string leads back to the same account, so register drops from 1 to 0.
    EXPECT_EQ(signIn("my device").last<PhpResponse>().data["data"]["register"].asInt(), 0);

    account().money = 1234;
    account().friends.insert(UserId{1001});
    account().aliases[UserId{1001}] = "老李";
    account().gifts.push_back({UserId{1001}, 1'750'000'000, 1'000});
    server.accounts().sendMail(account(), {.title = "奖励", .gift = {{ItemId::Money, 500}}});
    account().boxStart[2] = 7;
    // The save passes through its encoded text, so a value that encoding or decoding changed would
    // show up here too.
    Server later({.saved = Json::decode(server.save().encode())});
    EXPECT_EQ(later.accounts().findByDevice("my device")->money, 1234);
    EXPECT_EQ(later.accounts().findByDevice("my device")->mails.back().gift.at(ItemId::Money), 500);
    // Covers the saved fields without a check of their own. It speaks only for what save writes,
    // while the two checks above read the account itself.
    EXPECT_EQ(later.save(), server.save());
    // What the program writes, an account at a time, reads as the same.
    EXPECT_EQ(Json::decode(server.encodeSave()), server.save());
}

TEST_F(Lobby, LoginFromElsewherePutsTheFirstConnectionOut) {
    Peer elsewhere = signIn("my device");
    EXPECT_TRUE(me.has<LobbyKickOutBd>());
    // The kick-out notice is still in the list and would spoil the check for silence below.
    me.forget();
    join();
    EXPECT_TRUE(me.packets().empty());
}

TEST_F(Lobby, EveryWebRequestIsAnsweredAtOnceUnderItsCommand) {
    // The -1 stands in for a missing status, so a 0 has to come from the answer itself, even for a
    // module that nobody handles.
    EXPECT_EQ(call("no", "such")["status"].asInt(-1), 0);
    EXPECT_EQ(me.last<PhpResponse>().cmd, WebCommand::NOTICE_PHP_REQUEST);
    EXPECT_EQ(call("login", "index")["status"].asInt(-1), 0);

    // Scripted answers queue up and each serves one call: -2, then -3, and the third call gets the
    // ordinary answer with status 1.
    server.web().scriptNext("apple#check", Json::object({{"status", -2}}));
    server.web().scriptNext("apple#check", Json::object({{"status", -3}}));
    for (const int status : {-2, -3, 1}) EXPECT_EQ(call("apple", "check")["status"].asInt(), status);

    server.web().on("who#ami", [](const WebCall& web) { web.reply(web.account().id.value); });
    EXPECT_EQ(call("who", "ami")["data"].asInt(), me.id.value);
    // This connection never signs in, so there is no account for the handler above to read; the
    // request is still answered, with status 0.
    Peer stranger = connect();
    stranger.request("who", "ami");
    EXPECT_EQ(stranger.last<PhpResponse>().data["status"].asInt(-1), 0);
}

TEST_F(Lobby, ListsLevelsAndPatternNamesOfAllRuleSets) {
    const Json list = call("room", "getlist")["data"]["list"];
    std::set<int> ids, types;
    for (const Json& row : list.items()) {
        ids.insert(row["level"].asInt());
        types.insert(row["gametype"].asInt());
        // The last digit of a level is its step within a rule set, from 1 to 5: level 103 gives 3.
        EXPECT_THAT(row["level"].asInt() % 10, testing::AllOf(testing::Ge(1), testing::Le(5)));
    }
    // The set drops duplicates, so equal sizes mean that no level id is listed twice.
    EXPECT_EQ(ids.size(), list.size());
    EXPECT_THAT(types, ElementsAre(4, 5, 9, 10, 22, 25, 27, 28));

    // Names are looked up by game type and then by pattern id, both as string keys.
    const Json names = call("basecfg", "index")["data"]["s1"]["1"]["conf"];
    EXPECT_EQ(names["9"]["83"].asString(), "听牌");
    EXPECT_EQ(names["22"]["0"].asString(), "小胡");
    EXPECT_EQ(names["22"]["42"].asString(), "天和");
    EXPECT_EQ(names["28"]["14"].asString(), "金钩吊");
}

TEST_F(Lobby, AnOversizedFrameClosesOnlyItsConnection) {
    const auto broken = server.connect();
    // The length field reads 0xFFFFFFFF, far above what a body may hold. No body follows, so the
    // header alone has to close the connection.
    server.receive(*broken, std::string(kFrameHeaderSize, '\xff'));
    EXPECT_FALSE(broken->alive());
    me.send(HeatBeatReq{});
    EXPECT_TRUE(me.has<HeatBeatRsp>());
}

TEST_F(Lobby, AClientThatReadsNothingIsCutPastTheCapAndWhatWaitedForItGoesBack) {
    // A bare connection and not a Peer, because a Peer takes the output away whenever its packets
    // are looked at, and here it has to pile up.
    const auto silent = server.connect();
    const auto ask = [&](const char* module, const char* method, Json params) {
        server.receive(
            *silent,
            encodeFrame(encode(PhpRequest{WebCommand::NOTICE_PHP_REQUEST,
                                          Json::object({{"m", module}, {"p", method}, {"api", std::move(params)}})})));
    };
    ask("login", "index", Json::object({{"sitemid", "silent device"}}));
    // The account outlasts its connection, so its id can still be used for the lookup after the
    // cut.
    const Account* account = server.accounts().findByDevice("silent device");
    ASSERT_NE(account, nullptr);
    ASSERT_NE(server.connectionOf(account->id), nullptr);
    int asked = 0;
    // The limit of 100'000 ends the loop if the connection is never cut; the check after it then
    // fails with the count.
    for (; silent->alive() && asked < 100'000; ++asked) ask("ranking", "getlist", Json::object({{"pend", 50}}));
    EXPECT_FALSE(silent->alive()) << "still open after " << asked << " requests";
    EXPECT_GT(asked, 100) << "cut long before its answers came near the cap";
    EXPECT_EQ(server.connectionOf(account->id), nullptr);
    // Capacity and not size: a string that is merely cleared keeps its memory, and the waiting
    // output's memory has to be given back as well.
    EXPECT_LT(silent->takeOutput().capacity(), 1024u);
    me.send(HeatBeatReq{});
    EXPECT_TRUE(me.has<HeatBeatRsp>());
}

TEST_F(Lobby, AConnectionThatHasNotSignedInWithinHalfAMinuteIsClosedAndOneThatHasIsNot) {
    const auto beating = server.connect();
    // Has signed in once and then logged out, which must not bring the time limit back: it still
    // answers an hour later.
    Peer signedOut = signIn("signed out");
    signedOut.send(LogoutLobbyReq{});
    server.advance(kSignInWithin / 2);
    // Each connection's time runs from its own start. With a window of 30 s, beating opens at 0 s
    // and must go at 30 s, while late opens at 15 s and must go at 45 s.
    const auto late = server.connect();
    // Beats are no sign-in.
    server.receive(*beating, encodeFrame(encode(HeatBeatReq{})));
    // Stops one millisecond short of the limit, so that the next step pins the exact moment of
    // closing.
    server.advance(kSignInWithin / 2 - 1ms);
    EXPECT_TRUE(beating->alive());
    server.advance(1ms);
    EXPECT_FALSE(beating->alive());
    EXPECT_TRUE(late->alive());
    server.advance(kSignInWithin / 2);
    EXPECT_FALSE(late->alive());

    server.advance(1h);
    for (Peer* watcher : {&me, &signedOut}) {
        watcher->forget();
        watcher->send(HeatBeatReq{});
        EXPECT_TRUE(watcher->has<HeatBeatRsp>());
    }
}

// A read costs what its own connection holds, however many others are open: it walks through none of them, and the
// carrier has to look only at those that it sent something to or closed.
TEST_F(Lobby, AConnectionsRequestsWalkThroughNoOtherAndChangeOnlyThoseTheyReach) {
    // From here on the server notes which connections it sent something to or closed; takeChanged
    // hands that list over and starts a new one.
    server.listChanges();
    std::vector<std::shared_ptr<Connection>> idle;
    for (int count = 0; count < 1000; ++count) idle.push_back(server.connect());
    const auto overflowing = server.connect();
    const auto ask = [&](const std::shared_ptr<Connection>& connection, const char* module, const char* method,
                         Json params) {
        server.receive(
            *connection,
            encodeFrame(encode(PhpRequest{WebCommand::NOTICE_PHP_REQUEST,
                                          Json::object({{"m", module}, {"p", method}, {"api", std::move(params)}})})));
    };
    const auto beating = server.connect();
    const auto elsewhere = server.connect();
    // Drops whatever connecting has noted, so that later lists hold just what the requests caused.
    std::ignore = server.takeChanged();
    // Counts the steps taken through the list of connections. It has to read the same at the end,
    // after sign-ins, a cut and a thousand closings.
    const std::size_t stepsBefore = server.connections().steps();

    const std::string beat = encodeFrame(encode(HeatBeatReq{}));
    // Feeds all but the last byte, one at a time. An unfinished frame gets no answer, so no
    // connection may count as changed.
    for (std::size_t at = 0; at + 1 < beat.size(); ++at) server.receive(*beating, beat.substr(at, 1));
    EXPECT_TRUE(server.takeChanged().empty());
    server.receive(*beating, beat.substr(beat.size() - 1));
    EXPECT_THAT(server.takeChanged(), ElementsAre(beating));

    // A sign-in from elsewhere reaches the connection that it puts out.
    ask(beating, "login", "index", Json::object({{"sitemid", "beating device"}}));
    // Clears the answer to the first sign-in; otherwise beating would be listed below even if the
    // second one never reached it.
    std::ignore = server.takeChanged();
    ask(elsewhere, "login", "index", Json::object({{"sitemid", "beating device"}}));
    EXPECT_THAT(server.takeChanged(), testing::UnorderedElementsAre(elsewhere, beating));

    // One that is cut for what it left unread is closed as it tidies, and told to the carrier once.
    ask(overflowing, "login", "index", Json::object({{"sitemid", "overflowing device"}}));
    while (overflowing->alive()) ask(overflowing, "ranking", "getlist", Json::object({{"pend", 50}}));
    // Many answers and the closing came without a takeChanged in between, and still make one
    // entry.
    EXPECT_THAT(server.takeChanged(), ElementsAre(overflowing));
    EXPECT_EQ(server.connections().steps(), stepsBefore);
    // The three are me, beating and elsewhere. The overflowing one has left the list, while
    // beating stays although its account moved on.
    EXPECT_EQ(server.connections().size(), idle.size() + 3);

    // Those that never signed in go at their time, each told once, and leave the server's list.
    server.advance(kSignInWithin);
    EXPECT_EQ(server.takeChanged().size(), idle.size());
    EXPECT_TRUE(std::ranges::none_of(idle, [](const auto& connection) { return connection->alive(); }));
    // The same three remain, since each of them has signed in at some time.
    EXPECT_EQ(server.connections().size(), 3u);
    EXPECT_EQ(server.connections().steps(), stepsBefore);
}

TEST(SignInWindow, IsHalfAMinuteOfRealTimeHoweverFastTheTablesRun) {
    for (const int speed : {1, 20, 1000}) {
        Server server({.speed = speed});
        const auto silent = server.connect();
        const auto slow = server.connect();
        // A sign-in that a busy machine holds up for all but the last second of the half minute.
        server.advance((kSignInWithin - 1s) * speed);
        ASSERT_TRUE(slow->alive()) << speed;
        server.receive(
            *slow, encodeFrame(encode(PhpRequest{
                       WebCommand::NOTICE_PHP_REQUEST,
                       Json::object({{"m", "login"}, {"p", "index"}, {"api", Json::object({{"sitemid", "slow"}})}})})));
        ASSERT_NE(slow->account(), nullptr) << speed;
        EXPECT_TRUE(silent->alive()) << speed;
        // The last real second of the window: silent runs out of time, while slow signed in just
        // before it.
        server.advance(1s * speed);
        EXPECT_FALSE(silent->alive()) << speed;
        server.advance(1h);
        EXPECT_TRUE(slow->alive()) << speed;
    }
}

TEST(Site, ServesPacksAndNothingBesideThem) {
    const std::string folder = testing::TempDir() + "standin-site";
    ASSERT_TRUE(writeFile(folder + "/packs/gdmj.zip", "voices"));
    // The file really exists beside the pack folder, so a 404 for the path with ".." shows that
    // the way out is barred and not that nothing was there.
    ASSERT_TRUE(writeFile(folder + "/secret.zip", "secret"));
    const Site site({.packDirectory = folder + "/packs"});

    EXPECT_EQ(site.answer({"/mahjong/download/v1/gdmj.zip"}).body, "voices");
    // A pack that does not exist, a climb out of the folder, a path that names no pack, and an
    // empty path.
    for (const char* path : {"/mahjong/download/v1/none.zip", "/mahjong/download/v1/../secret.zip", "/", ""}) {
        EXPECT_EQ(site.answer({path}).status, 404) << path;
    }
}

TEST_F(Seating, NoBotsNicknameHoldsTheNameOfAScoringPattern) {
    // A result reads a winner's nickname before what he won with: "杠上开花胡1番" would name the wrong thing.
    std::set<std::string> patterns;
    for (const GameType type : kGameTypes)
        for (const auto& [id, name] : patternNames(type)) patterns.insert(name);
    std::set<std::string> nicks;
    for (const auto& [id, each] : server.accounts().all()) {
        if (!each.isBot) continue;
        // insert reports false for a name it already holds, which is how two bots with one
        // nickname are found.
        EXPECT_TRUE(nicks.insert(each.nick).second) << each.nick << " twice";
        for (const std::string& pattern : patterns)
            EXPECT_EQ(each.nick.find(pattern), std::string::npos) << each.nick << " holds " << pattern;
    }
    // Without bots the loop above would check nothing and pass; this asks for at least four
    // different names.
    EXPECT_GE(nicks.size(), 4u);
}

TEST_F(Seating, AHandStartsOnlyAfterMyReady) {
    me.forget();
    join();
    // Three others are seated from the start, yet ten minutes bring no packet beyond the two for
    // joining.
    server.advance(10min);
    EXPECT_THAT(me.commands(), ElementsAre(Command::LoginRoomRsp, Command::RoomInfoBd));
    EXPECT_EQ(me.last<LoginRoomRsp>().iPlayersInfo.size(), 3);

    me.forget();
    deal({});
    using enum Command;
    // One ready notice for each of the four seats comes before the start, the cost and the deal.
    EXPECT_THAT(me.commands(), ElementsAre(UserReadyBd, UserReadyBd, UserReadyBd, UserReadyBd, GameReadyStartBd,
                                           GameCostBd, DealCardBd, GameStartBd));
    me.forget();
    server.advance(5199ms);
    EXPECT_TRUE(me.packets().empty());
}

TEST_F(Seating, CoinsDecideTheLevel) {
    // A new account holds 20'000 coins and this level asks for 30'000, so the refusal names the
    // amount needed.
    me.send(QuickLoginRoomByLevelReq{102});
    EXPECT_EQ(me.last<LoginRoomErr>().iNeedMoney, 30'000);
    // No listed level ends in 7, so this one is unknown and gets a different packet from the
    // refusal over coins.
    me.send(QuickLoginRoomByLevelReq{77});
    EXPECT_TRUE(me.has<LoginRoomServerErr>());

    join();
    const int first = table().id();
    account().money = 120'000;
    me.forget();
    me.send(ChangeDeskReq{ChangeDeskType::Up});
    EXPECT_THAT(me.commands(), ElementsAre(Command::LoginRoomRsp, Command::RoomInfoBd));
    EXPECT_EQ(me.last<RoomInfoBd>().iLevel, 103);
    EXPECT_NE(table().id(), first);

    // Ten coins are too few to go on: moving down is refused, and getting ready is refused and
    // costs me my seat too.
    account().money = 10;
    me.send(ChangeDeskReq{ChangeDeskType::Down});
    EXPECT_EQ(me.last<ChangeDeskErr>().iRect, -1);
    me.send(ReadyReq{});
    EXPECT_EQ(me.last<LoginRoomErr>().iErrType, LoginRoomErrType::NOT_ENOUGH_MONEY);
    EXPECT_EQ(server.rooms().tableOf(me.id), nullptr);
}

TEST_F(Seating, ASecondPersonTakesABotsSeatAndTalks) {
    join();
    Peer guest = signIn("guest");
    guest.send(QuickLoginRoomByIdReq{table().id()});
    EXPECT_EQ(me.last<UserEnterBd>().player.iUserId, guest.id);

    guest.send(SendChat{"你好"});
    guest.send(SendFace{7});
    guest.send(SendProp{guest.id, 2, me.id});
    for (Peer* peer : {&me, &guest}) {
        EXPECT_EQ(peer->last<UserChat>().iChatInfo, "你好");
        EXPECT_EQ(peer->last<UserFace>().iUserId, guest.id);
        EXPECT_EQ(peer->last<UserProp>().data.at(0).tagmid, me.id);
    }
    // The price is read from the notice itself, so the check holds whatever the prop costs; the
    // sender pays it.
    EXPECT_EQ(server.accounts().find(guest.id)->money, 20'000 - me.last<UserProp>().changeMoney);
    guest.send(SendProp{guest.id, 9, me.id});
    EXPECT_TRUE(guest.last<UserProp>().refused());

    // The guest has not readied, so a full minute passes without a hand. Once the guest leaves, my
    // ready still counts and the deal follows.
    me.send(ReadyReq{});
    server.advance(1min);
    EXPECT_FALSE(table().isPlaying());
    guest.send(LogoutRoomReq{});
    EXPECT_EQ(me.last<UserExitBd>().iUserId, guest.id);
    next<DealCardBd>();
    // The table id is right, but a hand is now running, and nobody may sit down in the middle of
    // it.
    guest.send(QuickLoginRoomByIdReq{table().id()});
    EXPECT_TRUE(guest.has<LoginRoomErr>());
}

TEST_F(Seating, APlayerWhoDropsComesBackToTheHand) {
    deal({.mine = "55m 345p 456s 11z 123m", .nextDiscard = "5m"});
    awaitMyMove();
    operate(kOpePeng, "5m");
    server.close(*server.connectionOf(me.id));
    server.advance(3s);

    me = signIn("my device");
    EXPECT_EQ(me.last<LoginLobbyRsp>().reConnInfo.value().iGameType, GameType::GBMJ);
    me.forget();
    join();
    EXPECT_THAT(me.commands(), ElementsAre(Command::ReconnSuccess, Command::RoomInfoBd));
    const auto snapshot = me.last<ReconnSuccess>();
    // Of the 13 tiles dealt, the two 5m went into the meld, which leaves 11.
    EXPECT_EQ(snapshot.iMyHandCardTb, parseTiles("123m 345p 456s 11z"));
    EXPECT_THAT(snapshot.iMyExtraCards.iExtraCardsTb, ElementsAre(MeldEntry{kOpePeng, parseTile("5m")}));
    // Four hands of 13 make 52, and one more tile had been drawn; the peng took none from the
    // wall, so 91 remain.
    EXPECT_EQ(snapshot.iRemainCount, 144 - 52 - 1);
    EXPECT_EQ(snapshot.iOtherPlayers.at(2).iHandCount, 13);
    discard("1z");
    EXPECT_EQ(me.last<OutCardBd>().iUserId, me.id);
}

TEST_F(Seating, ATableThatClosesIsLetGoAsTheServerTidiesAndAnOpenOneStays) {
    join();
    Peer other = signIn("other device");
    other.send(JoinGameReq{GameType::GBMJ});
    ASSERT_TRUE(server.rooms().tableOf(other.id));
    // The other player was put at a table of their own, so leaving one must let go of that one
    // alone.
    EXPECT_EQ(server.rooms().tablesHeld(), 2u);
    me.send(LogoutRoomReq{});
    EXPECT_FALSE(server.rooms().tableOf(me.id));
    EXPECT_EQ(server.rooms().tablesHeld(), 1u);
    other.send(LogoutRoomReq{});
    EXPECT_EQ(server.rooms().tablesHeld(), 0u);
}

TEST_F(Seating, AHandThatILeaveIsPlayedOutAndSettled) {
    deal({.botsCompete = true});
    me.send(ChangeDeskReq{});
    EXPECT_TRUE(me.has<ChangeDeskErr>());
    me.send(LogoutRoomReq{});

    // Runs the abandoned hand to its end; the new balance is how its result reaches a player who
    // has left.
    const Coins coins = next<FreshMoneyRsp>().iMoney;
    EXPECT_EQ(coins, account().money);
    EXPECT_EQ(me.packets().size(), 1);
    // Covers the bots as well: no account may still point to the table once the hand is settled.
    for (const auto& [id, each] : server.accounts().all()) EXPECT_EQ(each.tableId, 0);
}

} // namespace
} // namespace mj::standin
