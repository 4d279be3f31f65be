// What the guide can tell a new player at the table: for each rule set that has tips, the text and look of the tip of
// each event, and how often it comes. Each rule set that has tips registers them here from its folder.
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
    /// The user's count of the event, kept in the guide's configuration.
    std::string_view counter;
    /// The tip comes while the count is below this.
    int limit = 0;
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

/// The tips of a concealed kong and of one on a discard or added to a pung, offered at the table's buttons.
struct GuideKongs {
    GuideEvent concealed;
    GuideEvent exposed;
    /// The one play of the rule set that has them; without it every play has them.
    std::optional<int> playType{};
};

struct GuideTipSet {
    std::map<GuideEvent, GuideTip> tips;
    /// The rule set's hostess, which goes with every tip but is not shown.
    std::string_view GirlFile;
    std::optional<GuideKongs> kongs{};
};

/// The height of the tips' lane, a little below the middle of the screen, and how long a tip there stays.
inline constexpr Vec2 kGuideLane{830, -70};
inline constexpr Millis kGuideTipTime = 8000ms;

/// A tip of plain text on the right, in the lane, that goes after `kGuideTipTime`.
GuideTip laneTip(std::string_view counter, int limit, std::string_view text);
/// A lane tip with a line under it whose button opens the rule set's scoring patterns.
GuideTip fanTip(std::string_view counter, int limit, std::string_view text);
/// A lane tip with a line under it whose button opens the help on the rule set.
GuideTip helpTip(std::string_view counter, int limit, std::string_view text);

/// Makes the tips of `type` known, in place of any it had.
void registerGuideTips(GameType type, GuideTipSet tips);
/// Null for a rule set without tips.
const GuideTipSet* guideTipsFor(GameType type);

} // namespace mj
