/*
 * Fills the popup from the stored settings and wires each control to write its changes back. A
 * volume change goes to both its property and its player, so it is heard while the slider moves.
 * The voice choice depends on the rule set of the current table: fill either hides that row or
 * runs the same choice methods as a tap. Those methods write the voice properties first and then
 * redraw the two buttons. Nothing reaches storage until the popup hides or is torn down, when save
 * runs once.
 */
#include "screens/table/popups/room_setting.h"

#include "app/native/pack_request.h"
#include "model/game_types.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_type.h"
#include "model/table/room_config.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/text.h"

#include <string>

namespace mj {
namespace {

constexpr std::string_view kSelectPicture = "popu/room/roomSetting/select_btn.png";
constexpr std::string_view kBlankPicture = "ui/blank.png";

/// The pack that a voice needs; none for Mandarin.
std::optional<NativePack> packOf(SoundType voice) {
    // A voice that falls to the default needs no download, so chooseDialect selects it at once.
    switch (voice) {
    case SoundType::GDMJ: return NativePack::GuangdongVoices;
    case SoundType::SHMJ: return NativePack::ShanghaiVoices;
    case SoundType::SCMJ: return NativePack::SichuanVoices;
    default: return std::nullopt;
    }
}

} // namespace

void RoomSetting::fill(const Data& /*data*/) {
    GameSetting& setting = GameSetting::getInstance();
    bindVolume("img_bg/effect_view", setting.soundVolume, [](double level) { kEffectPlayer->setVolume(level); });
    bindVolume("img_bg/music_view", setting.musicVolume, [](double level) { kMusicPlayer->setVolume(level); });

    const Dialect& dialect = ruleSetRow(G_RoomCfg->gameType.get()).dialect;
    // A dialect voice of Common means there is nothing to choose between, so the voice row goes
    // and the other three move to heights 130, 240 and 350.
    if (dialect.voice == SoundType::Common) {
        find("img_bg/sound_view").setVisible(false);
        const std::array<std::string_view, 3> rows{"img_bg/effect_view", "img_bg/music_view", "img_bg/vibrate_view"};
        for (std::size_t row = 0; row < rows.size(); ++row) find(rows[row]).setPos(0, kRowsWithoutDialect[row]);
    } else {
        find<Text>("img_bg/sound_view/left_btn/left_text").setText(std::string(dialect.label));
        find<Button>("img_bg/sound_view/left_btn").enableAnim(false);
        find<Button>("img_bg/sound_view/right_btn").enableAnim(false);
        find<Button>("img_bg/sound_view/left_btn").setOnClick([this] { chooseDialect(); });
        find<Button>("img_bg/sound_view/right_btn").setOnClick([this] { chooseMandarin(); });
        // This is more than drawing: the call also writes both voice properties. A voice left from
        // another rule set's dialect therefore becomes this one's, provided its pack is ready.
        if (setting.soundType.get() == SoundType::Common) {
            chooseMandarin();
        } else {
            chooseDialect();
        }
    }

    showVibrate();
    find<Button>("img_bg/vibrate_view/vibrate_btn").setOnClick([this] {
        Property<bool>& vibrate = GameSetting::getInstance().vibrate;
        vibrate.set(!vibrate.get());
        showVibrate();
    });
}

void RoomSetting::bindVolume(std::string_view row, Property<double>& volume, std::function<void(double)> player) {
    auto& slider = find<Slider>(std::string(row) + "/slider");
    slider.setProgress(static_cast<float>(volume.get()));
    // Each handler keeps its own copy of this closure, but the property and the slider are held by
    // reference and must outlive the handlers.
    const auto set = [&volume, &slider, player = std::move(player)](double level, bool moveKnob) {
        volume.set(level);
        player(level);
        if (moveKnob) slider.setProgress(static_cast<float>(level));
    };
    // The slider reports its own movement, so its knob is left alone; the min and max buttons have
    // to move it to 0 or 1.
    slider.setOnChange([set](float level) { set(level, false); });
    find<Button>(std::string(row) + "/min").setOnClick([set] { set(0.0, true); });
    find<Button>(std::string(row) + "/max").setOnClick([set] { set(1.0, true); });
}

void RoomSetting::chooseDialect() {
    const GameType type = G_RoomCfg->gameType.get();
    const Dialect& dialect = ruleSetRow(type).dialect;
    if (dialect.label.empty()) return;
    if (const auto pack = packOf(dialect.voice)) {
        const std::string tag(packInfo(*pack).tag);
        // While the pack is missing, the settings and the marked button stay as they were.
        if (!packReadyOrFetch(*pack, "开始下载" + tag, tag + "正在下载中，请稍后")) return;
    }
    GameSetting& setting = GameSetting::getInstance();
    // The first property is the voice in use, which the room listens to in order to load its
    // sounds; the second remembers the choice for this game type.
    setting.soundType.set(dialect.voice);
    setting.soundTypeOf(type).set(dialect.voice);
    showVoice(true);
}

void RoomSetting::chooseMandarin() {
    GameSetting& setting = GameSetting::getInstance();
    setting.soundType.set(SoundType::Common);
    setting.soundTypeOf(G_RoomCfg->gameType.get()).set(SoundType::Common);
    showVoice(false);
}

void RoomSetting::showVoice(bool dialect) {
    find<Button>("img_bg/sound_view/left_btn").setFile(std::string(dialect ? kSelectPicture : kBlankPicture));
    find<Button>("img_bg/sound_view/right_btn").setFile(std::string(dialect ? kBlankPicture : kSelectPicture));
    find<Text>("img_bg/sound_view/left_btn/left_text").setTextColor(dialect ? kSelected : kUnselected);
    auto& mandarin = find<Text>("img_bg/sound_view/right_btn/right_text");
    mandarin.setText("普通话");
    mandarin.setTextColor(dialect ? kUnselected : kSelected);
}

void RoomSetting::showVibrate() {
    find<Button>("img_bg/vibrate_view/vibrate_btn")
        .setFile(GameSetting::getInstance().vibrate.get() ? "setting/open.png" : "setting/close.png");
}

void RoomSetting::save() {
    // Hiding may be followed by teardown, and the flag makes the second call do nothing.
    if (m_saved) return;
    m_saved = true;
    GameSetting::getInstance().save();
}

void RoomSetting::onHidenEnd(bool isOtherDismiss) {
    Popup::onHidenEnd(isOtherDismiss);
    save();
}

void RoomSetting::teardown() {
    // Removed with the table, without hiding first.
    save();
    Popup::teardown();
}

} // namespace mj
