#include "app/replies/reply_messages.h"
#include "app/reply_test.h"
#include "engine/event_dispatcher.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"

namespace mj {
namespace {

using enum WebCommand;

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
    reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 42, "nick": "小李", "money": -5, "register": 1,
                                 "game_id": 22, "sess_id": "k"}})");
    EXPECT_EQ(MyUserData->id->value, 42);
    EXPECT_EQ(MyUserData->money.get(), 0);
    EXPECT_TRUE(MyUserData->isLogin.get());
    EXPECT_EQ(selected, std::vector{GameType::GDMJ});

    restartKeepingFiles();
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::GDMJ);
    EXPECT_EQ(GameConfig::getInstance().getLastSecondType(), GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().lastUserType, UserType::Visitor);
    EXPECT_TRUE(GameConfig::getInstance().registered);
}

TEST_F(AccountReplies, ANewAccountFallsBackToGuobiaoAndAnOldOneKeepsItsLastRuleSet) {
    *GameSupportStateMap = {GameType::GBMJ, GameType::SHMJ};
    reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 1, "register": 1, "game_id": 22}})");
    EXPECT_EQ(selected, std::vector{GameType::GBMJ});

    GameConfig::getInstance().setLastType(GameType::SHMJ);
    reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 1, "game_id": 5, "usertype": 4}})");
    EXPECT_EQ(selected.size(), 1u);
    EXPECT_EQ(GameConfig::getInstance().getLastType(), GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().suggestGameType, GameType::SHMJ);
    EXPECT_EQ(GameConfig::getInstance().lastUserType, UserType::Phone);
}

TEST_F(AccountReplies, ARefusedLoginOnlyShowsTheMessage) {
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
        reply(LOGIN_PHP_REQUEST, R"({"status": 1, "data": {"mid": 77, "nick": "游客77", "usertype": 1}})");
    }
    EXPECT_EQ(GameConfig::getInstance().getAccountList(HallConfig::getInstance().serverType).size(), 1u);
}

TEST_F(AccountReplies, AProfileChangeTakesOnlyWhatItNames) {
    signIn(5);
    MyUserData->tarr.set({{0, "新手"}, {3, "雀圣"}});
    MyUserData->title.set("新手");
    reply(MODIFY_USERINFO_PHP_REQUEST, R"({"status": 1, "msg": "修改成功", "data": {"sex": 0}})");
    EXPECT_EQ(MyUserData->sex.get(), Sex::Man);
    EXPECT_EQ(MyUserData->nick.get(), "阿明");
    EXPECT_EQ(toast(), "修改成功");

    reply(MODIFY_USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"tid": 3, "nick": "大明"}})");
    EXPECT_EQ(MyUserData->title.get(), "雀圣");
    EXPECT_EQ(MyUserData->nick.get(), "大明");
    // A title that the list does not hold leaves the shown one.
    reply(MODIFY_USERINFO_PHP_REQUEST, R"({"status": 1, "data": {"tid": 9}})");
    EXPECT_EQ(MyUserData->title.get(), "雀圣");
    EXPECT_EQ(MyUserData->tid.get(), 9);
}

} // namespace
} // namespace mj
