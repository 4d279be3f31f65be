/*
 * Turns an operation word into panel options or meld tiles, and turns discards, operations and
 * chat phrases into sound effects. The option and meld functions depend on their arguments alone.
 * The sound functions read the voice set from the settings at the time of the call, look up the
 * recordings for it, and end in playOne, which picks one and hands it to the effect player.
 */
#include "screens/table/operate_functions.h"

#include "engine/game_random.h"
#include "engine/game_string.h"
#include "model/game_types.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/sound/voices.h"

#include <algorithm>

namespace mj {
namespace {

SoundType currentVoice() {
    return GameSetting::getInstance().soundType.get();
}

std::optional<std::string> playOne(const VoiceVariants& names, std::optional<int> variant = {}) {
    if (names.empty()) return std::nullopt;
    std::string name;
    // A variant outside the list is not an error: it falls through to a random pick, or to the
    // first name when there is no random source. With three names, variant 2 takes the last and
    // variant 3 a random one.
    if (variant && *variant >= 0 && *variant < static_cast<int>(names.size()))
        name = names[static_cast<std::size_t>(*variant)];
    else
        name = GameRandom ? GameRandom->pick(names) : names.front();
    if (kEffectPlayer) kEffectPlayer->play(name);
    return name;
}

std::optional<VoiceCall> callOf(OpValue operation) {
    switch (operation) {
    case kOpeRightChi:
    case kOpeMiddleChi:
    case kOpeLeftChi: return VoiceCall::Chi;
    case kOpePeng: return VoiceCall::Peng;
    case kOpeAnGang: return VoiceCall::GangAG;
    case kOpePengGang:
    case kOpeBuGang: return VoiceCall::Gang;
    case kOpeHu:
    case kOpeHuaHu:
    case kOpePengGangHu: return VoiceCall::Hu;
    case kOpeZiMo: return VoiceCall::ZiMo;
    case kOpeBuHua: return VoiceCall::BuHua;
    default: return std::nullopt;
    }
}

} // namespace

OperateData checkOperateData(OpValue offer, Tile tile, const Tiles& anCards, const Tiles& buCards) {
    OperateData data;
    auto add = [&data](OpValue bit) {
        data.opValue = data.opValue | bit;
        ++data.count;
    };
    for (OpValue chow : {kOpeRightChi, kOpeMiddleChi, kOpeLeftChi}) {
        if (!(offer & chow)) continue;
        data.chi = true;
        data.chiOp.push_back({chow, tile});
        add(chow);
    }
    if (offer & kOpePeng) {
        data.peng = true;
        add(kOpePeng);
    }
    if (offer & kOpePengGang) {
        data.gang = true;
        data.gangTb.push_back({kOpePengGang, tile});
        add(kOpePengGang);
    }
    if (offer & kOpeManYou) {
        data.manYou = true;
        add(kOpeManYou);
    }
    // Each candidate counts as an option of its own, though they share one bit. Two added kongs
    // raise count by 2 but set kOpeBuGang once, so count can't be worked out from opValue.
    for (Tile kong : anCards) {
        if (kong.value() <= 0) continue;
        data.gang = true;
        data.gangTb.push_back({kOpeAnGang, kong});
        add(kOpeAnGang);
    }
    for (Tile kong : buCards) {
        if (kong.value() <= 0) continue;
        data.gang = true;
        data.gangTb.push_back({kOpeBuGang, kong});
        add(kOpeBuGang);
    }
    if (offer & kOpeTing) {
        data.ting = true;
        add(kOpeTing);
    }
    // The first win bit found in this order is the one offered, so a word with both kOpeHu and
    // kOpeZiMo gives one option, for kOpeHu.
    for (OpValue win : {kOpeHu, kOpeZiMo, kOpePengGangHu}) {
        if (!(offer & win)) continue;
        data.hu = true;
        data.huTb.push_back({win, tile});
        add(win);
        break;
    }
    return data;
}

// The tests run in order and the first bit that matches decides, so a word with a chow and a pung
// bit gives the chow. The chow's name tells where the tile stands in it: for a 5, left gives
// 5-6-7, middle 4-5-6 and right 3-4-5. A word with none of these bits gives no tiles and
// kOpeCancel.
MeldTiles getCardsTbByOpAndCard(OpValue operation, Tile tile) {
    if (operation & kOpeLeftChi) return {{tile, tile + 1, tile + 2}, kOpeLeftChi};
    if (operation & kOpeMiddleChi) return {{tile - 1, tile, tile + 1}, kOpeMiddleChi};
    if (operation & kOpeRightChi) return {{tile - 2, tile - 1, tile}, kOpeRightChi};
    if (operation & kOpePeng) return {{tile, tile, tile}, kOpePeng};
    if (operation & kOpePengGang) return {{tile, tile, tile, tile}, kOpePengGang};
    if (operation & kOpeAnGang) return {{kHiddenTile, kHiddenTile, kHiddenTile, tile}, kOpeAnGang};
    if (operation & kOpeBuGang) return {{tile, tile, tile, tile}, kOpeBuGang};
    return {};
}

std::optional<std::string> playOutCardSound(Tile tile, Sex sex) {
    return playOne(tileVoice(currentVoice(), sex, tile));
}

std::optional<std::string> playOperateSound(OpValue operation, Sex sex, GameType type, std::optional<int> variant) {
    const auto call = callOf(operation);
    if (!call) return std::nullopt;
    // The rule set can silence both kinds of win call; chows, pungs and kongs are called
    // regardless.
    if (!ruleSetRow(type).voicesHu && (*call == VoiceCall::Hu || *call == VoiceCall::ZiMo)) return std::nullopt;
    return playOne(callVoice(currentVoice(), sex, *call), variant);
}

std::vector<std::string> chatPhrases() {
    return GameString::getList(currentVoice() == SoundType::SCMJ ? "ScmjChatArray" : "SysChatArray");
}

std::optional<std::string> playChatSound(const std::string& text, Sex sex) {
    const SoundType voice = currentVoice();
    const auto phrases = chatPhrases();
    const auto found = std::ranges::find(phrases, text);
    if (found == phrases.end()) return std::nullopt;
    // The index in the phrase list selects the recording, so the order of the list must match the
    // order of the voices. If a phrase stood there twice, the first would be used.
    return playOne(chatVoice(voice, sex, static_cast<int>(found - phrases.begin())));
}

} // namespace mj
