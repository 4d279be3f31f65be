/*
 * Replies of the web server are fed in as JSON text, and the tests check what they change in the
 * user data and the saved settings, which messages they send and which toast they show. Logins,
 * profile changes, the profile itself, the real name check and the best hand are covered. Most
 * cases are about partial or odd replies: a missing field, a refusal, a number sent as text, or a
 * list in place of an object.
 */
#include "app/replies/reply_messages.h"
#include "app/reply_test.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"

namespace mj {
namespace {

using enum WebCommand;

// Collects the rule sets that replies ask to select, in order, so a test can tell a repeated
// choice from a single one.
class AccountReplies : public ReplyTest {
protected:
    AccountReplies() {
        listen<SelectGameType>(scope, [this](const SelectGameType& message) { selected.push_back(message.gameType); });
    }

    std::vector<GameType> selected;
};

TEST_F(AccountReplies, AFirstLoginChoosesTheSuggestedRuleSetAndRemembersIt) {
    GameConfig& config = GameConfig::getInstance();
    config.setLastType(GameType::SHMJ);
    // The register field marks a new account, for which game_id 22 is taken as the suggestion. The
    // negative money is stored as 0.
    reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 42, "nick": "小李", "money": -5, "register": 1,
                                 "game_id": 22, "sess_id": "k"}})");
    EXPECT_EQ(MyUserData->id->value, 42);
    EXPECT_EQ(MyUserData->money.get(), 0);
    EXPECT_TRUE(MyUserData->isLogin.get());
    EXPECT_EQ(selected, std::vector{GameType::GDMJ});

    // Reading the settings again after a restart shows that they were saved and not just held in
    // memory. The rule set chosen before becomes the second last one.
    restartKeepingFiles();
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::GDMJ);
    EXPECT_EQ(GameConfig::getInstance().getLastSecondType(), GameType::SHMJ);
    // The reply has no usertype, which counts as a visitor.
    EXPECT_EQ(GameConfig::getInstance().lastUserType, UserType::Visitor);
    EXPECT_TRUE(GameConfig::getInstance().registered);
}

TEST_F(AccountReplies, ANewAccountFallsBackToGuobiaoAndAnOldOneKeepsItsLastRuleSet) {
    *GameSupportStateMap = {GameType::GBMJ, GameType::SHMJ};
    // Rule set 22 is not among the two supported ones, so the new account gets GBMJ instead.
    reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 1, "register": 1, "game_id": 22}})");
    EXPECT_EQ(selected, std::vector{GameType::GBMJ});

    GameConfig::getInstance().setLastType(GameType::SHMJ);
    // Without register the account is an old one: its game_id of 5 is not followed, no selection
    // is sent, and the suggestion becomes the last rule set.
    reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 1, "game_id": 5, "usertype": 4}})");
    EXPECT_EQ(selected.size(), 1u);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().suggestGameType, GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().lastUserType, UserType::Phone);
}

TEST_F(AccountReplies, ARefusedLoginOnlyShowsTheMessage) {
    // Status 1 without data is still a refusal, and so is data that comes with another status.
    // Neither may sign the user in.
    reply(LOGIN_PHP_REQUEST, R"({"status": 1, "msg": "没有数据"})");
    EXPECT_EQ(toast(), "没有数据");
    reply(LOGIN_PHP_REQUEST, R"({"status": -3, "msg": "密码错误", "data": {"mid": 9}})");
    EXPECT_EQ(toast(), "密码错误");
    EXPECT_FALSE(MyUserData->isLogin.get());
    EXPECT_FALSE(GameConfig::getInstance().registered);
}

TEST_F(AccountReplies, ATestBuildRemembersEachGuestOnce) {
    host.testBuild = true;
    for (int login = 0; login < 2; ++login) {
        // The same guest signs in twice, so the second login must find the entry of the first and
        // not add another.
        reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 77, "nick": "游客77", "usertype": 1}})");
    }
    EXPECT_EQ(GameConfig::getInstance().getAccountList(HallConfig::getInstance().serverType).size(), 1u);
}

TEST_F(AccountReplies, AProfileChangeTakesOnlyWhatItNames) {
    signIn(5);
    // The titles by id, which a later reply with just a tid is looked up in.
    MyUserData->tarr.set({{0, "新手"}, {3, "雀圣"}});
    MyUserData->title.set("新手");
    // A sex of 0 is a real value, not a missing one. The nick is not named in the reply and must
    // stay.
    reply(MODIFY_USERINFO_PHP_REQUEST, R"({"status": 1, "msg": "修改成功", "data": {"sex": 0}})");
    EXPECT_EQ(MyUserData->sex.get(), Sex::Man);
    EXPECT_EQ(MyUserData->nick.get(), "阿明");
    EXPECT_EQ(toast(), "修改成功");

    // The reply gives a title id and no text; id 3 is found in the list as its title.
    reply(MODIFY_USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"tid": 3, "nick": "大明"}})");
    EXPECT_EQ(MyUserData->title.get(), "雀圣");
    EXPECT_EQ(MyUserData->nick.get(), "大明");
    // A title that the list does not hold leaves the shown one.
    reply(MODIFY_USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"tid": 9}})");
    EXPECT_EQ(MyUserData->title.get(), "雀圣");
    // The id is taken over even though no title was found for it.
    EXPECT_EQ(MyUserData->tid.get(), 9);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

TEST_F(AccountReplies, OnlyTheOwnProfileFillsTheUserAndItsTitlesComeAsAnObjectOrAList) {
    signIn(7);
    int loaded = 0;
    listen<OwnProfileLoaded>(scope, [&loaded](const OwnProfileLoaded&) { ++loaded; });
    // The signed-in user is 7, so a profile with mid 8 belongs to someone else: nothing is stored
    // and no message goes out.
    reply(USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"mid": 8, "nick": "别人"}})");
    EXPECT_NE(MyUserData->nick.get(), "别人");
    EXPECT_EQ(loaded, 0);

    // The mid comes as text here and must still match the number 7. The titles come as an object,
    // whose keys are the ids.
    reply(USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"mid": "7", "nick": "自己", "sex": 0, "exp_cur": 30,
        "exp_need": 90, "wintimes": 3, "title": "小有名气", "tid": 2, "tarr": {"0": "新秀", "2": "小有名气"}}})");
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(MyUserData->nick.get(), "自己");
    EXPECT_EQ(MyUserData->sex.get(), Sex::Man);
    EXPECT_EQ(MyUserData->curExp.get(), 30);
    EXPECT_EQ(MyUserData->needExp.get(), 90);
    EXPECT_EQ(MyUserData->wintimes.get(), 3);
    EXPECT_EQ(MyUserData->tid.get(), 2);
    EXPECT_EQ(MyUserData->tarr.get(), (std::map<int, std::string>{{0, "新秀"}, {2, "小有名气"}}));

    reply(USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"mid": 7, "tarr": ["新秀", "初窥门径"]}})");
    // A list has no ids of its own, so its titles are numbered from 1. The new map replaces the
    // old one whole: id 0 is gone.
    EXPECT_EQ(MyUserData->tarr.get(), (std::map<int, std::string>{{1, "新秀"}, {2, "初窥门径"}}));
}

TEST_F(AccountReplies, AVerifiedRealNameTakesTheRealNameButtonAway) {
    // The reply has no message, so a standard one is shown; the second reply brings its own, which
    // goes first.
    reply(ANTI_ADDICTION_PHP_REQUEST, R"({"status": 1, "data": {}})");
    EXPECT_TRUE(MyBaseInfoData->antiAddiction.get());
    EXPECT_EQ(toast(), "认证成功");
    MyBaseInfoData->antiAddiction.set(false);
    reply(ANTI_ADDICTION_PHP_REQUEST, R"({"status": 1, "msg": "已通过", "data": {}})");
    EXPECT_EQ(toast(), "已通过");
}

// The hand comes as JSON text inside the JSON reply and is parsed in a second step, so it can be
// unreadable while the reply around it is fine.
TEST_F(AccountReplies, ABestHandIsCutIntoItsMeldsAndAnUnreadableOneIsNoHand) {
    std::vector<BestRecordLoaded> loaded;
    listen<BestRecordLoaded>(scope, [&loaded](const BestRecordLoaded& record) { loaded.push_back(record); });
    // Two kongs of one tile each, two chows and the half of a third, two flowers.
    reply(USER_BEST_DATA_REQUEST, R"({"status": 1, "data": {"gid": 27, "round": 4, "maxwm": 900, "maxfan": 6,
        "gangsum": 2, "gensum": 1, "husum": 1,
        "bestpx": "{\"gang\":[17,33],\"chi\":[1,2,3,4,5,6,7],\"hua\":[81,82],\"holds\":[9,9],\"fanxing\":{\"3\":2,\"101\":1}}"}})");
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(loaded[0].gameType, GameType::SCXZMJ);
    const BestRecord& record = loaded[0].record;
    EXPECT_EQ(record.round, 4);
    EXPECT_EQ(record.money, 900);
    EXPECT_EQ(record.gangNum, 2);
    ASSERT_TRUE(record.hand);
    // The tiles are turned into plain numbers, so that the melds can be compared with a list
    // written by hand.
    std::vector<std::vector<int>> melds;
    for (const Tiles& meld : record.hand->iExtraCards) {
        auto& bytes = melds.emplace_back();
        for (const Tile tile : meld) bytes.push_back(tile.value());
    }
    // Each number under gang becomes four equal tiles. The seven under chi are cut into threes,
    // giving 1-2-3 and 4-5-6, and the single 7 left over is dropped. Each flower is a meld of its
    // own.
    EXPECT_EQ(melds,
              (std::vector<std::vector<int>>{{17, 17, 17, 17}, {33, 33, 33, 33}, {1, 2, 3}, {4, 5, 6}, {81}, {82}}));
    EXPECT_EQ(record.hand->iHandCards, (Tiles{Tile(9), Tile(9)}));
    // The patterns are an object whose keys are numbers written as text, and each becomes a pair:
    // "3": 2 gives {3, 2}.
    EXPECT_EQ(record.hand->fanXing, (std::vector<BestPattern>{{3, 2}, {101, 1}}));

    reply(USER_BEST_DATA_REQUEST, R"({"status": 1, "data": {"gid": 9, "round": 1, "bestpx": "not a hand"}})");
    reply(USER_BEST_DATA_REQUEST, R"({"status": 0, "data": {"gid": 9, "round": 5}})");
    reply(USER_BEST_DATA_REQUEST, R"({"status": 1, "data": {"gid": 3, "round": 5}})");
    ASSERT_EQ(loaded.size(), 2U) << "a refusal and a rule set that is none are not told";
    // The unreadable hand is still told as a record, just without a hand.
    EXPECT_FALSE(loaded[1].record.hand);
}

} // namespace
} // namespace mj
