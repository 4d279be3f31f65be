#include "protocol/packets/pushes.h"
#include "standin/standin_test.h"

namespace mj::standin {
namespace {

using WebMethods = StandinTest;

/// What the client reads of a reply, as paths into "data". A path that ends in "[]" is read from each element.
struct Expected {
    // Module and method joined by '#', which the test splits before the call: "apple#check" is
    // sent as "apple" and "check". An entry without '#' would send the whole string as both parts,
    // since npos + 1 wraps round to 0.
    const char* method;
    Json params;
    // An empty list still tests something: the call must answer with status 1 and an object or
    // array as its data.
    std::vector<std::string> fields;
};

/// Walks "a/b" into `data`; "list[]/mid" into every element of "list".
void expectFields(const Json& data, const std::string& path, const std::string& method) {
    // Takes one step off the path and leaves the rest to the next call. "list[]/mid" gives head
    // "list[]" and rest "mid"; "s1/1/status" is looked up in three steps, and the walk ends when
    // nothing is left after the slash.
    const auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    if (head.ends_with("[]")) {
        // A bare "[]" means that the data itself is the list; otherwise the two brackets are cut
        // off to get the key, so "list[]" reads "list".
        const Json& list = head == "[]" ? data : data[head.substr(0, head.size() - 2)];
        // Over an empty list the loop below would pass without looking at anything, so emptiness
        // fails here. A list named without brackets, like "list" of friend#friend_list, only has
        // to be present.
        ASSERT_FALSE(list.empty()) << method << ": " << path;
        for (const Json& item : list.items()) expectFields(item, rest, method);
        return;
    }
    // A fatal assertion leaves only the call it stands in. The caller goes on with the next
    // element or path, so one run can report several missing fields. Such assertions also need a
    // function that returns void.
    ASSERT_TRUE(data.contains(head)) << method << ": " << path;
    if (!rest.empty()) expectFields(data[head], rest, method);
}

// Every request of the burst after the lobby login and of what its replies ask for.
const std::vector<Expected> kBurst{
    {"apple#check", {}, {"appleOneKey", "androidOneKey", "activity", "friend", "jidiPay", "mmPay"}},
    {"system#upnotice", Json::object({{"newver", "1.6.0"}}), {}},
    {"basecfg#index",
     Json::object({{"cfgParam", Json::object({{"s1", 1}, {"d1", 0xf}})}, {"time", 0}}),
     {"s1/1/status", "s1/1/conf/9/1", "s1/1/time", "d1/1/money", "d1/1/num", "d1/1/open"}},
    {"baseinfo#index",
     Json::object({{"cfgParam", Json::object({{"s1", 0x10f}, {"d1", 0xfffff}})}}),
     {"s1/1",   "s1/2",    "s1/4",    "s1/8",    "s1/256/title", "s1/256/desc", "s1/256/logo", "s1/256/url",
      "d1/1",   "d1/2",    "d1/8",    "d1/16",   "d1/32",        "d1/64",       "d1/128",      "d1/256/22",
      "d1/512", "d1/1024", "d1/2048", "d1/4096", "d1/8192",      "d1/16384",    "d1/32768"}},
    {"pay#payconf", {}, {"[]/id", "[]/limit", "[]/tips"}},
    {"newpay#getproduct",
     {},
     {"[]/id", "[]/pamount", "[]/pchips", "[]/pcard", "[]/pcoins", "[]/pnum", "[]/psort", "[]/ptype", "[]/pname",
      "[]/pdesc", "[]/pimg", "[]/iden", "[]/idenHD"}},
    {"activity#firstpay", Json::object({{"act", "detail"}}), {"open", "title", "money", "gif", "award", "rmb", "btn"}},
    {"sign#getinfo", {}, {"title", "award", "tipsmoney", "today", "list[]/money"}},
    {"room#getlist",
     {},
     {"list[]/gametype", "list[]/level", "list[]/recommend", "list[]/require", "list[]/xzrequire", "list[]/uppermost",
      "list[]/basechip", "list[]/tips", "time"}},
    {"pay#recommend", {}, {"money[]/price", "money[]/min", "money[]/max"}},
    {"market#getlist", {}, {"[]/cid", "[]/desc", "[]/icon", "[]/name", "[]/type", "[]/vtype", "[]/value", "[]/stype"}},
    {"friend#friend_list", {}, {"list", "max"}},
    {"friend#require_list", {}, {"list"}},
    {"system#notices", {}, {"[]/title", "[]/content", "[]/link_type", "[]/link_content", "[]/start_time"}},
    {"activity#actrelated", {}, {"act_num"}},
    {"rggif#info", {}, {"time", "award", "gif/999", "open"}},
    {"task#checksharestatus", {}, {"status", "money", "id"}},
    {"bankrupt#bankruptData", {}, {"status", "now", "times", "money"}},
    {"taskopinion#opinionStatus", {}, {"status", "money"}},
    {"pay#checkWebPay", {}, {"open"}},
};

// What the other screens ask for, by the same measure.
const std::vector<Expected> kScreens{
    {"user#getinfo",
     {},
     {"mid", "nick", "sex", "money", "level", "exp", "exp_cur", "exp_need", "wintimes", "drawtimes", "losetimes",
      "title", "tid", "tarr/0", "bimg", "simg"}},
    {"user#getuserbestdata",
     Json::object({{"gid", 9}}),
     {"gid", "round", "maxwm", "maxfan", "bestpx", "gangsum", "gensum", "husum"}},
    {"activity#taskbox",
     Json::object({{"act", "detail"}}),
     {"list[]/id", "list[]/type", "list[]/title", "list[]/desc", "list[]/remark", "list[]/goal", "list[]/now",
      "list[]/fee", "list[]/award", "list[]/next", "time"}},
    {"friend#gift_list", {}, {"list", "award_count", "award_current"}},
    {"friend#recommend", {}, {"[]/mid", "[]/nick", "[]/sex", "[]/simg", "[]/money", "[]/playstr"}},
    {"room#proplist", Json::object({{"level", 101}}), {"level", "limit", "prop[]/id", "prop[]/money"}},
    {"mail#getlist", {}, {"[]/id", "[]/title", "[]/desc", "[]/time", "[]/status", "[]/gift", "[]/award"}},
    {"mail#view",
     Json::object({{"param", Json::object({{"id", 1}})}}),
     {"id", "title", "receive", "status", "content", "send", "giftArr/22"}},
    {"ranking#getlist",
     Json::object({{"type", 1}, {"pstart", 1}, {"pend", 10}}),
     {"hours", "pstart", "next", "info/mid", "info/award", "info/Bimg", "info/rank", "list[]/mid", "list[]/level",
      "list[]/nick", "list[]/sex", "list[]/simg", "list[]/bimg", "list[]/rank", "list[]/winstr", "list[]/playstr",
      "list[]/money", "list[]/title", "list[]/winpro"}},
    {"redenvelope#getlog", Json::object({{"pstart", 1}, {"pend", 10}}), {"list", "next", "num", "money"}},
    {"redenvelope#sendlog", Json::object({{"pstart", 1}, {"pend", 10}}), {"list", "next", "num", "money"}},
    {"battle#room_config",
     {},
     {"level", "list/180/money", "list/180/basepoint", "list/180/roundnum", "list/180/playtype"}},
    {"battle#billing", Json::object({{"page", 0}}), {"list"}},
    {"battle#invite_content",
     Json::object({{"fid", 123456}, {"fields", Json::object({{"roundnum", 8}, {"gamename", "国标麻将"}})}}),
     {"weixin/desc", "weixin/icon", "weixin/url", "qq/desc", "sms/desc"}},
    {"user#getinfos",
     Json::object({{"mids", Json::array({1001, 1002})}}),
     {"[]/mid", "[]/nick", "[]/sex", "[]/money", "[]/simg"}},
    {"friend#userinfo",
     Json::object({{"param", Json::object({{"mids", Json::array({1001})}})}}),
     {"1001/nick", "1001/sex", "1001/simg"}},
    {"market#getchangelog", {}, {}},
    {"pay#reportOrder", {}, {}},
};

// Both tables run in order against the same server and account, so an entry may meet what earlier
// calls left behind. A new entry that spends or collects something can change what the ones after
// it receive.
TEST_F(WebMethods, RepliesCarryWhatTheClientReads) {
    for (const auto* table : {&kBurst, &kScreens}) {
        for (const Expected& expected : *table) {
            const std::string method = expected.method;
            const auto hash = method.find('#');
            const Json reply = call(method.substr(0, hash), method.substr(hash + 1), expected.params);
            // Unlike a missing field, a refused request ends the whole test here, and the entries
            // after it are not tried. The message carries the server's own reason.
            ASSERT_EQ(reply["status"].asInt(), 1) << method << ": " << reply["msg"].asString();
            ASSERT_TRUE(reply["data"].isObject() || reply["data"].isArray()) << method;
            for (const std::string& path : expected.fields) expectFields(reply["data"], path, method);
        }
    }
}

// Tables of methods are merged with take. The first one brings in "mail#getlist"; the second
// brings the same name and must throw std::logic_error instead of replacing the first handler. The
// two handlers differ only to be distinct: neither is run.
TEST(WebSubjects, EverySubjectIsLinkedAndAMethodThatTwoAddStopsTheStart) {
    WebApi api;
    WebApi mail;
    mail.on("mail#getlist", [](const WebCall& call) { call.reply(Json::array()); });
    api.take(std::move(mail), "mail");
    WebApi other;
    other.on("mail#getlist", [](const WebCall& call) { call.refuse("no"); });
    EXPECT_THROW(api.take(std::move(other), "other"), std::logic_error);

    // Each subject registers itself from a file that nothing else names: a method of each.
    Server server;
    // Only the presence of each name is asked for, so no handler runs and no login is needed. A
    // linker may drop an object file from a static library when nothing refers to it, and its
    // registrations would vanish without a build error; a new subject deserves a name in this
    // list.
    for (const char* method :
         {"user#getinfo", "market#sendsouna", "room#getlist", "friend#friend_list", "battle#room_config", "login#index",
          "mail#getlist", "user#verifycode", "ranking#getlist", "newpay#createorder", "baseinfo#index", "sign#getinfo"})
        EXPECT_TRUE(server.web().has(method)) << method;
}

// The request's numbers are bit masks, and the reply names each entry by the decimal value of its
// bit: 0x2000 comes back as the key "8192".
TEST_F(WebMethods, BaseInfoAnswersOnlyTheBitsAskedFor) {
    const Json data =
        call("baseinfo", "index", Json::object({{"cfgParam", Json::object({{"s1", 0}, {"d1", 0x2000}})}}))["data"];
    EXPECT_TRUE(data["s1"].empty());
    // Comparing the full list of keys also catches entries that were not asked for, which a lookup
    // of "8192" alone would let through.
    EXPECT_EQ(data["d1"].keys(), std::vector<std::string>{"8192"});
}

TEST_F(WebMethods, YesterdaysFirstThreeOnThePeakBoardCollectTheirAwardOnceToday) {
    // Mask 0x8 asks for the single entry "8", which holds the coins that can be collected now, or
    // 0. Reading it collects nothing, so it can be checked before and after the claim.
    const auto award = [this] {
        return call("baseinfo", "index", Json::object({{"cfgParam", Json::object({{"d1", 0x8}})}}))["data"]["d1"]["8"]
            .asInt64();
    };
    // Kept from the first day on purpose: the winnings below belong to this day, while later steps
    // ask the server for its day again after the clock has moved.
    const int today = server.today();
    standin::Account& rival = *server.accounts().find(UserId{1001});
    rival.countWinnings(9'000, today);
    account().countWinnings(4'000, today);
    // Winnings of one day add up: 4'000 and 1'000 make the 5'000 that the board shows, behind the
    // rival's 9'000, hence rank 2.
    account().countWinnings(1'000, today);
    EXPECT_EQ(award(), 0) << "today's board pays tomorrow";
    EXPECT_EQ(call("ranking", "peakaward")["status"].asInt(), 0);
    const Json board = call("ranking", "getlist", Json::object({{"type", 1}, {"pstart", 1}, {"pend", 2}}))["data"];
    EXPECT_EQ(board["info"]["rank"].asInt(), 2);
    EXPECT_EQ(board["info"]["winstr"].asInt64(), 5'000);
    EXPECT_EQ(board["list"][std::size_t{0}]["mid"].asInt(), 1001);

    // Yesterday's board is now the one that pays. The loss counted next belongs to the new day and
    // must not overwrite the 5'000 of the day before, or the second place and its 30'000 would be
    // lost.
    server.advance(24h);
    account().countWinnings(-300, server.today()); // a hand today keeps yesterday's count
    EXPECT_EQ(award(), 30'000);
    // The reply's "money" is the new balance and not the sum paid, so the balance is noted before
    // the claim.
    const Coins before = account().money;
    const Json paid = call("ranking", "peakaward");
    ASSERT_EQ(paid["status"].asInt(), 1);
    EXPECT_EQ(paid["data"]["money"].asInt64(), before + 30'000);
    EXPECT_EQ(award(), 0);
    EXPECT_EQ(call("ranking", "peakaward")["status"].asInt(), 0);

    // One more day on, yesterday is the day that holds only the loss of 300, and the first day's
    // 5'000 no longer counts.
    server.advance(24h);
    EXPECT_EQ(award(), 0) << "a day that lost earns no place";
}

// Changes a bot by hand, saves, and builds a second server from the save. The state goes through
// encode and decode, so whatever the text form cannot carry shows up as a difference.
TEST_F(WebMethods, BotsKeepTheirHandsCoinsAndFriendsAcrossARestartAndStayBots) {
    Account& bot = *server.accounts().find(UserId{1003});
    bot.recordHand(800);
    bot.countWinnings(800, server.today());
    bot.money = 123'456;
    // Friendship is held on both accounts, so the test enters it on both sides.
    bot.friends.insert(account().id);
    account().friends.insert(bot.id);

    // The new server starts at the old one's time. Winnings are asked for by day, and with another
    // start day winningsOn(today) would look at a day on which nothing was counted.
    Server restarted({.startTime = server.unixTime(), .saved = Json::decode(server.save().encode())});
    const Account& kept = *restarted.accounts().find(bot.id);
    EXPECT_TRUE(kept.isBot);
    EXPECT_EQ(kept.wins, bot.wins);
    EXPECT_EQ(kept.money, 123'456);
    EXPECT_EQ(kept.winningsOn(restarted.today()), 800);
    EXPECT_TRUE(kept.friends.contains(account().id));
    // The widest check: saving the restored server must give the same state again, which covers
    // fields that are not compared one by one above.
    EXPECT_EQ(restarted.save(), server.save());
    const auto bots =
        std::ranges::count_if(restarted.accounts().all(), [](const auto& each) { return each.second.isBot; });
    // The total shows that a restart neither adds a second set of bots beside the restored ones
    // nor turns some into players.
    EXPECT_EQ(bots, 18);
}

// The length rule in numbers: seven Chinese characters take 21 bytes, but the seventh begins at
// offset 18 and is accepted; the eighth would begin at offset 21 and is refused. Of plain letters,
// the twentieth begins at offset 19 and fits, while the twenty-first begins at offset 20 and does
// not.
TEST_F(WebMethods, ANicknameKeepsItsSpacesAndARefusalSaysWhatIsWrong) {
    struct Case {
        const char* nick;
        const char* refusal; // null when the nickname is taken
    };
    const char* const invisible = "昵称中含有看不见的字符，请重新输入";
    const char* const control = "昵称中含有控制字符，请重新输入";
    // A character may begin within the first twenty bytes.
    for (const Case& each :
         {Case{"Li Lei", nullptr}, Case{"七个汉字的昵称", nullptr}, Case{"八个汉字的长昵称", "昵称太长，请重新输入"},
          Case{"abcdefghijklmnopqrst", nullptr}, Case{"abcdefghijklmnopqrstu", "昵称太长，请重新输入"},
          Case{"", "昵称不能为空"}, Case{"百分之%", "输入的昵称中包含非法字符"}, Case{"李\xe2\x80\x8b雷", invisible},
          Case{"abc\xe2\x80\xaetxt", invisible}, Case{"李\x1b[2J", control}, Case{"a\xc2\x85", control}}) {
        // Accepted names stay on the account from case to case, so the name to compare with after
        // a refusal is read anew each time: it is the last one accepted.
        const std::string before = account().nick;
        const Json reply = call("user", "updateinfo", Json::object({{"nick", each.nick}}));
        if (!each.refusal) {
            EXPECT_EQ(reply["status"].asInt(), 1) << each.nick;
            EXPECT_EQ(account().nick, each.nick);
        } else {
            EXPECT_NE(reply["status"].asInt(), 1) << each.nick;
            EXPECT_EQ(reply["msg"].asString(), each.refusal) << each.nick;
            EXPECT_EQ(account().nick, before);
        }
    }
}

// The reply carries a time that the client sends back with its next request. With 0 the names come
// in full under status 1; with the time just received the answer is status 0 and leaves out
// "conf".
TEST_F(WebMethods, KnownPatternNamesAreNotSentAgain) {
    const auto names = [this](std::int64_t time) {
        return call("basecfg", "index", Json::object({{"time", time}}))["data"]["s1"]["1"];
    };
    const Json fresh = names(0);
    EXPECT_EQ(fresh["status"].asInt(), 1);
    const Json known = names(fresh["time"].asInt64());
    EXPECT_EQ(known["status"].asInt(), 0);
    EXPECT_FALSE(known.contains("conf"));
}

// Walks one account through sign-in, gift and bankruptcy aid, then a day further. Coins are set by
// hand between steps because a paid claim lifts the balance.
TEST_F(WebMethods, DailyRewardsComeOnceADay) {
    const auto status = [this](const char* module, const char* method, const Json& params = {}) {
        return call(module, method, params)["status"].asInt();
    };
    const Coins start = account().money;
    // The header, and the lobby's farewell from the base information, promise what tomorrow's sign-in pays once
    // today's is done, before and after it.
    const auto farewellAward = [this] {
        // 0x40 asks for the entry "64" alone, and a zero mask for "s1" leaves that part empty.
        const Json masks = Json::object({{"s1", 0}, {"d1", 0x40}});
        return call("baseinfo", "index", Json::object({{"cfgParam", masks}}))["data"]["d1"]["64"].asInt64();
    };
    EXPECT_EQ(call("sign", "getinfo")["data"]["tipsmoney"].asInt64(), 1'000);
    EXPECT_EQ(farewellAward(), 1'000);
    // The reply gives the balance after the award, so 500 coins are paid on the first day. The
    // 1'000 above is what the next day brings, not today's sum.
    EXPECT_EQ(call("sign", "getaward")["data"]["money"].asInt64(), start + 500);
    EXPECT_EQ(status("sign", "getaward"), 0);
    EXPECT_EQ(call("sign", "getinfo")["data"]["award"].asInt(), 2);
    EXPECT_EQ(call("sign", "getinfo")["data"]["tipsmoney"].asInt64(), 1'000);
    EXPECT_EQ(farewellAward(), 1'000);
    EXPECT_EQ(status("rggif", "award"), 1);
    EXPECT_EQ(status("rggif", "award"), 0);

    // Refused for having too many coins, not for a used-up limit: no aid has been claimed yet, and
    // the same request succeeds once the balance is 10.
    EXPECT_EQ(status("user", "bankrupt"), 0);
    account().money = 10;
    EXPECT_EQ(call("bankrupt", "bankruptData")["data"]["status"].asInt(), 1);
    // The aid pays what its information names as a claim's coins.
    EXPECT_EQ(call("user", "bankrupt")["data"]["money"].asInt64(),
              10 + call("bankrupt", "bankruptData")["data"]["money"].asInt64());
    account().money = 10;
    EXPECT_EQ(status("user", "bankrupt"), 1);
    // The balance is put back to 10 before the third claim, so that its refusal can only come from
    // the two claims already made today. The information then shows status 2 where it showed 1
    // before.
    account().money = 10;
    EXPECT_EQ(status("user", "bankrupt"), 0);
    EXPECT_EQ(call("bankrupt", "bankruptData")["data"]["status"].asInt(), 2);

    // The new day brings back both the sign-in, now at day 2 of the streak, and the aid. The aid
    // is paid although the sign-in has just added its award to the 10 coins.
    server.advance(24h);
    EXPECT_EQ(call("sign", "getinfo")["data"]["today"].asInt(), 2);
    EXPECT_EQ(call("sign", "getaward")["data"]["money"].asInt64(), account().money);
    EXPECT_EQ(account().signStreak, 2);
    EXPECT_EQ(status("user", "bankrupt"), 1);
}

TEST_F(WebMethods, ATreasureBoxOpensWhenItsHandsArePlayedOrForAFee) {
    const auto open = [this](int id) {
        return call("activity", "taskbox", Json::object({{"act", "award"}, {"id", id}}));
    };
    const auto copper = [this] {
        return call("activity", "taskbox", Json::object({{"act", "detail"}}))["data"]["list"][std::size_t{0}];
    };
    // With no hand played a box can only be bought, and 100 coins are too few for that.
    account().money = 100;
    EXPECT_EQ(open(1)["status"].asInt(), 0);
    // A refusal names the act it answers as well, so the client can tell which request failed.
    EXPECT_EQ(me.last<PhpResponse>().data["act"].asString(), "award");

    // The task tells how many hands are still to play, as its bar counts them.
    EXPECT_EQ(copper()["remark"].asString(), "再玩3局即可开启");
    account().wins = 1;
    EXPECT_EQ(copper()["now"].asInt(), 1);
    EXPECT_EQ(copper()["remark"].asString(), "再玩2局即可开启");
    // More hands than the box needs: the count shown stops at 3, so the bar never passes its goal.
    account().wins = 5;
    EXPECT_EQ(copper()["now"].asInt(), 3);
    EXPECT_EQ(copper()["remark"].asString(), "任务已完成，可以开启宝箱");

    // An earned box costs nothing: 100 coins become 1'100 and the reply has no "fee". Opening it
    // uses up the three hands, so the next box starts counting from 0.
    account().wins = 3;
    const Json opened = open(1);
    EXPECT_EQ(opened["data"]["num"].asInt(), 1'100);
    EXPECT_FALSE(opened["data"].contains("fee"));
    EXPECT_EQ(opened["data"]["next"]["now"].asInt(), 0);

    account().money = 5'000;
    // Box 2 is not earned yet, so its fee is taken and named in the reply; fee and reward together
    // leave 7'000.
    EXPECT_EQ(open(2)["data"]["fee"].asInt(), 1'000);
    EXPECT_EQ(account().money, 5'000 - 1'000 + 3'000);
}

TEST_F(WebMethods, ADayHasSoManyBoxesOfAKindSoThatBuyingThemEarlyCannotPayWithoutEnd) {
    const auto open = [this](int id) {
        return call("activity", "taskbox", Json::object({{"act", "award"}, {"id", id}}));
    };
    const auto list = [this] { return call("activity", "taskbox", Json::object({{"act", "detail"}}))["data"]["list"]; };
    // Enough for all the fees below, so a refusal cannot come from a lack of coins. Box 2 pays
    // 3'000 for a fee of 1'000, a gain of 2'000 each time; only the daily count keeps that from
    // being repeated for ever.
    account().money = 100'000;
    for (const auto& [id, perDay] : {std::pair{1, 3}, std::pair{2, 2}}) {
        SCOPED_TRACE(id);
        // Opens all but the day's last box. For three a day this makes two rounds, each of which
        // must offer a next box; the third, opened after the loop, must not.
        for (int round = 1; round < perDay; ++round)
            EXPECT_TRUE(open(id)["data"].contains("next")) << "round " << round << " has a box after it";
        const Json last = open(id);
        EXPECT_EQ(last["status"].asInt(), 1);
        EXPECT_FALSE(last["data"].contains("next")) << "the day's last box of the kind";

        const Coins money = account().money;
        EXPECT_EQ(open(id)["status"].asInt(), 0);
        EXPECT_EQ(account().money, money) << "neither fee nor reward once the day's boxes are opened";
        // Boxes are numbered from 1 and listed from 0.
        const Json row = list()[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(row["award"].asInt(), 2);
        EXPECT_EQ(row["next"].asInt(), 0) << "so the popup leaves it out";
    }

    server.advance(24h);
    EXPECT_EQ(list()[std::size_t{0}]["award"].asInt(), 0);
    EXPECT_EQ(open(1)["status"].asInt(), 1) << "a new day brings its boxes";
}

TEST_F(WebMethods, TheGoldBoxOpensOnceADayAfterAPurchase) {
    const auto gold = [this] {
        return call("activity", "taskbox", Json::object({{"act", "detail"}}))["data"]["list"][std::size_t{2}];
    };
    const auto open = [this] { return call("activity", "taskbox", Json::object({{"act", "award"}, {"id", 3}})); };
    EXPECT_EQ(gold()["remark"].asString(), "今日充值满6元即可开启");
    EXPECT_EQ(gold()["award"].asInt(), 0);
    EXPECT_EQ(open()["status"].asInt(), 0) << "it is not sold for coins";

    // Stands in for a purchase of 6 yuan today. The sum counts only together with its day: after
    // the clock moves on, paidOnPayDay is still 6 but payDay is yesterday, and the box is shut
    // again.
    account().payDay = server.today();
    account().paidOnPayDay = 6;
    // "award" goes through three values here: 0 while the box cannot be opened, 1 when it is ready
    // and 2 once it has been opened today.
    EXPECT_EQ(gold()["award"].asInt(), 1);
    const Json opened = open();
    EXPECT_EQ(opened["status"].asInt(), 1);
    EXPECT_FALSE(opened["data"].contains("next")) << "the day's gold box is done";
    EXPECT_EQ(gold()["award"].asInt(), 2);
    EXPECT_EQ(gold()["next"].asInt(), 0);
    EXPECT_EQ(open()["status"].asInt(), 0);

    server.advance(24h);
    EXPECT_EQ(gold()["award"].asInt(), 0);
}

TEST_F(WebMethods, TheNewPlayersGiftWaitsUntilMidnightOnceCollected) {
    const auto info = [this] { return call("rggif", "info")["data"]; };
    EXPECT_EQ(info()["time"].asInt(), 0);
    EXPECT_EQ(info()["award"].asInt(), 1);

    const int trumpets = account().trumpets;
    // The numbers in "gif" are what the player holds afterwards, not what was added: "999" is the
    // coin balance and "22" the trumpets, two more than before.
    const Json totals = call("rggif", "award")["data"]["gif"];
    EXPECT_EQ(totals["999"].asInt64(), account().money);
    EXPECT_EQ(totals["22"].asInt(), trumpets + 2);
    const Json waiting = info();
    EXPECT_EQ(waiting["award"].asInt(), 0);
    EXPECT_EQ(waiting["time"].asInt64(), server.secondsToTomorrow());
    EXPECT_GT(waiting["time"].asInt64(), 0);
    EXPECT_LE(waiting["time"].asInt64(), 24 * 3600);

    // Moves exactly as far as the reply told the client to wait, so the gift must be ready at the
    // very first second of the new day.
    server.advance(std::chrono::seconds(server.secondsToTomorrow()));
    EXPECT_EQ(info()["time"].asInt(), 0);
    EXPECT_EQ(info()["award"].asInt(), 1);
}

TEST_F(WebMethods, TheNewPlayersGiftLastsTheFiveDaysThatTheWelfareCentrePromises) {
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(call("rggif", "info")["data"]["open"].asInt(), 1);
        EXPECT_EQ(call("rggif", "award")["status"].asInt(), 1);
        server.advance(24h);
    }
    // Five days have passed and the last gift was taken a day ago, so the daily limit cannot
    // explain the refusal: the offer itself has ended.
    EXPECT_EQ(call("rggif", "info")["data"]["open"].asInt(), 0);
    EXPECT_EQ(call("rggif", "award")["status"].asInt(), 0);
}

} // namespace
} // namespace mj::standin

namespace mj::standin {
namespace {

using MarketMethods = StandinTest;

TEST_F(MarketMethods, AGiftCodeIsGoodOnceForEachPlayerAndExchangesAreKeptWithWhereTheyWent) {
    const auto change = [this](Json param) { return call("market", "change", Json::object({{"param", param}})); };
    // A gift code goes through the same request as an exchange, with cid 9999 and the code in
    // "append".
    const Json redeem = Json::object({{"cid", 9999}, {"num", 1}, {"append", "CHAGUAN666"}});
    const Coins before = account().money;
    const Json first = change(redeem);
    ASSERT_EQ(first["status"].asInt(), 1) << first["msg"].asString();
    EXPECT_EQ(account().money, before + 6'666);
    EXPECT_EQ(first["data"]["num"].asInt(), account().trumpets) << "the trumpets it gave are counted";
    EXPECT_EQ(change(redeem)["msg"].asString(), "该礼包码已经兑换过了");
    EXPECT_EQ(change(Json::object({{"cid", 9999}, {"append", "NOSUCHCODE"}}))["msg"].asString(), "礼包码无效");
    EXPECT_EQ(account().money, before + 6'666);

    for (const int count : {0, 101}) {
        EXPECT_EQ(change(Json::object({{"cid", 22}, {"num", count}}))["status"].asInt(), 0) << count;
    }
    // The prize costs 500 of these 600. The order without an address must take nothing, and the
    // 100 left after the second order confirms it.
    account().huaFee = 600;
    const Json unsent = Json::object({{"cid", 501}, {"num", 1}, {"address", ""}});
    EXPECT_EQ(change(unsent)["status"].asInt(), 0) << "a physical prize needs a receiver";
    const Json prize =
        Json::object({{"cid", 501}, {"num", 1}, {"name", "张三"}, {"phone", "13812345678"}, {"address", "苏州平江路"}});
    ASSERT_EQ(change(prize)["status"].asInt(), 1);
    EXPECT_EQ(account().huaFee, 100);

    // No start time is handed over this time, because nothing compared below depends on the day.
    Server restarted({.saved = Json::decode(server.save().encode())});
    const Account& kept = *restarted.accounts().find(account().id);
    // Just the prize is kept as an exchange. The gift code is remembered in redeemedCodes instead,
    // and the refused orders leave no record.
    ASSERT_EQ(kept.exchanges.size(), 1u);
    EXPECT_EQ(kept.exchanges.front().receiver, "张三");
    EXPECT_TRUE(kept.redeemedCodes.contains("CHAGUAN666"));
    // The fixture's call still goes to the first server, so these lines check the log that a
    // player sees, while the ones above check what was saved.
    const Json records = call("market", "getchangelog", {})["data"];
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["address"].asString(), "苏州平江路");
    EXPECT_EQ(records[0]["type"].asInt(), 2);
}

// The request names no phone number at all. The number comes from the account, so without a bound
// one there is nowhere to send the credit.
TEST_F(MarketMethods, PhoneFeeIsExchangedOnlyForABoundNumberAndGoesToIt) {
    const auto change = [this] {
        return call("market", "change", Json::object({{"param", Json::object({{"cid", 401}, {"num", 1}})}}));
    };
    account().huaFee = 250;
    // Cleared explicitly, so the test does not depend on what the fixture's account starts with.
    account().phone.clear();
    const Json refused = change();
    EXPECT_EQ(refused["status"].asInt(), 0);
    EXPECT_EQ(refused["msg"].asString(), "请先绑定手机号，话费会充到绑定的手机号");
    EXPECT_EQ(account().huaFee, 250) << "no voucher is taken";
    EXPECT_TRUE(account().exchanges.empty());

    account().phone = "13812345678";
    ASSERT_EQ(change()["status"].asInt(), 1);
    // One unit takes 100 of the 250, and since the refused attempt left no exchange, the record
    // read next at index 0 is this one.
    EXPECT_EQ(account().huaFee, 150);
    EXPECT_EQ(call("market", "getchangelog", {})["data"][std::size_t{0}]["phone"].asString(), "13812345678");
}

} // namespace
} // namespace mj::standin
