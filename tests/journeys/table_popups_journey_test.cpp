// The table's settings and its pattern help, opened from the toolbar at a table of the stand-in.
#include "app/app.h"
#include "app/native/native_event.h"
#include "engine/state_machine.h"
#include "model/help/help_texts.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "screens/help/fan_help_popu.h"
#include "screens/help/help_rows.h"
#include "screens/table/operate_functions.h"
#include "screens/table/popups/room_setting.h"
#include "support/journey/table_journey.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

constexpr std::string_view kSetting = "windowManager/RoomSetting/roomSetting/img_bg/";

std::string at(std::string_view path) {
    return std::string(kSetting) + std::string(path);
}

class TablePopupsJourney : public TableJourney {
protected:
    void openFromToolbar(std::string_view button) {
        tap("tool_node/expand_btn");
        advance(300ms);
        tap("tool_node/tool_clip/tool_view/" + std::string(button));
        advance(400ms);
    }

    /// The settings as a table of these rules opens them.
    void openSettingsFor(GameType type) {
        G_RoomCfg->gameType.set(type);
        WindowManager::getInstance().open<RoomSetting>({}, WindowStyle::NORMAL);
        advance(400ms);
    }
    static void closeSettings() { WindowManager::getInstance().closeWindowByTag(WindowTag::RoomSetting); }
};

TEST_F(TablePopupsJourney, TheTableSoundTurnedOffIsStillOffAtTheNextTable) {
    startGame();
    signIn();
    enterRoom(GameType::GBMJ);
    advance(1s);
    openFromToolbar("set_btn");
    ASSERT_TRUE(isShown(at("effect_view/slider")));
    tap(at("effect_view/max"));
    tap(at("effect_view/min"));
    tap(at("music_view/min"));
    EXPECT_EQ(GameSetting::getInstance().soundVolume.get(), 0.0);
    EXPECT_EQ(kEffectPlayer->getVolume(), 0.0);
    EXPECT_EQ(kMusicPlayer->getVolume(), 0.0);
    EXPECT_EQ(find<Slider>(at("effect_view/slider")).getProgress(), 0.0F);

    // The table goes with the settings still open, and the game is started afresh.
    App::enterLobby();
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 3s));
    restartGame();
    signIn();
    EXPECT_EQ(GameSetting::getInstance().soundVolume.get(), 0.0);
    EXPECT_EQ(GameSetting::getInstance().musicVolume.get(), 0.0);

    enterRoom(GameType::GBMJ);
    advance(1s);
    EXPECT_EQ(kEffectPlayer->getVolume(), 0.0);
    openFromToolbar("set_btn");
    EXPECT_EQ(find<Slider>(at("effect_view/slider")).getProgress(), 0.0F);
    EXPECT_EQ(find<Slider>(at("music_view/slider")).getProgress(), 0.0F);
}

TEST_F(TablePopupsJourney, TheVoiceRowOffersTheRuleSetsDialectOnceItsPackIsThere) {
    startGame();
    signIn();
    closeLobbyPopups();
    GameSetting& setting = GameSetting::getInstance();
    PhpManager& php = PhpManager::getInstance();

    // Rule sets that speak Mandarin only have no voice row; the others move up into its place.
    for (const GameType type : {GameType::HBMJ, GameType::WHMJ, GameType::CSMJ}) {
        openSettingsFor(type);
        EXPECT_FALSE(isShown(at("sound_view")));
        EXPECT_EQ(find(at("effect_view")).getPos().y, 130);
        EXPECT_EQ(find(at("music_view")).getPos().y, 240);
        EXPECT_EQ(find(at("vibrate_view")).getPos().y, 350);
        closeSettings();
        advance(500ms);
    }

    // Cantonese waits for its pack; the tap that fetches it leaves the choice as it was, and the next one chooses it.
    setting.soundType.set(SoundType::Common);
    php.gdmjCanUse = 2;
    openSettingsFor(GameType::GDMJ);
    EXPECT_EQ(find<Text>(at("sound_view/left_btn/left_text")).getText(), "广东话");
    tap(at("sound_view/left_btn"));
    EXPECT_EQ(shownToast(), "广东声音正在下载中，请稍后");
    EXPECT_EQ(php.gdmjCanUse, 2);
    php.gdmjCanUse = 0;
    tap(at("sound_view/left_btn"));
    ASSERT_TRUE(advanceUntil([&php] { return php.gdmjCanUse == 1; }, 10s));
    EXPECT_EQ(setting.soundType.get(), SoundType::Common);
    EXPECT_EQ(setting.gdSoundType.get(), SoundType::Common);
    tap(at("sound_view/left_btn"));
    EXPECT_EQ(setting.soundType.get(), SoundType::GDMJ);
    EXPECT_EQ(setting.gdSoundType.get(), SoundType::GDMJ);
    closeSettings();
    advance(500ms);

    // With its pack there, Sichuanese is chosen for the rule set, and the chat then offers its phrases.
    php.scmjCanUse = 1;
    openSettingsFor(GameType::SCXLMJ);
    tap(at("sound_view/left_btn"));
    EXPECT_EQ(setting.soundType.get(), SoundType::SCMJ);
    EXPECT_EQ(setting.scSoundType.get(), SoundType::SCMJ);
    EXPECT_EQ(find<Text>(at("sound_view/left_btn/left_text")).getTextColor(), RoomSetting::kSelected);
    EXPECT_EQ(chatPhrases().front(), "速度些撒，都又少打两盘了");
    tap(at("sound_view/right_btn"));
    EXPECT_EQ(setting.soundType.get(), SoundType::Common);
    EXPECT_EQ(setting.scSoundType.get(), SoundType::Common);

    // Vibration turns off and on again, its picture with it.
    const bool vibrate = setting.vibrate.get();
    tap(at("vibrate_view/vibrate_btn"));
    EXPECT_NE(setting.vibrate.get(), vibrate);
    EXPECT_EQ(find<Button>(at("vibrate_view/vibrate_btn")).getFile(),
              vibrate ? "setting/close.png" : "setting/open.png");
    tap(at("vibrate_view/vibrate_btn"));
    EXPECT_EQ(setting.vibrate.get(), vibrate);
}

TEST_F(TablePopupsJourney, ThePatternHelpOpensTheRowsOfTheRuleSetsHelpGroupByGroup) {
    startGame();
    signIn();
    enterRoom(GameType::GBMJ);
    advance(1s);
    openFromToolbar("help_btn");
    auto* popup = dynamic_cast<FanHelpPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::FanHelpPopu));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameType(), GameType::GBMJ);
    const help::HelpTables& tables = *MyHelpTexts->tables(GameType::GBMJ);
    ASSERT_EQ(popup->tabCount(), 12);
    EXPECT_EQ(popup->buttonOf(1)->find<Text>("text_title").getText(), "88番");

    // Each group is a run of the patterns that the help page lists, in its order, each with its term.
    const std::vector<help::Fan>& all = tables.fans;
    for (int tab = 1; tab <= popup->tabCount(); ++tab) {
        const help::FanData& group = *popup->dataOf(tab);
        ASSERT_GT(group.count(), 0u) << tab;
        const help::FanGroup& range = tables.index[static_cast<std::size_t>(tab - 1)];
        for (std::size_t row = 0; row < group.count(); ++row) {
            EXPECT_EQ(group.get(row)->term, all[static_cast<std::size_t>(range.first - 1) + row].term);
            EXPECT_FALSE(group.get(row)->term.empty()) << "tab " << tab << " row " << row;
        }
    }

    // Only the chosen group is built, a chunk at a time; the last tab is reached by scrolling the column.
    EXPECT_GT(popup->dataOf(1)->load, 0);
    EXPECT_EQ(popup->dataOf(12)->load, 0);
    drag(*find("windowManager/FanHelpPopu/fanHelpPopu/img_bg/left_view").getChildren().front(), {0, -2000});
    advance(1s);
    tap(*popup->buttonOf(12));
    advance(200ms);
    EXPECT_EQ(popup->selectedTab(), 12);
    EXPECT_EQ(popup->dataOf(12)->load, kChunkRecords);
    EXPECT_TRUE(popup->listOf(12)->getVisible());
    EXPECT_FALSE(popup->listOf(1)->getVisible());
    // Pulled past its end the list takes its next chunk, and once it is whole nothing more.
    ScrollViewEx& list = *popup->listOf(12);
    for (int pull = 0; pull < 3; ++pull) {
        drag(list, {0, -3000});
        advance(1s);
    }
    EXPECT_EQ(popup->dataOf(12)->load, static_cast<int>(popup->dataOf(12)->count()));
    EXPECT_EQ(list.getChildren().size(), 2u) << "two chunks";

    // A tap beside it closes it.
    tapAt({5, 5});
    advance(500ms);
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::FanHelpPopu), nullptr);
}

} // namespace
} // namespace mj
