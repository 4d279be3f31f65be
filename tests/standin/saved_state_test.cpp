/*
 * Checks how a server starts from saved state and which accounts it then finds or adds. Damaged
 * text has to be refused with the path to the damage, while text that merely lacks fields has to
 * start. The later tests start from a few saved accounts and cover the ids given to new guests,
 * the request to keep ids ahead before they are used, and the lookups by device and by phone
 * number. Where the client's view matters, they go through a real sign-in.
 */
#include "protocol/packets/web_tunnel.h"
#include "standin/peer.h"
#include "standin/server.h"
#include "standin/stored.h"

#include <gtest/gtest.h>

namespace mj::standin {
namespace {

/// Where a server started from `text` finds it damaged, or "sound" when it starts.
std::string damageIn(std::string_view text) {
    // The text must at least be readable JSON; otherwise a typing error in a case would be tested
    // instead of the damage it is meant to hold.
    EXPECT_FALSE(Json::decode(text).isNull()) << text;
    try {
        // Decoding and starting both lie within the `try`, so damage counts whichever of the two
        // finds it.
        Server server({.saved = decodeStored(text)});
        return "sound";
    } catch (const DamagedState& damage) {
        return damage.where();
    }
}

/// The reply to a sign-in of a guest on `device`.
Json signIn(Server& server, const std::string& device) {
    const auto connection = server.connect();
    // Joins a client to the server without a network: what it sends goes straight into `receive`,
    // and what the connection has to say is taken from its output. Both functions hold the
    // connection, so it lasts as long as the peer.
    Peer peer{[&server, connection](const std::string& bytes) { server.receive(*connection, bytes); },
              [connection] { return connection->takeOutput(); }};
    peer.request("login", "index", Json::object({{"sitemid", device}}));
    return peer.last<PhpResponse>().data;
}

TEST(SavedState, AnythingButWhatTheServerWritesIsDamageThatSaysWhere) {
    // A path joins keys with dots and counts list items from 0, also inside pairs:
    // `boxStart[0][1]` is the value of the first pair. Damage is reported at its first place only,
    // as the first case shows, where `bills` is wrong too. Some numbers sit just past an edge:
    // 4294967296 is 2^32, which cut to 32 bits would pass as 0, and 2147483648 is one more than
    // the largest 32-bit id.
    const struct {
        const char* text;
        const char* where;
    } cases[]{
        {R"({"accounts": 5, "bills": "x"})", "accounts"},
        {R"({"bills": "x"})", "bills"},
        {R"({"redPackets": {"id": 1}})", "redPackets"},
        {R"([{"id": 100001}])", ""},
        {R"({"accounts": [7]})", "accounts[0]"},
        // Fields of the wrong kind, which were read as 0 or as empty and then saved so.
        {R"({"accounts": [{"id": 100001, "deviceId": "d", "money": "lots"}]})", "accounts[0].money"},
        {R"({"accounts": [{"id": 100001, "nick": 7}]})", "accounts[0].nick"},
        {R"({"accounts": [{"id": 100001, "hasPaid": 1}]})", "accounts[0].hasPaid"},
        {R"({"accounts": [{"id": 100001, "exp": 1.5}]})", "accounts[0].exp"},
        {R"({"accounts": [{"id": 100001, "exp": 4294967296}]})", "accounts[0].exp"},
        {R"({"accounts": [{"id": 100001, "money": 1e30}]})", "accounts[0].money"},
        {R"({"accounts": [{"id": 100001, "friends": [100002, "x"]}]})", "accounts[0].friends[1]"},
        {R"({"accounts": [{"id": 100001, "friends": {"a": 1}}]})", "accounts[0].friends"},
        {R"({"accounts": [{"id": 100001, "aliases": [[100002]]}]})", "accounts[0].aliases[0]"},
        {R"({"accounts": [{"id": 100001, "aliases": [[100002, "a"], [100002, "b"]]}]})", "accounts[0].aliases[1]"},
        {R"({"accounts": [{"id": 100001, "aliases": [[100002, "a", "b"]]}]})", "accounts[0].aliases[0]"},
        {R"({"accounts": [{"id": 100001, "mails": [{"id": 1, "gift": [[5, 1]]}]}]})",
         "accounts[0].mails[0].gift[0][0]"},
        {R"({"accounts": [{"id": 100001, "mails": [{"id": 1, "isRead": "yes"}]}]})", "accounts[0].mails[0].isRead"},
        // Numbers beyond what play can carry on from: counts and purses never fall below 0, nor levels below the
        // first or past the last whose experience an int holds, nor times past the year 9999.
        {R"({"accounts": [{"id": 100001, "money": -1}]})", "accounts[0].money"},
        {R"({"accounts": [{"id": 100001, "wins": -1}]})", "accounts[0].wins"},
        {R"({"accounts": [{"id": 100001, "level": 0}]})", "accounts[0].level"},
        {R"({"accounts": [{"id": 100001, "level": 11966}]})", "accounts[0].level"},
        {R"({"accounts": [{"id": 100001, "boxStart": [[1, -5]]}]})", "accounts[0].boxStart[0][1]"},
        {R"({"accounts": [{"id": 100001, "mails": [{"id": 1, "gift": [[999, -5]]}]}]})",
         "accounts[0].mails[0].gift[0][1]"},
        {R"({"accounts": [{"id": 100001, "bestRecords": [[9, {"hands": -1}]]}]})",
         "accounts[0].bestRecords[0][1].hands"},
        {R"({"accounts": [{"id": 100001, "bestRecords": [[9, {"biggestWin": -1}]]}]})",
         "accounts[0].bestRecords[0][1].biggestWin"},
        {R"({"accounts": [{"id": 100001, "trumpets": -3}]})", "accounts[0].trumpets"},
        {R"({"accounts": [{"id": 100001, "huaFee": -1}]})", "accounts[0].huaFee"},
        {R"({"accounts": [{"id": 100001, "aidsTaken": -1}]})", "accounts[0].aidsTaken"},
        {R"({"accounts": [{"id": 100001, "giftsTaken": -1}]})", "accounts[0].giftsTaken"},
        {R"({"accounts": [{"id": 100001, "biggestWin": -1}]})", "accounts[0].biggestWin"},
        {R"({"accounts": [{"id": 100001}], "redPackets": [{"id": 1, "from": 100001, "time": 9223372036854775807}]})",
         "redPackets[0].time"},
        {R"({"accounts": [{"id": 100001}], "redPackets": [{"id": 1, "from": 100001, "shares": [5, -5]}]})",
         "redPackets[0].shares[1]"},
        {R"({"bills": [{"id": "b", "gameType": 9, "rounds": -8}]})", "bills[0].rounds"},
        // A key given twice, at any depth, of which one would be read and the other lost at the next save.
        {R"({"accounts": [], "bills": [], "accounts": [{"id": 100001}]})", "accounts"},
        {R"({"accounts": [{"id": 100001, "money": 5, "deviceId": "d", "money": 90000}]})", "accounts[0].money"},
        {R"({"accounts": [{"id": 100001, "mails": [{"id": 1, "gift": [[999, 5]], "gift": []}]}]})",
         "accounts[0].mails[0].gift"},
        {R"({"accounts": [{"id": 100001}], "unknown": {"a": 1, "a": 2}})", "unknown.a"},
        // Ids that no account may have, and one given twice.
        {R"({"accounts": [{"id": 100001}, {"id": 100001}]})", "accounts[1].id"},
        {R"({"accounts": [{"id": 100001}, {"id": 2147483648}]})", "accounts[1].id"},
        {R"({"accounts": [{"id": "100002"}]})", "accounts[0].id"},
        {R"({"accounts": [{"id": 1000}]})", "accounts[0].id"},
        {R"({"accounts": [{"deviceId": "d"}]})", "accounts[0].id"},
        {R"({"bills": [{"id": "b", "gameType": 12345}]})", "bills[0].gameType"},
        {R"({"bills": [{"id": "b"}]})", "bills[0].gameType"},
        {R"({"bills": [{"id": "b", "gameType": 9, "players": [100001, 100002, 100003]}]})", "bills[0].players"},
        {R"({"bills": [{"id": "b", "gameType": 9, "players": [100001, 100002, 100003, 100004, 100005]}]})",
         "bills[0].players"},
        {R"({"bills": [{"id": "b", "gameType": 9, "hands": [[1, 2, 3, "4"]]}]})", "bills[0].hands[0][3]"},
        {R"({"accounts": [{"id": 100001}], "redPackets": [{"id": 1, "from": 100001}, {"id": 1, "from": 100001}]})",
         "redPackets[1].id"},
        {R"({"accounts": [{"id": 100001}], "redPackets": [{"id": 1, "from": 100001, "grabs": [{"user": []}]}]})",
         "redPackets[0].grabs[0].user"},
    };
    // The whole path is compared, so naming merely the account or list around the damage is not
    // enough.
    for (const auto& [text, where] : cases) EXPECT_EQ(damageIn(text), std::string(where)) << text;

    // A file of an earlier run, which lacks the fields added since, is sound, and so is one at every edge.
    EXPECT_EQ(damageIn(R"({"accounts": [{"id": 100001, "deviceId": "d"}, {"id": 1001}]})"), "sound");
    // The largest values still taken: 2^63 - 1 coins, 2^31 - 1 wins, and level 11965, one below
    // the level refused above.
    EXPECT_EQ(
        damageIn(R"({"accounts": [{"id": 100001, "money": 9223372036854775807, "level": 11965, "wins": 2147483647}]})"),
        "sound");
    // With no lists at all the server starts too, just without anything saved.
    EXPECT_EQ(damageIn("{}"), "sound");
}

TEST(SavedState, AListOfAFixedSizeHoldsNeitherFewerNorMore) {
    // The outer brackets only wrap the value under test, which `[0]` takes out again: lists of
    // one, three and five items, and an object in place of a list.
    for (const char* text : {"[[1]]", "[[1, 2, 3]]", "[[1, 2, 3, 4, 5]]", "[{}]"}) {
        EXPECT_THROW(storedList(Json::decode(text)[0], 2), DamagedState) << text;
    }
    EXPECT_EQ(storedList(Json::decode("[[1, 2]]")[0], 2).size(), 2u);
    // A value that is absent gives an empty list and no damage, so a caller that asks for two must
    // be ready for two or none.
    EXPECT_TRUE(storedList(Json(), 2).empty());
}

TEST(SavedState, TheDamageNamesItsPlaceAndAShortFormOfWhatLiesThere) {
    try {
        // Only the constructor matters here, as it should throw. The nick is a list with one text
        // of 500 letters, far longer than the message may be.
        Server(
            {.saved = Json::decode(R"({"accounts": [{"id": 100001, "nick": [")" + std::string(500, 'x') + R"("]}]})")});
        // Reached only if the server started after all.
        FAIL();
    } catch (const DamagedState& damage) {
        const std::string what = damage.what();
        EXPECT_TRUE(what.starts_with(R"(accounts[0].nick: [")")) << what;
        // The value is cut short and marked with dots, and what was expected follows it, so a huge
        // value cannot bury the reason.
        EXPECT_TRUE(what.ends_with("... should be a text")) << what;
        EXPECT_LT(what.size(), 100u);
    }
}

TEST(SavedState, NoNewGuestTakesAnIdOnceTheLastIdIsGiven) {
    // The saved id is 2^31 - 2, which leaves a single id above it, 2^31 - 1.
    Server server({.saved = Json::decode(R"({"accounts": [{"id": 2147483646, "deviceId": "below the top"}]})")});
    Account* last = server.accounts().addGuest("the last one");
    // Stops here on null, as the next line reads the account.
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->id.value, 2147483647);
    // No id is left, so the answer is null; counting on would run past what an id can hold.
    EXPECT_EQ(server.accounts().addGuest("one too many"), nullptr);
    // The refused guest left the accounts that were there as they were.
    EXPECT_EQ(server.accounts().findByDevice("below the top")->id.value, 2147483646);

    // A new device is refused at sign-in, and everyone else signs in as before.
    const Json refused = signIn(server, "a newcomer");
    EXPECT_EQ(refused["status"].asInt(), 0);
    EXPECT_EQ(refused["msg"].asString(), "无法创建新账号");
    EXPECT_EQ(signIn(server, "the last one")["data"]["mid"].asInt(), 2147483647);
}

TEST(SavedState, ANewGuestTakesNoIdShownOrSetAsideBeforeAndEachIsKeptBeforeAnyoneSeesIt) {
    std::vector<std::int64_t> kept;
    bool canKeep = true;
    // The saved guest has 100,003, but ids below 100,096 count as taken, and none from there on is
    // kept yet. So the very first new guest has to ask for more.
    Server server({.saved = Json::decode(R"({"accounts": [{"id": 100003, "deviceId": "saved"}]})"),
                   .guestIds = {.takenBelow = 100'096, .keptBelow = 100'096, .keep = [&](std::int64_t end) {
                                    // Before the guest is there to be shown.
                                    EXPECT_EQ(server.accounts().all().rbegin()->first.value,
                                              kept.empty() ? 100'003 : end - 1001);
                                    // Notes each request, also those that will be refused. The
                                    // check above uses 1000 ids kept ahead: the second request has
                                    // the end 102,096, and the last guest then present has 102,096
                                    // - 1001 = 101,095.
                                    kept.push_back(end);
                                    return canKeep;
                                }}});
    Accounts& accounts = server.accounts();
    // The lower bound wins over the next id after the saved guest, which would be 100,004.
    EXPECT_EQ(accounts.addGuest("first")->id.value, 100'096);
    EXPECT_EQ(kept, (std::vector<std::int64_t>{100'096 + kGuestIdsKeptAhead}));
    // The ids kept ahead are given without keeping more; the first past them keeps the next ones first.
    while (accounts.all().rbegin()->first.value < 100'096 + kGuestIdsKeptAhead - 1) accounts.addGuest("more");
    // Guests up to 101,095 were added from the ids kept with the first request, so no second one
    // was made.
    EXPECT_EQ(kept.size(), 1u);
    canKeep = false;
    // The next id, 101,096, is the first past those kept. The request for more fails, so no guest
    // is added, and the lookup below finds no trace of one.
    EXPECT_EQ(accounts.addGuest("unkept"), nullptr);
    EXPECT_EQ(accounts.findByDevice("unkept"), nullptr);
    // At sign-in a failure to keep ids gives the same message as having no id left.
    EXPECT_EQ(signIn(server, "refused")["msg"].asString(), "无法创建新账号");
    // A known device needs no new id, so it signs in even while nothing can be kept.
    EXPECT_EQ(signIn(server, "saved")["data"]["mid"].asInt(), 100'003);
    canKeep = true;
    // The failed tries used up no id: this guest gets 101,096, the one that was refused before.
    EXPECT_EQ(signIn(server, "kept at last")["data"]["mid"].asInt(), 100'096 + kGuestIdsKeptAhead);
    EXPECT_EQ(kept.back(), 100'096 + 2 * kGuestIdsKeptAhead);

    // What is kept never reaches past the last id; and what the accounts hold outweighs a lower bound.
    std::int64_t last = 0;
    // Here the saved account lies far above the bound of 100,500, so the next id follows the
    // account.
    Accounts top(Json::decode(R"([{"id": 2147483000, "deviceId": "high"}])"),
                 {.takenBelow = 100'500, .keep = [&last](std::int64_t end) { return (last = end) > 0; }});
    EXPECT_EQ(top.addGuest("next")->id.value, 2'147'483'001);
    // 1000 ids ahead of 2,147,483,001 would end at 2,147,484,001, beyond the last id, so the end
    // asked for is cut to `kPastTheLastId`.
    EXPECT_EQ(last, kPastTheLastId);
}

TEST(SavedState, ADeviceAndANumberFindTheirAccountsAlsoAfterABinding) {
    // The two guests of one device are saved with the higher id first, so the lookup cannot get
    // the right one just by the order of the list.
    Server server({.saved = Json::decode(R"({"accounts": [
        {"id": 100003, "deviceId": "shared"}, {"id": 100002, "deviceId": "shared"},
        {"id": 100004, "deviceId": "other", "phone": "13800000004"}]})")});
    Accounts& accounts = server.accounts();
    // Of two guests of one device, the first keeps it.
    EXPECT_EQ(accounts.findByDevice("shared")->id.value, 100002);
    // An account with a phone number is not found by its device, which leads only to guests
    // without one.
    EXPECT_EQ(accounts.findByDevice("other"), nullptr);
    EXPECT_EQ(accounts.findByPhone("13800000004")->id.value, 100004);

    // Binding a number takes 100002 away from its device, so the device now leads to the other
    // guest on it, 100003.
    accounts.bindPhone(*accounts.findByDevice("shared"), "13800000002");
    EXPECT_EQ(accounts.findByDevice("shared")->id.value, 100003);
    EXPECT_EQ(accounts.findByPhone("13800000002")->id.value, 100002);
    // Binding again replaces the number: the old one must stop leading to the account, or two
    // numbers would open it.
    accounts.bindPhone(*accounts.find(UserId{100002}), "13900000002");
    EXPECT_EQ(accounts.findByPhone("13800000002"), nullptr);
    EXPECT_EQ(accounts.findByPhone("13900000002")->id.value, 100002);

    const Account& added = *accounts.addGuest("fresh");
    // Compares addresses: the lookup has to give the stored account itself, so a change made
    // through one is seen through the other.
    EXPECT_EQ(accounts.findByDevice("fresh"), &added);
    // No bound was given, so the id is one above the highest account, 100004.
    EXPECT_EQ(added.id.value, 100005);
    EXPECT_EQ(accounts.findByPhone(""), nullptr);
}

} // namespace
} // namespace mj::standin
