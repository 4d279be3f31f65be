// The start of the game makes every rule set known here: what each adds to the room and to a hand's result popup, and
// the animations that only some of them play. A new rule set adds itself to the lists that it has a part in.
#pragma once

namespace mj {

class AnimManager;

/// Every rule set's variant of the room, and its welcomes.
void registerRuleSets();
/// What greets a new player, of the rule sets that have it: the guide's tips at the table and the lobby's hostess.
void registerRuleWelcomes();
/// The variants of a hand's result popup, of the rule sets that have one; with the popups' rows, so that whatever
/// opens a result popup finds them.
void registerRuleResults();
/// The animations of the rule sets, each with the parameters that the gallery films.
void registerRuleAnims(AnimManager& anims);

} // namespace mj
