// The player's own lines of a Sichuan result: what he gained or paid, for what, and from or to whom.
#pragma once

#include "screens/table/hand_record.h"

#include <functional>
#include <string>
#include <vector>

namespace mj {

/// One line of the player's result.
struct ScLine {
    std::string desc;
    Coins turnMoney = 0;
    /// The seats that paid or were paid; may be empty.
    std::string affectSeat;
    bool operator==(const ScLine&) const = default;
};
/// The player's lines in their groups' order: kong money, own wins, wins against him, flower pigs, big calls.
/// `use` picks the amount to show of a rule's and a paid amount.
std::vector<ScLine> scAnalysisWinInfo(const HandRecord& record, UserId me,
                                      const std::function<Coins(Coins money, Coins realMoney)>& use);

} // namespace mj
