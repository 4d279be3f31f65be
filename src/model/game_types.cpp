/*
 * Keeps one constant table with a row for each rule set and answers lookups from it, by game type
 * or by friend-room level. Lookups by type go through `ruleSetRow`, and the small getters each
 * return one field of what it finds, so an unknown type gets its answer from the empty row. Fields
 * that a row does not name take the defaults of `RuleSetRow`, and those it names must follow the
 * order of their declaration there. The table lives as long as the program, so references, spans
 * and views into it stay valid.
 */
#include "model/game_types.h"

#include "model/sound/sound_names.h"
#include "platform/native/native_names.h"

#include <fmt/format.h>

namespace mj {
namespace {

// clang-format off
constexpr RuleSetRow kRows[] = {
    {.type = GameType::SCXZMJ, .name = "血战到底", .artTag = "scxzmj", .listPlace = 1, .friendRoomLevel = 780,
     .lobbyButton = "lobby/btnSCXuezhan1.png", .namePlate = "room_pin/scxzmj.png",
     .guidePlace = 6, .guideCircle = "scxzmj_circle", .guideFigure = "scxzmj_girl",
     .guideQuestion = "你喜欢血战到底吗?", .welcomeSound = Effects::Welcome_Scxzmj,
     .helpModule = "help_scxz_string", .helpPrefix = "SCXZ",
     .dialect = {SoundType::SCMJ, "四川话"}, .roomLackAndSwap = true,
     .dealSeconds = 6, .countsFans = true, .resultHostess = true, .kongWeather = true, .winnerStops = true,
     .windRounds = false, .mustHuAtWallEnd = true, .lackSuitBadge = true, .lacksSuit = true,
     .concealedKongsShown = true, .voiceKey = "scSoundType", .chatHostess = "new_guide/wh_girl.png",
     .chatHostessFacesList = true, .bestShowsKongs = true, .bestShowsRoots = true},
    {.type = GameType::SCXLMJ, .name = "血流成河", .artTag = "scxlmj", .listPlace = 2, .friendRoomLevel = 781,
     .lobbyButton = "lobby/btnSCXueliu1.png", .namePlate = "room_pin/scxlmj.png",
     .guidePlace = 7, .guideCircle = "scxlmj_circle", .guideFigure = "scxlmj_girl",
     .guideQuestion = "你喜欢血流成河吗?", .welcomeSound = Effects::Welcome_Scxlmj,
     .helpModule = "help_scxl_string", .helpPrefix = "SCXL",
     .dialect = {SoundType::SCMJ, "四川话"}, .roomLackAndSwap = true,
     .dealSeconds = 6, .countsFans = true, .resultHostess = true, .kongWeather = true, .winnerPlaysOn = true,
     .windRounds = false, .mustHuAtWallEnd = true, .lackSuitBadge = true, .lacksSuit = true,
     .concealedKongsShown = true, .voiceKey = "scSoundType", .chatHostess = "new_guide/cs_girl.png",
     .bestShowsKongs = true, .bestShowsRoots = true, .bestShowsWins = true},
    {.type = GameType::GBMJ, .name = "国标麻将", .artTag = "gbmj", .listPlace = 3, .friendRoomLevel = 180,
     .lobbyButton = "lobby/btnGuobiao1.png", .namePlate = "room_pin/gbmj.png",
     .guidePlace = 1, .guideCircle = "gbmj_circle", .guideFigure = "gbmj_girl",
     .guideQuestion = "你喜欢国标麻将吗?", .welcomeSound = Effects::Welcome_Gbmj,
     .helpModule = "help_gb_string", .helpPrefix = "GB", .dialect = {SoundType::GDMJ, "广东话"},
     .roomChoosers = {"起胡番:"},
     .dealSeconds = 9, .countsFans = true, .resultListsPatterns = true, .resultHostess = true,
     .jumpName = activity::kGbmj, .flowerBadge = true, .declaresReady = true, .voiceKey = "gbSoundType",
     .chatHostess = "new_guide/gb_girl.png"},
    {.type = GameType::GDMJ, .name = "广东麻将", .artTag = "gdmj", .listPlace = 4, .friendRoomLevel = 280,
     .lobbyButton = "lobby/btnGuangdong1.png", .namePlate = "room_pin/gdmj.png",
     .guidePlace = 0, .guideCircle = "gdmj_circle", .guideFigure = "gdmj_girl",
     .guideQuestion = "你喜欢广东麻将吗?", .welcomeSound = Effects::Welcome_Gdmj,
     .helpModule = "help_gd_string", .helpPrefix = "GD", .dialect = {SoundType::GDMJ, "广东话"},
     .roomChoosers = {"马  数:"},
     .dealSeconds = 6, .countsFans = true, .resultHostess = true, .jumpName = activity::kGdmj, .buysHorses = true,
     .voicesHu = false, .voiceKey = "gdSoundType", .chatHostess = "new_guide/gd_girl.png", .bestNoFanIsOne = true,
     .bestLittleHu = BestLittleHu::AtOneFan},
    {.type = GameType::HBMJ, .name = "河北麻将", .artTag = "hbmj", .listPlace = 5, .friendRoomLevel = 480,
     .lobbyButton = "lobby/btnHebei1.png", .namePlate = "room_pin/hbmj.png",
     .guidePlace = 3, .guideCircle = "hbmj_circle", .guideFigure = "hbmj_girl",
     .guideQuestion = "你喜欢河北麻将吗?", .welcomeSound = Effects::Welcome_Hbmj,
     .helpModule = "help_hb_string", .helpPrefix = "HB", .dialect = {SoundType::Common, "河北话"},
     .dealSeconds = 9, .countsFans = true, .resultHostess = true, .jumpName = activity::kHbmj,
     .voiceKey = "hbSoundType", .chatHostess = "new_guide/hb_girl.png"},
    {.type = GameType::WHMJ, .name = "武汉麻将", .artTag = "whmj", .listPlace = 6, .friendRoomLevel = 580,
     .lobbyButton = "lobby/btnWuhan1.png", .namePlate = "room_pin/whmj1.png", .richKongPlate = "room_pin/whmj2.png",
     .guidePlace = 5, .guideCircle = "whmj_circle", .guideFigure = "whmj_girl",
     .guideQuestion = "你喜欢武汉麻将吗?", .welcomeSound = Effects::Welcome_Whmj,
     .helpModule = "help_wh_string", .helpPrefix = "WH", .dialect = {SoundType::Common, "武汉话"},
     .roomChoosers = {"杠  牌:", "    番:"},
     .dealSeconds = 6, .countsFans = true, .resultHostess = false, .jumpName = activity::kWhmj,
     .seaBottomEndsTurn = true, .wildcardsLead = true, .wildcardBadges = true, .voiceKey = "whSoundType",
     .chatHostess = "new_guide/wh_girl.png", .chatHostessFacesList = true, .shareName = "红中赖子杠",
     .richKongShareName = "红中赖子发财杠", .bestUnit = "倍",
     .bestLittleHu = BestLittleHu::WithoutPatterns},
    {.type = GameType::SHMJ, .name = "上海麻将", .artTag = "shmj", .listPlace = 7, .friendRoomLevel = 380,
     .lobbyButton = "lobby/btnShanghai1.png", .namePlate = "room_pin/shmj.png",
     .guidePlace = 4, .guideCircle = "shmj_circle", .guideFigure = "shmj_girl",
     .guideQuestion = "你喜欢上海麻将吗?", .welcomeSound = Effects::Welcome_Shmj,
     .helpModule = "help_sh_string", .helpPrefix = "SH", .dialect = {SoundType::SHMJ, "上海话"},
     .dealSeconds = 9, .countsFans = false, .resultHostess = true, .jumpName = activity::kShmj,
     .tableStakes = true, .diceFromServer = true, .flowerBadge = true, .voiceKey = "shSoundType",
     .chatHostess = "new_guide/sh_girl.png"},
    {.type = GameType::CSMJ, .name = "长沙麻将", .artTag = "csmj", .listPlace = 8, .friendRoomLevel = 680,
     .lobbyButton = "lobby/btnChangsha1.png", .namePlate = "room_pin/csmj.png",
     .guidePlace = 2, .guideCircle = "csmj_circle", .guideFigure = "csmj_girl",
     .guideQuestion = "你喜欢长沙麻将吗?", .welcomeSound = Effects::Welcome_Csmj,
     .helpModule = "help_cs_string", .helpPrefix = "CS", .dialect = {SoundType::Common, "长沙话"},
     .dealSeconds = 6, .countsFans = false, .resultHostess = true, .jumpName = activity::kCsmj,
     .voiceKey = "csSoundType", .chatHostess = "new_guide/cs_girl.png", .chatHostessFacesList = true},
};
// clang-format on

constexpr RuleSetRow kNoRow{};

} // namespace

// None of the functions below reads this set: a type that is taken off it still has its row, its
// name and its friend-room level.
Global<std::set<GameType>> GameSupportStateMap;

// Searches the table from the top, so each type may have one row only; a second would never be
// found. The result is a reference that callers can use without a null test.
const RuleSetRow& ruleSetRow(GameType type) {
    for (const RuleSetRow& row : kRows) {
        // `row` has to be a reference here: it names the element of the table itself, which
        // outlives the call, where a copy in the loop would not.
        if (row.type == type) return row;
    }
    // The empty row is not false throughout: `windRounds` and `voicesHu` are true by default and
    // `bestUnit` is "番". A caller that must tell an unknown type apart should test the type, not
    // these fields.
    return kNoRow;
}

// Covers the real rows only, without the empty one. Callers that show a list should order it by
// `listPlace` and not rely on the order of the table.
std::span<const RuleSetRow> ruleSetRows() {
    return kRows;
}

// The view points at a literal in the table, so it needs no copy to outlive the call. For an
// unknown type its `data()` is null, so use it with its length.
std::string_view GameTypeNameTb(GameType type) {
    return ruleSetRow(type).name;
}

// Unlike `menuLabel`, this puts no other set in place of an unknown type, so a picture path built
// from the result needs its own check for an empty tag.
std::string_view GameTagImageTb(GameType type) {
    return ruleSetRow(type).artTag;
}

// An unknown type gives no value rather than 0, so that it cannot be taken for a place before the
// first.
std::optional<int> GameTypeSortTb(GameType type) {
    return ruleSetRow(type).listPlace;
}

// The reverse of `gameTypeOfFriendRoomLevel`: GBMJ gives 180, and 180 gives GBMJ. This holds as
// long as no two rows share a level.
std::optional<int> FriendRoomLevel(GameType type) {
    return ruleSetRow(type).friendRoomLevel;
}

std::string menuLabel(GameType type, bool chosen) {
    const std::string_view tag = isKnown(type) ? ruleSetRow(type).artTag : ruleSetRow(kFirstGameType).artTag;
    // The suffix is 2 for the chosen picture and 1 for the plain one, so WHMJ when chosen gives
    // "help/text_whmj_2.png".
    return fmt::format("help/text_{}_{}.png", tag, chosen ? 2 : 1);
}

// Levels match exactly, not by range: 280 gives GDMJ, 281 gives nothing. `friendRoomOffers` relies
// on the empty result to skip levels that belong to no rule set.
std::optional<GameType> gameTypeOfFriendRoomLevel(int level) {
    for (const RuleSetRow& row : kRows) {
        // Compares an optional with an int: a row without a level equals no number, not even 0, so
        // it is never returned by mistake.
        if (row.friendRoomLevel == level) return row.type;
    }
    return std::nullopt;
}

} // namespace mj
