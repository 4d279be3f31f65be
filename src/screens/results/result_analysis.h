// What a hand's result popup reads out of the record: whose result is the player's, the seats in order, the player
// whose hand and patterns are shown, the patterns with their names, and the tiles as they are laid out.
#pragma once

#include "screens/table/hand_record.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mj {

struct FanEntry {
    std::string fanName;
    int fanNum = 0;
    bool operator==(const FanEntry&) const = default;
};

struct ResultAnalysis {
    /// The player's own result; none when the record does not name him.
    const SeatResult* myInfo = nullptr;
    /// Every result, by local seat from the player's own.
    std::vector<const SeatResult*> sorted;
    /// Whose hand and patterns are shown; none when no one qualifies.
    const SeatResult* winPlayer = nullptr;
    /// The winning tile of the shown hand; a rule set whose winners each have their own takes the shown winner's.
    std::optional<Tile> huCard;
};

/// `me` is the player's user id.
ResultAnalysis analysisResult(const HandRecord& record, UserId me);

/// The shown player's named patterns and their total, as the header and the list show them.
struct FanSummary {
    std::vector<FanEntry> entries;
    int total = 0;
};
FanSummary fanSummary(const HandRecord& record, const SeatResult& shown);

/// The concealed tiles in the order they are laid out: the winning tile last, added when the hand lacks it.
Tiles shownHandCards(const Tiles& hand, std::optional<Tile> huCard);

/// The patterns three to a row, as the Guobiao list shows them.
std::vector<std::vector<FanEntry>> fanRows(const std::vector<FanEntry>& entries);

/// One text of a result row: at `at` from the row's start, or, when `after`, that far after the text before it.
struct RowCell {
    std::string text;
    float at = 0;
    bool after = false;
    /// Counts and amounts are yellow.
    bool yellow = false;
    bool operator==(const RowCell&) const = default;
};
using ResultRow = std::vector<RowCell>;

/// "+" or "-" and the amount's short form.
std::string amountText(Coins amount);
/// Cuts a player's nick to the bytes given.
using NickCut = std::function<std::string(const SeatResult&, int)>;
/// The rows of a rule set that lists every player; other rule sets list none.
std::vector<ResultRow> playerRows(const HandRecord& record, const ResultAnalysis& analysis, const NickCut& nick);

/// Texts as name and value.
using ShareTexts = std::vector<std::pair<std::string, std::string>>;
/// The patterns that the shown player's share lists, as name and value, with what the rule set adds.
ShareTexts shareFanTexts(const HandRecord& record, const SeatResult& shown, const FanSummary& fans);

// Pieces that the rule sets' results are made of.
/// Whether the seat won the hand, by its own draw or on a discard.
bool isHu(const SeatResult& seat);
/// The first of the seats that `pred` holds for; none when it holds for none.
const SeatResult* firstOf(const std::vector<const SeatResult*>& seats,
                          const std::function<bool(const SeatResult&)>& pred);
/// The name of one of the rule set's patterns; none when the configuration lacks it.
std::optional<std::string> fanName(GameType type, int fanId);
/// The named patterns among `fans` and the sum of their counts.
FanSummary namedFans(GameType type, const std::vector<Fan>& fans);
/// The patterns' names alone, for a share that gives no counts.
ShareTexts fanNames(const FanSummary& fans);
/// How the hand was won or lost, as a row tells it.
std::string huTypeName(HuType type);
/// Gains first, the largest first, and those who neither won nor lost last.
std::vector<const SeatResult*> byAmount(std::vector<const SeatResult*> seats);

/// How the result names a seat: the player's nick for his own, else the seat's place from his.
std::string positionText(LocalSeat seat, const std::string& myNick);

} // namespace mj
