// The names of the music and of the sound effects.
#pragma once

#include <array>
#include <string_view>

namespace mj::Music {

/// Loops at the table.
inline constexpr std::string_view AudioGameBack = "Audio_Game_Back";

} // namespace mj::Music

namespace mj::Effects {

// Each value is a file name without folder or ending: GameSound::getPath makes
// "ogg/audio_button_click.ogg" of this one. The value has to match the recording, while the
// constant's own spelling is free. GameEffect plays this one by itself on every ButtonClickSound.
inline constexpr std::string_view AudioButtonClick = "audio_button_click";
inline constexpr std::string_view AudioCardClick = "audio_card_click";
inline constexpr std::string_view AudioCardOut = "audio_card_out";
inline constexpr std::string_view AudioDealCard = "audio_deal_card";
inline constexpr std::string_view AudioEnter = "audio_enter";
inline constexpr std::string_view AudioLeft = "audio_left";
inline constexpr std::string_view AudioLiuju = "audio_liuju";
inline constexpr std::string_view AudioLose = "audio_lose";
inline constexpr std::string_view AudioPoChan = "audio_po_chan";
inline constexpr std::string_view AudioReady = "audio_ready";
inline constexpr std::string_view AudioShaizi = "audio_shaizi";
inline constexpr std::string_view AudioTing = "audio_ting";
inline constexpr std::string_view AudioTipOperate = "audio_tip_operate";
// The constant and its value are spelled differently, so a search for the recording has to use
// "tuo_guan".
inline constexpr std::string_view AudioTwoGuan = "audio_tuo_guan";
inline constexpr std::string_view AudioWarn = "audio_warn";
// A recording of its own, apart from AudioWarn; the two names differ only in their ending and are
// easily mixed up.
inline constexpr std::string_view AudioWarning = "audio_warning";
inline constexpr std::string_view AudioWin = "audio_win";
inline constexpr std::string_view AudioGetGold = "audio_get_gold";
inline constexpr std::string_view AudioUpGrade = "audio_upgrade";
inline constexpr std::string_view AudioGetCard = "audio_get_card";

// Thrown props
inline constexpr std::string_view PropCheer1 = "audio_exp_1007_1";
// The takes of a prop share its number and differ in the last digit, which counts from 1. The
// takes of the voices in voices.cpp count from 0.
inline constexpr std::string_view PropCheer2 = "audio_exp_1007_2";
inline constexpr std::string_view PropCheer3 = "audio_exp_1007_3";
inline constexpr std::string_view PropBomb1 = "audio_exp_1008_1";
inline constexpr std::string_view PropBomb2 = "audio_exp_1008_2";
inline constexpr std::string_view PropBomb3 = "audio_exp_1008_3";
inline constexpr std::string_view PropEgg1 = "audio_exp_1009_1";
inline constexpr std::string_view PropEgg2 = "audio_exp_1009_2";
inline constexpr std::string_view PropEgg3 = "audio_exp_1009_3";
inline constexpr std::string_view PropRock1 = "audio_exp_1010_1";
inline constexpr std::string_view PropRock2 = "audio_exp_1010_2";
inline constexpr std::string_view PropRock3 = "audio_exp_1010_3";
inline constexpr std::string_view PropRose1 = "audio_exp_1011_1";
inline constexpr std::string_view PropRose2 = "audio_exp_1011_2";
inline constexpr std::string_view PropRose3 = "audio_exp_1011_3";

// The guide's greetings
inline constexpr std::string_view Welcome_Shmj = "wel_shmj";
// Although the endings look like voice folders, these names hold no slash.
// GameEffect::releaseVoices therefore treats them as plain effects and keeps them loaded when a
// table is left.
inline constexpr std::string_view Welcome_Gdmj = "wel_gdmj";
inline constexpr std::string_view Welcome_Gbmj = "wel_gbmj";
inline constexpr std::string_view Welcome_Hbmj = "wel_hbmj";
inline constexpr std::string_view Welcome_Whmj = "wel_whmj";
inline constexpr std::string_view Welcome_Csmj = "wel_csmj";
inline constexpr std::string_view Welcome_Scxzmj = "wel_scxzmj";
inline constexpr std::string_view Welcome_Scxlmj = "wel_scxlmj";

// What GameEffect::preloadAll loads. A new constant has to be entered here by hand: one that is
// left out still compiles, but preloadAll passes it over. The array takes its size from the list,
// so no count needs changing. The table music is not among them, because it goes through
// GameMusic.
inline constexpr std::array kAll{
    AudioButtonClick, AudioCardClick, AudioCardOut, AudioDealCard, AudioEnter,   AudioLeft,       AudioLiuju,
    AudioLose,        AudioPoChan,    AudioReady,   AudioShaizi,   AudioTing,    AudioTipOperate, AudioTwoGuan,
    AudioWarn,        AudioWarning,   AudioWin,     AudioGetGold,  AudioUpGrade, AudioGetCard,    PropCheer1,
    PropCheer2,       PropCheer3,     PropBomb1,    PropBomb2,     PropBomb3,    PropEgg1,        PropEgg2,
    PropEgg3,         PropRock1,      PropRock2,    PropRock3,     PropRose1,    PropRose2,       PropRose3,
    Welcome_Shmj,     Welcome_Gdmj,   Welcome_Gbmj, Welcome_Hbmj,  Welcome_Whmj, Welcome_Csmj,    Welcome_Scxzmj,
    Welcome_Scxlmj};

} // namespace mj::Effects
