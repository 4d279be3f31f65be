// What the guide can tell a new player at the table: for each rule set that has tips, the text and look of the tip of
// each event. Static data.
#pragma once

#include "base/time.h"
#include "platform/geometry.h"
#include "protocol/game_type.h"

#include <map>
#include <optional>
#include <string_view>

namespace mj {

/// The events that have a tip somewhere.
enum class GuideEvent : std::uint8_t {
    FirstOutCard,
    FirstPengGang_TDH,
    FirstAnGang_TDH,
    FirstBuyHorse,
    FirstChengBao,
    FirstKaiBao,
    FirstHuangFan,
    FirstLeZi,
    FirstNotChi,
    FirstMingGang,
    FirstAnGang,
    FirstJieSuan,
    FirstChooseLaizi,
    FirstOutLaizi,
    FirstTwoLaizi,
    FirstHaveZhong,
    FirstOutZhong,
    FirstKaiKou,
    FirstKaiJu,
};

struct GuideTip {
    /// Only `y` is read: the tip's height on the screen, from its middle.
    Vec2 pos;
    std::string_view tip;
    /// Under the text, before the button; the button shows only with it.
    std::optional<std::string_view> tipleft{};
    /// After the button.
    std::optional<std::string_view> tipright{};
    /// Opens the scoring patterns of the rule set.
    std::optional<std::string_view> guideBtnFan{};
    /// Opens the help on the rule set, when there is no `guideBtnFan`.
    std::optional<std::string_view> guideBtnHelp{};
    /// 1 comes in from the left edge; otherwise from the right.
    std::optional<int> direction{};
    /// Without one the tip stays until it is touched or the table moves on.
    std::optional<Millis> timeout{};
};

struct GuideTipSet {
    std::map<GuideEvent, GuideTip> tips;
    /// The rule set's hostess, which goes with every tip but is not shown.
    std::string_view GirlFile;
};

/// Null for a rule set without tips.
const GuideTipSet* guideTipsFor(GameType type);

} // namespace mj
