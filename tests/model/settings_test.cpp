#include "base/json_fields.h"
#include "engine/dict.h"
#include "engine/event_dispatcher.h"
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
#include "ui/widgets/button.h"

#include <map>

namespace mj {
namespace {

using Settings = ModelTest;

constexpr char kTwoHosts[] = R"({"hall": [{"ip": "a", "port": 1}, {"ip": "a", "port": 2}, {"ip": "", "port": 3},
    {"ip": "c", "port": 70000}, {"ip": "b", "port": 1}], "php": [{"url": "file:///"}, {"url": "http://web/"}]})";

TEST_F(Settings, ChoicesComeBackAfterARestart) {
    GameConfig& before = GameConfig::getInstance();
    for (const GameType type : {GameType::CSMJ, GameType::SHMJ, GameType::CSMJ, GameType::CSMJ})
        before.setLastType(type);
    before.addAccount(ServerType::Test, UserId{5}, "x", "Li");
    before.addAccount(ServerType::Test, UserId{5}, "y", "Li");
    before.save();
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
    EXPECT_EQ(TelConfig::load(UserId{5}).time, host.now());
}

TEST_F(Settings, StoredNumbersThatNameNoValueComeBackAsTheDefaults) {
    Dict config("gameConfig");
    config.setInt("lastType", 3);
    config.setInt("lastSecondType", 5);
    config.setInt("lastUserType", 2);
    config.save();
    Dict setting("gameSetting");
    setting.setInt("soundType", 12);
    setting.save();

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
    guide.raise("firstKaiJuWhmj");
    guide.raise("firstKaiJuWhmj");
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
    for (const std::string_view key : GuideConfig::kCounters) EXPECT_TRUE(stored.contains(key)) << key;
    EXPECT_EQ(std::size(GuideConfig::kCounters) + 3, 29u);

    // Nobody's id reads no one's dictionary and writes none.
    after.load(UserId{-1});
    EXPECT_EQ(after.isFinish, 1);
    EXPECT_EQ(after.count("firstKaiJuWhmj"), 0);
    after.save();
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

    host.voicePacks = {SoundType::SCMJ};
    restart();
    GameSetting& after = GameSetting::getInstance();
    EXPECT_EQ(after.soundType.get(), SoundType::Common);
    EXPECT_EQ(after.soundTypeOf(GameType::GDMJ).get(), SoundType::Common);
    EXPECT_EQ(after.soundTypeOf(GameType::SCXLMJ).get(), SoundType::SCMJ);
    EXPECT_EQ(kMusicPlayer->getVolume(), 0.25);
}

TEST_F(Settings, EachRuleSetHasItsOwnChoiceOfVoiceAndSichuansTwoShareOne) {
    GameSetting& setting = GameSetting::getInstance();
    const std::map<GameType, Property<SoundType>*> expected{
        {GameType::GBMJ, &setting.gbSoundType},   {GameType::GDMJ, &setting.gdSoundType},
        {GameType::SHMJ, &setting.shSoundType},   {GameType::HBMJ, &setting.hbSoundType},
        {GameType::WHMJ, &setting.whSoundType},   {GameType::CSMJ, &setting.csSoundType},
        {GameType::SCXZMJ, &setting.scSoundType}, {GameType::SCXLMJ, &setting.scSoundType}};
    for (const GameType type : kGameTypes)
        EXPECT_EQ(&setting.soundTypeOf(type), expected.at(type)) << GameTypeNameTb(type);
    EXPECT_EQ(&setting.soundTypeOf(GameType{}), &setting.soundType) << "an unknown set takes the common choice";
}

TEST_F(Settings, RecordsAddToTheStoredOnesOfTheirOwnUser) {
    const auto add = [](int user, Coins amount, bool isGameOver) {
        MyUserData->id.set(UserId{user});
        MyRecordData->addRecord({.iTurnMoney = amount}, isGameOver);
    };
    const auto amounts = [] {
        std::vector<Coins> list;
        for (const MoneyRecord& record : MyRecordData->getAllRecord()) list.push_back(record.iTurnMoney);
        return list;
    };
    add(1, 10, true);
    restart();
    add(1, 1, false);
    add(1, 2, false);
    add(1, 20, true);
    add(1, 30, true);
    EXPECT_EQ(amounts(), (std::vector<Coins>{30, 20, 10}));
    add(2, -5, true);
    EXPECT_EQ(amounts(), std::vector<Coins>{-5});
}

TEST_F(Settings, OnlyAGoodNetworkConfigurationIsStored) {
    HallConfig& hall = HallConfig::getInstance();
    Scope caller;
    int done = 0;
    MyBaseInfoData->netUpdateTime.set(100);
    hall.freshNetConfig(false, caller, [&] { ++done; });
    hall.freshNetConfig(false);
    ASSERT_EQ(host.reads.size(), 1u);
    host.reads[0](kTwoHosts);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hall.getDomain(), "http://web/");
    hall.freshNetConfig(false);
    ASSERT_EQ(host.reads.size(), 1u);

    MyBaseInfoData->netUpdateTime.set(200);
    hall.freshNetConfig(false);
    host.reads.at(1)("<html>");
    EXPECT_EQ(hall.netUpdateTime, 100);
    EXPECT_EQ(Dict("HallConfig").getString("config"), kTwoHosts);

    const Gate chosen = hall.gate;
    restart();
    EXPECT_EQ(HallConfig::getInstance().gate, chosen);
}

TEST_F(Settings, AGateChosenFromAnotherServersListIsNotKept) {
    HallConfig::getInstance().freshNetConfig(true);
    host.reads.at(0)(R"({"hall": [{"ip": "a", "port": 1}], "php": [{"url": "http://a/"}]})");
    ASSERT_EQ(HallConfig::getInstance().gate, (Gate{"a", 1}));

    // Started against another server, the game takes that server's gates, and asks it for its list.
    restart(Deployment("http://elsewhere:9"));
    HallConfig& hall = HallConfig::getInstance();
    EXPECT_EQ(hall.gate, (Gate{"127.0.0.1", 7046}));
    EXPECT_EQ(hall.getDomain(), "http://elsewhere:9/duvurer_e5/");
    hall.freshNetConfig(false);
    EXPECT_EQ(host.reads.size(), 1u);
    host.reads.at(0)(R"({"hall": [{"ip": "b", "port": 4}], "php": [{"url": "http://b/"}]})");
    EXPECT_EQ(hall.gate, (Gate{"b", 4}));

    // The same server again keeps the choice; the first one again does not find its own.
    restart(Deployment("http://elsewhere:9"));
    EXPECT_EQ(HallConfig::getInstance().gate, (Gate{"b", 4}));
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
    hall.startNetIpTurn();
    EXPECT_EQ(hall.gate, (Gate{"b", 1}));
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(host.reads.size(), 1u);
}

TEST_F(Settings, OnlyATestBuildKeepsACustomGate) {
    const Gate custom{"custom", 9};
    HallConfig::getInstance().cutServer(ServerType::Define, custom);
    host.testBuild = true;
    restart();
    HallConfig::getInstance().freshNetConfig(true);
    EXPECT_EQ(HallConfig::getInstance().gate, custom);
    EXPECT_TRUE(host.reads.empty());

    host.testBuild = false;
    restart();
    EXPECT_EQ(HallConfig::getInstance().serverType, ServerType::Normal);
    EXPECT_EQ(HallConfig::getInstance().gate, (Gate{"127.0.0.1", 7046}));
}

TEST_F(Settings, TheEffectPlayerSoundsTheClicksOfButtons) {
    dispatch(ButtonClickSound{});
    EXPECT_EQ(machine.audio.effects, std::vector<std::string>{"ogg/audio_button_click.ogg"});
}

TEST_F(Settings, ThePlayersLetGoOfTheirSoundsWhenTheGameEnds) {
    kMusicPlayer->play(Music::AudioGameBack, true);
    kEffectPlayer->play(Effects::AudioWin);
    kEffectPlayer->play("");
    kEffectPlayer->preloadAll();
    EXPECT_EQ(machine.audio.music, "ogg/Audio_Game_Back.ogg");
    EXPECT_EQ(machine.audio.effects, std::vector<std::string>{"ogg/audio_win.ogg"});
    EXPECT_EQ(machine.audio.loadedEffects.size(), Effects::kAll.size());

    restart();
    EXPECT_EQ(machine.audio.music, "");
    EXPECT_TRUE(machine.audio.loadedEffects.empty());
}

TEST(Deployment, TakesWhatAFileNamesAndRefusesMistakes) {
    Deployment deployment("http://host:1/");
    deployment.apply(R"({"hotline": "1", "startValues": {"appid": "2"},
        "test": {"hall": [{"ip": "h", "port": "7"}, {"ip": "", "port": 8}, {"ip": "i", "port": 70000}, 5],
                 "php": {"a": {"url": "ftp://x/"}, "b": {"url": "http://w/"}}}})");
    EXPECT_EQ(deployment.feedbackUrl, "http://host:1/api/api.php");
    EXPECT_EQ(deployment.hotline, "1");
    // Only what can be connected to is kept, from a list or from an object's values.
    EXPECT_EQ(deployment.test.gates, (std::vector<Gate>{{"h", 7}}));
    EXPECT_EQ(deployment.test.domains, (std::vector<std::string>{"http://w/"}));
    for (const char* text : {"", "[]", R"({"hotlin": "1"})", R"({"assetHost": "ftp://h"})", R"({"normal": {}})",
                             R"({"startValues": 1})"}) {
        EXPECT_THROW(Deployment().apply(text), std::invalid_argument) << text;
    }
}

TEST(Voices, NameTheirRecordings) {
    using enum SoundType;
    EXPECT_EQ(GameSound::getPath(tileVoice(GDMJ, Sex::Woman, Tile(17)).at(0)), "ogg/gdmj/woman21.ogg");
    EXPECT_EQ(tileVoice(SHMJ, Sex::Woman, kWhiteDragon), (VoiceVariants{"shmj/woman53", "shmj/woman53_1"}));
    EXPECT_EQ(tileVoice(SHMJ, Sex::Man, kWhiteDragon), VoiceVariants{"shmj/man53"});
    EXPECT_EQ(callVoice(SHMJ, Sex::Woman, VoiceCall::ZiMo).back(), "shmj/woman_zimo5");
    EXPECT_EQ(callVoice(SCMJ, Sex::Man, VoiceCall::Peng), VoiceVariants{"scmj_1/man_peng0"});
    EXPECT_TRUE(callVoice(SCMJ, Sex::Man, VoiceCall::Chi).empty());
    EXPECT_TRUE(chatVoice(GBMJ, Sex::Man, 0).empty());
}

} // namespace
} // namespace mj
