/*
 * Checks how settings, server lists, guide counters, money records and voices are loaded, changed
 * and stored, using the real models on a fake machine. Tests of storage change a model, save it,
 * call `restart()` to build fresh models over the same files, and then fetch the instance again to
 * see what came back. Some write a `Dict` directly, to start from contents that the models would
 * not have saved themselves. Answers from the network are given by calling the entries of
 * `host.reads`, which `restart()` empties, so their positions count from 0 again. What the host
 * holds, such as its voice packs, stays over a restart and must be set before the one that should
 * see it.
 */
#include "base/json_fields.h"
#include "engine/dict.h"
#include "engine/event_dispatcher.h"
#include "engine/sound.h"
#include "model/game_types.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/settings/guide_config.h"
#include "model/settings/hall_config.h"
#include "model/settings/record_data.h"
#include "model/settings/tel_config.h"
#include "model/sound/game_sound.h"
#include "model/sound/voices.h"
#include "model_test.h"

#include <filesystem>
#include <fmt/ranges.h>
#include <map>
#include <set>

namespace mj {
namespace {

using Settings = ModelTest;

constexpr char kTwoHosts[] = R"({"hall": [{"ip": "a", "port": 1}, {"ip": "a", "port": 2}, {"ip": "", "port": 3},
    {"ip": "c", "port": 70000}, {"ip": "b", "port": 1}], "php": [{"url": "file:///"}, {"url": "http://web/"}]})";

/// A setting as the player meets it: its value on the first run, and how a change of it fares over a restart.
struct SettingRow {
    const char* name;
    // Called twice, before any row is changed and again after the restart, so it must fetch its
    // model anew at each call.
    std::function<std::string()> read;
    std::string firstRun;
    /// Makes it something else and saves it, as the step that changes it does.
    std::function<void()> change;
    /// What was changed comes back if it is stored; a value of the run alone starts afresh.
    std::string afterRestart;
};

// Joins the values with single spaces. An empty string still takes its place: 0 and "" give "0 ",
// with the space kept. At least one value is needed, because `pop_back` on an empty string is
// undefined.
template <class... Values>
std::string text(const Values&... values) {
    std::string joined;
    ((joined += fmt::format("{} ", values)), ...);
    joined.pop_back();
    return joined;
}

// Enumerators are compared as their numbers, so the table below pins the numbers themselves and
// not only the names.
int value(auto enumerated) {
    return static_cast<int>(enumerated);
}

TEST_F(Settings, EverySettingStartsAtItsFirstRunValueAndOnlyTheStoredOnesOutliveARestart) {
    // The return type is spelled out because a plain lambda would return a copy, and changes would
    // then be made to that copy.
    const auto config = []() -> GameConfig& { return GameConfig::getInstance(); };
    const auto setting = []() -> GameSetting& { return GameSetting::getInstance(); };
    const auto hall = []() -> HallConfig& { return HallConfig::getInstance(); };
    // Turns a change of the object into a step that makes the change and saves at once. The inner
    // lambda keeps the getter and not a reference, so the object is looked up when the step runs.
    const auto changeConfig = [config](auto change) {
        return [config, change] {
            change(config());
            config().save();
        };
    };
    const auto changeSetting = [setting](auto change) {
        return [setting, change] {
            change(setting());
            setting().save();
        };
    };
    // Takes a pointer to member, so that one reader serves each of the voice fields; `choose` does
    // the same for changing them.
    const auto voice = [setting](Property<SoundType> GameSetting::*field) {
        return [setting, field] { return text(value((setting().*field).get())); };
    };
    const auto choose = [changeSetting](Property<SoundType> GameSetting::*field, SoundType type) {
        return changeSetting([field, type](GameSetting& object) { (object.*field).set(type); });
    };
    const UserId user{5};
    // The user is set at each read, because the records are those of the current user and the
    // models are new after a restart.
    const auto records = [user] {
        MyUserData->id.set(user);
        return text(MyRecordData->getAllRecord().size());
    };
    // Loads no user, so its row must stand above that of `usersGuide`. Once that one has loaded
    // user 5, `isFinish` is 0 and this would read "0 1 1" instead of "1 1 1".
    const auto guide = [] {
        const GuideConfig& object = GuideConfig::getInstance();
        return text(object.isFinish, object.guidePopued, object.bindPopued);
    };
    // Adds the sum of the counters to the three flags. The empty first value supplies the space
    // between them: "0 1 1" and " 0" give "0 1 1 0".
    const auto usersGuide = [user, guide] {
        GuideConfig::getInstance().load(user);
        int counted = 0;
        for (const std::string_view counter : GuideConfig::kCounters)
            counted += GuideConfig::getInstance().count(counter);
        return guide() + text("", counted);
    };
    const std::string domain = Deployment::getInstance().normal.domains.at(0);

    // Rows share their models, so their order and their changes count. The players' volumes have
    // no change of their own: they come back as "0 0.25" because the rows of `musicVolume` and
    // `soundVolume` stored those values. In the first row, the start is "9 22"; choosing `SHMJ`,
    // which is 5, moves 9 to second place and drops 22, which gives "5 9". Where the first and
    // last texts are equal although a change was made, the value is meant not to outlive the run.
    const SettingRow rows[] = {
        {"the two rule sets chosen last",
         [config] { return text(value(config().getLastType()), value(config().getLastSecondType())); }, "9 22",
         changeConfig([](GameConfig& object) { object.setLastType(GameType::SHMJ); }), "5 9"},
        {"lastSuffix", [config] { return config().lastSuffix; }, "",
         changeConfig([](GameConfig& object) { object.lastSuffix = "b"; }), "b"},
        {"lastUserType", [config] { return text(value(config().lastUserType)); }, "0",
         changeConfig([](GameConfig& object) { object.lastUserType = UserType::Phone; }), "4"},
        {"lastPayId", [config] { return text(config().lastPayId); }, "0",
         changeConfig([](GameConfig& object) { object.lastPayId = 7; }), "7"},
        {"getuiId", [config] { return config().getuiId; }, "",
         changeConfig([](GameConfig& object) { object.getuiId = "push"; }), "push"},
        {"registered", [config] { return text(config().registered); }, "false",
         changeConfig([](GameConfig& object) { object.registered = true; }), "true"},
        {"autoReady", [config] { return text(config().autoReady); }, "true",
         changeConfig([](GameConfig& object) { object.autoReady = false; }), "false"},
        {"accountList", [config] { return text(config().getAccountList(ServerType::Normal)); }, "[]",
         changeConfig([user](GameConfig& object) { object.addAccount(ServerType::Normal, user, "s", "Li"); }),
         R"(["0-5-s-Li"])"},
        {"lobbyTimes", [config] { return text(config().lobbyTimes); }, "0",
         changeConfig([](GameConfig& object) { object.addLobbyTimes(2); }), "0"},
        {"lastPage", [config] { return text(value(config().lastPage)); }, "1",
         changeConfig([](GameConfig& object) { object.lastPage = LobbyPage::RoomLevels; }), "1"},
        {"suggestGameType", [config] { return text(value(config().suggestGameType.value_or(GameType{}))); }, "0",
         changeConfig([](GameConfig& object) { object.suggestGameType = GameType::GDMJ; }), "0"},
        {"addFriendDiff", [config] { return text(config().addFriendDiff); }, "0",
         changeConfig([](GameConfig& object) { object.addFriendDiff = 60; }), "0"},
        {"lastLoginData", [config] { return text(config().lastLoginData.has_value()); }, "false",
         changeConfig([](GameConfig& object) { object.lastLoginData = PhoneLoginData{.username = "138"}; }), "false"},

        {"updateTime",
         [setting] {
             // Saved first, so that the dictionary shows what the model holds in memory.
             setting().save();
             return text(Dict("gameSetting").getInt("updateTime"));
         },
         "0",
         [setting] {
             Dict stored("gameSetting");
             stored.setInt("updateTime", 77);
             stored.save();
             // The model has to take over the 77 at once. Rows further down save the same
             // dictionary from the model, and would otherwise put its old time back.
             setting().load();
         },
         "77"},
        {"soundVolume", [setting] { return text(setting().soundVolume.get()); }, "0.5",
         changeSetting([](GameSetting& object) { object.soundVolume.set(0.25); }), "0.25"},
        {"musicVolume", [setting] { return text(setting().musicVolume.get()); }, "0.5",
         changeSetting([](GameSetting& object) { object.musicVolume.set(0); }), "0"},
        {"vibrate", [setting] { return text(setting().vibrate.get()); }, "true",
         changeSetting([](GameSetting& object) { object.vibrate.set(false); }), "false"},
        {"soundType", voice(&GameSetting::soundType), "1", choose(&GameSetting::soundType, SoundType::SCMJ), "8"},
        {"gbSoundType", voice(&GameSetting::gbSoundType), "1", choose(&GameSetting::gbSoundType, SoundType::GDMJ), "3"},
        {"gdSoundType", voice(&GameSetting::gdSoundType), "1", choose(&GameSetting::gdSoundType, SoundType::GDMJ), "3"},
        {"shSoundType", voice(&GameSetting::shSoundType), "1", choose(&GameSetting::shSoundType, SoundType::SHMJ), "4"},
        {"scSoundType", voice(&GameSetting::scSoundType), "1", choose(&GameSetting::scSoundType, SoundType::SCMJ), "8"},
        // Rule sets without a dialect speak Mandarin, whatever was stored.
        {"hbSoundType", voice(&GameSetting::hbSoundType), "1", choose(&GameSetting::hbSoundType, SoundType::HBMJ), "1"},
        {"whSoundType", voice(&GameSetting::whSoundType), "1", choose(&GameSetting::whSoundType, SoundType::WHMJ), "1"},
        {"csSoundType", voice(&GameSetting::csSoundType), "1", choose(&GameSetting::csSoundType, SoundType::CSMJ), "1"},
        {"isSecondScene", [setting] { return text(setting().isSecondScene.get()); }, "false",
         changeSetting([](GameSetting& object) { object.isSecondScene.set(true); }), "false"},
        {"disableReconn", [setting] { return text(setting().disableReconn.get()); }, "false",
         changeSetting([](GameSetting& object) { object.disableReconn.set(true); }), "false"},
        {"roomBgFile", [setting] { return setting().roomBgFile.get(); }, "room/table.png",
         changeSetting([](GameSetting& object) { object.roomBgFile.set("room/table_iPad.png"); }), "room/table.png"},
        {"the players' volumes", [] { return text(kMusicPlayer->getVolume(), kEffectPlayer->getVolume()); }, "0.5 0.5",
         [] {}, "0 0.25"},

        {"FanXingConfig",
         [] {
             const FanXingConfig stored = FanXingConfig::load();
             return text(stored.time, stored.jsonString);
         },
         "0 ", [] { FanXingConfig::save(9, "{}"); }, "9 {}"},
        {"TelConfig", [user] { return text(TelConfig::load(user).time); }, "0", [user] { TelConfig{user}.save(); },
         text(ScriptedModelHost().now())},
        {"the money records", records, "0",
         [user] {
             MyUserData->id.set(user);
             // Passed as the end of a game, which is what gives the record an entry of its own in
             // the list.
             MyRecordData->addRecord({.iTurnMoney = 3}, true);
         },
         "1"},

        {"the server type and gate",
         [hall] { return text(value(hall().serverType), hall().gate.ip, hall().gate.port); }, "0 127.0.0.1 7046",
         [hall] {
             hall().gate.port = 7048;
             hall().save();
         },
         "0 127.0.0.1 7048"},
        {"the domain", [hall] { return hall().getDomain(); }, domain, [] {}, domain},
        {"netUpdateTime", [hall] { return text(hall().netUpdateTime); }, "0",
         [hall] {
             hall().netUpdateTime = 100;
             hall().save();
         },
         "100"},

        // Before the first login no tip shows, and nothing is stored for nobody.
        {"the guide before a login", guide, "1 1 1",
         [] {
             GuideConfig::getInstance().isFinish = 0;
             GuideConfig::getInstance().save();
         },
         "1 1 1"},
        {"the guide of a new user", usersGuide, "0 1 1 0",
         [user] {
             // Both flags start at 1 for this user and `isFinish` at 0, so clearing the two and
             // raising one counter once reads "0 0 0 1".
             GuideConfig& object = GuideConfig::getInstance();
             object.load(user);
             object.guidePopued = 0;
             object.bindPopued = 0;
             object.raise("firstOutCardGbmj");
             object.save();
         },
         "0 0 0 1"},
    };

    // Every row is read before the first change, since a change in one row can show in another.
    for (const SettingRow& row : rows) EXPECT_EQ(row.read(), row.firstRun) << row.name << " on a first run";
    for (const SettingRow& row : rows) row.change();
    // Has to come before the restart, because a stored dialect is checked against the packs on
    // loading. Without these three the rows that expect 3, 4 and 8 would come back as 1, the
    // common voice.
    host.voicePacks = {SoundType::GDMJ, SoundType::SHMJ, SoundType::SCMJ};
    restart();
    for (const SettingRow& row : rows) EXPECT_EQ(row.read(), row.afterRestart) << row.name << " after a restart";
}

TEST_F(Settings, AFirstStartChoosesItsDomainAtRandomAndKeepsTheChoice) {
    Deployment deployment;
    deployment.normal.domains = {"http://a/", "http://b/", "http://c/"};
    std::set<std::string> chosen;
    // `randomSeed` is the fixture's own field, which `restart` hands to the random source. With
    // fixed seeds from 1 to 8 the choices are the same at each run of the test.
    for (randomSeed = 1; randomSeed <= 8; ++randomSeed) {
        // A domain that is already stored is kept, so without emptying the directory each round
        // after the first would only repeat the first choice.
        for (const auto& file : std::filesystem::directory_iterator(machine.dataDirectory))
            std::filesystem::remove_all(file);
        restart(deployment);
        const std::string domain = HallConfig::getInstance().getDomain();
        EXPECT_NE(std::ranges::find(deployment.normal.domains, domain), deployment.normal.domains.end()) << domain;
        // Nothing here calls `save`: the choice must be stored by the start itself.
        EXPECT_EQ(Dict("HallConfig").getString("domain"), domain);
        chosen.insert(domain);
    }
    // A single domain over eight seeds would mean that the choice does not depend on the random
    // source.
    EXPECT_GT(chosen.size(), 1u);
}

TEST_F(Settings, ChoicesComeBackAfterARestart) {
    GameConfig& before = GameConfig::getInstance();
    // After the first three choices the last type is `CSMJ` and the one before it `SHMJ`. The
    // fourth repeats `CSMJ` and must change nothing; if it moved the last type down as usual, both
    // places would hold `CSMJ`.
    for (const GameType type : {GameType::CSMJ, GameType::SHMJ, GameType::CSMJ, GameType::CSMJ})
        before.setLastType(type);
    before.addAccount(ServerType::Test, UserId{5}, "x", "Li");
    // The same user on the same server again, with another third value. The list must still hold
    // one entry, the first, with "x".
    before.addAccount(ServerType::Test, UserId{5}, "y", "Li");
    before.save();
    // The outer key is the number of the rule set, 9 for `GBMJ`, and the inner one is the number
    // that `getName` is asked for below.
    FanXingConfig::save(9, R"({"9": {"3": "name"}})");
    TelConfig{UserId{5}, 1}.save();

    restart();
    const GameConfig& after = GameConfig::getInstance();
    EXPECT_EQ(after.getLastType(), GameType::CSMJ);
    EXPECT_EQ(after.getLastSecondType(), GameType::SHMJ);
    EXPECT_EQ(after.getAccountList(ServerType::Test), std::vector<std::string>{"1-5-x-Li"});
    FanXingNames::Table stored;
    JsonReader::read(Json::decode(FanXingConfig::load().jsonString), stored);
    MyFanXingConfig->fill(stored);
    EXPECT_EQ(MyFanXingConfig->getName(GameType::GBMJ, 3), "name");
    // The time read back is the host's clock and not the 1 given above, so saving stamps the
    // current time.
    EXPECT_EQ(TelConfig::load(UserId{5}).time, host.now());
}

TEST_F(Settings, StoredNumbersThatNameNoValueComeBackAsTheDefaults) {
    Dict config("gameConfig");
    // Neither this 3 nor the 2 and the 12 below name a value of their types. The 5 does, `SHMJ`,
    // and must survive beside them: each number is judged alone, and a bad one does not reset its
    // neighbours.
    config.setInt("lastType", 3);
    config.setInt("lastSecondType", 5);
    config.setInt("lastUserType", 2);
    config.save();
    Dict setting("gameSetting");
    setting.setInt("soundType", 12);
    setting.save();

    // The dictionaries were written behind the back of the running models, so only a new start
    // reads them.
    restart();
    const GameConfig& after = GameConfig::getInstance();
    EXPECT_EQ(after.getLastType(), GameType::GBMJ);
    EXPECT_EQ(after.getLastSecondType(), GameType::SHMJ);
    EXPECT_EQ(after.lastUserType, UserType::None);
    EXPECT_EQ(GameSetting::getInstance().soundType.get(), SoundType::Common);
}

TEST_F(Settings, TheGuideKeepsEachUsersFlagsAndCountsApart) {
    GuideConfig& guide = GuideConfig::getInstance();
    EXPECT_EQ(guide.isFinish, 1) << "no tip before the first login";
    guide.load(UserId{7});
    EXPECT_EQ(guide.isFinish, 0);
    EXPECT_EQ(guide.guidePopued, 1) << "a dictionary without the key counts as served";
    guide.guidePopued = 0;
    // Raised twice to show that it counts and is not a mere flag; after the restart 2 is expected.
    guide.raise("firstKaiJuWhmj");
    guide.raise("firstKaiJuWhmj");
    // Must come before the next `load`, which replaces the flags and counts in memory with those
    // of user 8.
    guide.save();
    guide.load(UserId{8});
    EXPECT_EQ(guide.count("firstKaiJuWhmj"), 0);
    EXPECT_EQ(guide.guidePopued, 1);

    restart();
    GuideConfig& after = GuideConfig::getInstance();
    after.load(UserId{7});
    EXPECT_EQ(after.guidePopued, 0);
    EXPECT_EQ(after.count("firstKaiJuWhmj"), 2);
    Dict stored("GuideConfig7");
    stored.load();
    // Saving writes each counter, also those that were never raised, so that the stored dictionary
    // is complete.
    for (const std::string_view key : GuideConfig::kCounters) EXPECT_TRUE(stored.contains(key)) << key;
    // 26 counters and the three flags. Adding a counter means changing this number too.
    EXPECT_EQ(std::size(GuideConfig::kCounters) + 3, 29u);

    // Nobody's id reads no one's dictionary and writes none.
    after.load(UserId{-1});
    // Loading an id that is nobody's also clears what user 7 left in memory: the count falls from
    // 2 to 0, and `isFinish` is back at the 1 it has before a login.
    EXPECT_EQ(after.isFinish, 1);
    EXPECT_EQ(after.count("firstKaiJuWhmj"), 0);
    after.save();
    // A user's dictionary is named by the id, as in `GuideConfig7` above, so this is where a write
    // for -1 would have landed.
    Dict nobody("GuideConfig-1");
    nobody.load();
    EXPECT_FALSE(nobody.contains("isFinish"));
}

TEST_F(Settings, ADialectIsKeptOnlyWhileItsPackIsThere) {
    GameSetting& before = GameSetting::getInstance();
    before.soundType.set(SoundType::GDMJ);
    before.gdSoundType.set(SoundType::GDMJ);
    before.scSoundType.set(SoundType::SCMJ);
    before.musicVolume.set(0.25);
    before.save();

    // Only the Sichuan pack is there at the next start. The two settings of `GDMJ` fall back to
    // the common voice, while that of `SCMJ` stays.
    host.voicePacks = {SoundType::SCMJ};
    restart();
    GameSetting& after = GameSetting::getInstance();
    EXPECT_EQ(after.soundType.get(), SoundType::Common);
    EXPECT_EQ(after.soundTypeOf(GameType::GDMJ).get(), SoundType::Common);
    EXPECT_EQ(after.soundTypeOf(GameType::SCXLMJ).get(), SoundType::SCMJ);
    // The stored volume must reach the player on starting, before anything is played.
    EXPECT_EQ(kMusicPlayer->getVolume(), 0.25);
}

TEST_F(Settings, EachRuleSetHasItsOwnChoiceOfVoiceAndSichuansTwoShareOne) {
    GameSetting& setting = GameSetting::getInstance();
    // Addresses are compared and not values, as on a first run the fields all hold the same voice
    // and a mixed-up pair would go unnoticed.
    const std::map<GameType, Property<SoundType>*> expected{
        {GameType::GBMJ, &setting.gbSoundType},   {GameType::GDMJ, &setting.gdSoundType},
        {GameType::SHMJ, &setting.shSoundType},   {GameType::HBMJ, &setting.hbSoundType},
        {GameType::WHMJ, &setting.whSoundType},   {GameType::CSMJ, &setting.csSoundType},
        {GameType::SCXZMJ, &setting.scSoundType}, {GameType::SCXLMJ, &setting.scSoundType}};
    // A rule set added to `kGameTypes` but not to the map makes `at` throw, so the test fails
    // until its field is entered here.
    for (const GameType type : kGameTypes)
        EXPECT_EQ(&setting.soundTypeOf(type), expected.at(type)) << GameTypeNameTb(type);
    EXPECT_EQ(&setting.soundTypeOf(GameType{}), &setting.soundType) << "an unknown set takes the common choice";
}

TEST_F(Settings, RecordsAddToTheStoredOnesOfTheirOwnUser) {
    const auto add = [](int user, Coins amount, bool isGameOver) {
        // The record goes to the user who is current at that moment, so the id is set before each
        // one.
        MyUserData->id.set(UserId{user});
        MyRecordData->addRecord({.iTurnMoney = amount}, isGameOver);
    };
    const auto amounts = [] {
        std::vector<Coins> list;
        for (const MoneyRecord& record : MyRecordData->getAllRecord()) list.push_back(record.iTurnMoney);
        return list;
    };
    add(1, 10, true);
    // The restart empties the memory, so the 10 can only come from the files when later records
    // join it.
    restart();
    add(1, 1, false);
    add(1, 2, false);
    add(1, 20, true);
    add(1, 30, true);
    // The newest comes first. The 1 and the 2, which did not end a game, have no entries of their
    // own.
    EXPECT_EQ(amounts(), (std::vector<Coins>{30, 20, 10}));
    // A loss is kept with its sign, and the second user's list starts empty although the first has
    // three entries.
    add(2, -5, true);
    EXPECT_EQ(amounts(), std::vector<Coins>{-5});
}

TEST_F(Settings, OnlyAGoodNetworkConfigurationIsStored) {
    HallConfig& hall = HallConfig::getInstance();
    Scope caller;
    int done = 0;
    MyBaseInfoData->netUpdateTime.set(100);
    // The server's time, 100, differs from the stored 0, so a read is sent. The next call finds it
    // still under way and sends no second one.
    hall.freshNetConfig(false, caller, [&] { ++done; });
    hall.freshNetConfig(false);
    ASSERT_EQ(host.reads.size(), 1u);
    host.reads[0](kTwoHosts);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hall.getDomain(), "http://web/");
    // The good answer has brought `netUpdateTime` to 100, equal to the server's, so there is
    // nothing to ask for.
    hall.freshNetConfig(false);
    ASSERT_EQ(host.reads.size(), 1u);

    MyBaseInfoData->netUpdateTime.set(200);
    hall.freshNetConfig(false);
    // An answer that is no JSON. Time and stored list must both stay as they were: were the 200
    // taken over, the old list would pass for the new one.
    host.reads.at(1)("<html>");
    EXPECT_EQ(hall.netUpdateTime, 100);
    EXPECT_EQ(Dict("HallConfig").getString("config"), kTwoHosts);

    // Copied before the restart. The list has several usable gates, so the test asks for the same
    // one again without naming it.
    const Gate chosen = hall.gate;
    restart();
    EXPECT_EQ(HallConfig::getInstance().gate, chosen);
}

TEST_F(Settings, AGateChosenFromAnotherServersListIsNotKept) {
    HallConfig::getInstance().freshNetConfig(true);
    // One gate and one address leave no choice, so the result is certain; the rest of the test
    // builds on it.
    host.reads.at(0)(R"({"hall": [{"ip": "a", "port": 1}], "php": [{"url": "http://a/"}]})");
    ASSERT_EQ(HallConfig::getInstance().gate, (Gate{"a", 1}));

    // Started against another server, the game takes that server's gates, and asks it for its list.
    restart(Deployment("http://elsewhere:9"));
    HallConfig& hall = HallConfig::getInstance();
    EXPECT_EQ(hall.gate, (Gate{"127.0.0.1", 7046}));
    EXPECT_EQ(hall.getDomain(), "http://elsewhere:9/duvurer_e5/");
    // No server time has been set here, yet a list is asked for, because the stored one belongs to
    // another server.
    hall.freshNetConfig(false);
    EXPECT_EQ(host.reads.size(), 1u);
    host.reads.at(0)(R"({"hall": [{"ip": "b", "port": 4}], "php": [{"url": "http://b/"}]})");
    EXPECT_EQ(hall.gate, (Gate{"b", 4}));

    // The same server again keeps the choice; the first one again does not find its own.
    restart(Deployment("http://elsewhere:9"));
    EXPECT_EQ(HallConfig::getInstance().gate, (Gate{"b", 4}));
    // Only the choice for the last server is held, so going back gives the default gate and not
    // a:1.
    restart();
    EXPECT_EQ(HallConfig::getInstance().gate, (Gate{"127.0.0.1", 7046}));
}

TEST_F(Settings, ANetworkErrorMovesToAUsableGateOnAnotherHost) {
    HallConfig& hall = HallConfig::getInstance();
    int reconnects = 0;
    Scope listener;
    hall.reconnectWanted.connect(listener, [&] { ++reconnects; });
    hall.gate = {"a", 1};
    hall.setConfig(kTwoHosts);
    // From a:1 the turn passes over a:2, which is on the same host, then the gate without a host
    // and the one with port 70000, and ends at b:1. It also wants one reconnect and asks for a
    // fresh list.
    hall.startNetIpTurn();
    EXPECT_EQ(hall.gate, (Gate{"b", 1}));
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(host.reads.size(), 1u);
}

TEST_F(Settings, OnlyATestBuildKeepsACustomGate) {
    const Gate custom{"custom", 9};
    // The build is not a test build yet and the gate is stored all the same; whether it may be
    // used is decided at the next start.
    HallConfig::getInstance().cutServer(ServerType::Define, custom);
    host.testBuild = true;
    restart();
    // Even a forced refresh sends no read for a custom gate, so no list can replace it.
    HallConfig::getInstance().freshNetConfig(true);
    EXPECT_EQ(HallConfig::getInstance().gate, custom);
    EXPECT_TRUE(host.reads.empty());

    host.testBuild = false;
    restart();
    EXPECT_EQ(HallConfig::getInstance().serverType, ServerType::Normal);
    EXPECT_EQ(HallConfig::getInstance().gate, (Gate{"127.0.0.1", 7046}));
}

TEST_F(Settings, TheEffectPlayerSoundsTheClicksOfButtons) {
    // The player is not called directly: it must be listening for the event from the start of the
    // models.
    dispatch(ButtonClickSound{});
    EXPECT_EQ(machine.audio.effects, std::vector<std::string>{"ogg/audio_button_click.ogg"});
}

TEST_F(Settings, ThePlayersLetGoOfTheirSoundsWhenTheGameEnds) {
    kMusicPlayer->play(Music::AudioGameBack, true);
    kEffectPlayer->play(Effects::AudioWin);
    // An empty name plays nothing, so the list of effects below holds only the win sound.
    kEffectPlayer->play("");
    kEffectPlayer->preloadAll();
    EXPECT_EQ(machine.audio.music, "ogg/Audio_Game_Back.ogg");
    EXPECT_EQ(machine.audio.effects, std::vector<std::string>{"ogg/audio_win.ogg"});
    // The win sound was loaded by playing it and is one of `kAll`; it is counted once.
    EXPECT_EQ(machine.audio.loadedEffects.size(), Effects::kAll.size());

    restart();
    EXPECT_EQ(machine.audio.music, "");
    EXPECT_TRUE(machine.audio.loadedEffects.empty());
}

TEST(Deployment, TakesWhatAFileNamesAndRefusesMistakes) {
    // The address ends in a slash, and the paths built from it must not get a second one.
    Deployment deployment("http://host:1/");
    // The port may be a number or a text, so "7" gives 7. The gate without a host, the one with
    // port 70000 and the bare 5 are dropped silently, as is the `ftp` address, since a usable one
    // remains in each list.
    deployment.apply(R"({"hotline": "1", "startValues": {"appid": "2"},
        "test": {"hall": [{"ip": "h", "port": "7"}, {"ip": "", "port": 8}, {"ip": "i", "port": 70000}, 5],
                 "php": {"a": {"url": "ftp://x/"}, "b": {"url": "http://w/"}}}})");
    EXPECT_EQ(deployment.feedbackUrl, "http://host:1/api/api.php");
    EXPECT_EQ(deployment.hotline, "1");
    // Only what can be connected to is kept, from a list or from an object's values.
    EXPECT_EQ(deployment.test.gates, (std::vector<Gate>{{"h", 7}}));
    EXPECT_EQ(deployment.test.domains, (std::vector<std::string>{"http://w/"}));
    // These are refused as a whole: no text, no object, an unknown key, a host of the wrong
    // scheme, a server with no entries and a value of the wrong type. Each is applied to a new
    // deployment, so one failure can't affect the next.
    for (const char* text : {"", "[]", R"({"hotlin": "1"})", R"({"assetHost": "ftp://h"})", R"({"normal": {}})",
                             R"({"startValues": 1})"}) {
        EXPECT_THROW(Deployment().apply(text), std::invalid_argument) << text;
    }
}

TEST(Voices, NameTheirRecordings) {
    using enum SoundType;
    EXPECT_EQ(GameSound::getPath(tileVoice(GDMJ, Sex::Woman, Tile(17)).at(0)), "ogg/gdmj/woman21.ogg");
    // A voice can have several recordings, and their number differs by sex: two here and one for
    // the man.
    EXPECT_EQ(tileVoice(SHMJ, Sex::Woman, kWhiteDragon), (VoiceVariants{"shmj/woman53", "shmj/woman53_1"}));
    EXPECT_EQ(tileVoice(SHMJ, Sex::Man, kWhiteDragon), VoiceVariants{"shmj/man53"});
    EXPECT_EQ(callVoice(SHMJ, Sex::Woman, VoiceCall::ZiMo).back(), "shmj/woman_zimo5");
    EXPECT_EQ(callVoice(SCMJ, Sex::Man, VoiceCall::Peng), VoiceVariants{"scmj_1/man_peng0"});
    // A call or phrase without a recording gives an empty list, so callers must check before
    // taking an element.
    EXPECT_TRUE(callVoice(SCMJ, Sex::Man, VoiceCall::Chi).empty());
    EXPECT_TRUE(chatVoice(GBMJ, Sex::Man, 0).empty());
}

TEST(Voices, EachNamesEveryRecordingOfItsPackOnce) {
    using enum SoundType;
    // As many as the packs hold: calls, tiles and chat phrases of both sexes.
    for (const auto& [voice, count] : {std::pair{Common, 116}, {GDMJ, 116}, {SHMJ, 157}, {SCMJ, 94}, {GBMJ, 0}}) {
        const VoiceVariants all = allVoices(voice);
        EXPECT_EQ(std::ssize(all), count) << static_cast<int>(voice);
        // A set drops duplicates, so it is smaller than the list if a name occurs twice.
        EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << static_cast<int>(voice);
    }
}

TEST_F(Settings, TheEffectPlayerHoldsOneVoiceAtATimeAndKeepsItsPlainEffects) {
    using enum SoundType;
    GameEffect& effects = *kEffectPlayer;
    effects.play(Effects::AudioWin);
    // A voice played without its pack being held; it too must go when a pack is held.
    effects.play("common/man11");
    effects.holdVoices(GDMJ);
    EXPECT_TRUE(machine.audio.loadedEffects.contains("ogg/gdmj/woman_zimo2.ogg"));
    // Holding a second pack lets go of the first, so the packs don't pile up in memory.
    effects.holdVoices(SHMJ);
    EXPECT_TRUE(machine.audio.loadedEffects.contains("ogg/shmj/woman53_1.ogg"));
    EXPECT_FALSE(machine.audio.loadedEffects.contains("ogg/gdmj/woman_zimo2.ogg"));
    EXPECT_FALSE(machine.audio.loadedEffects.contains("ogg/common/man11.ogg"));
    effects.releaseVoices();
    // Only the plain effect is left: it belongs to no pack and stays loaded through both changes
    // and the release.
    EXPECT_EQ(machine.audio.loadedEffects, std::set<std::string>{"ogg/audio_win.ogg"});
}

} // namespace
} // namespace mj
