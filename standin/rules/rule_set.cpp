/*
 * Gives the defaults that a rule set inherits and picks the rule set for a game type. The defaults
 * hand control straight back to `Hand`: beforePlay() schedules the banker's beginTurn(), which
 * draws, and a discard goes on as an offer to the others. An override that does not call them has
 * to move the hand on itself.
 */
#include "standin/rules/rule_set.h"

#include "protocol/packets/stop_round.h"
#include "standin/play/hand.h"
#include "standin/play/pace.h"
#include "standin/rules/changsha.h"
#include "standin/rules/guangdong.h"
#include "standin/rules/guobiao.h"
#include "standin/rules/hebei.h"
#include "standin/rules/shanghai.h"
#include "standin/rules/sichuan.h"
#include "standin/rules/wuhan.h"

namespace mj::standin {

int RuleSet::missing(ServerSeat, const TileCounts& concealed, int melds) const {
    const int forSets = missingForSets(concealed, kSetsInHand - melds);
    // A meld rules out seven pairs. Without one the nearer goal counts: six pairs and two odd
    // tiles lack 1, however far they are from four sets.
    return melds > 0 ? forSets : std::min(forSets, missingForSevenPairs(concealed));
}

void RuleSet::beforePlay(Hand& hand) {
    hand.after(kDealTime, [this, &hand] { beginTurn(hand, hand.state().banker); });
}

void RuleSet::beginTurn(Hand& hand, ServerSeat seat) {
    hand.draw(seat, DrawKind::Ordinary);
}

void RuleSet::afterDiscard(Hand& hand, ServerSeat seat, Tile tile) {
    hand.offerDiscard(seat, tile);
}

void RuleSet::announceEnd(Hand& hand, StopRoundBd end) {
    hand.seats().broadcast(end);
}

std::unique_ptr<RuleSet> makeRuleSet(GameType type) {
    switch (type) {
    case GameType::GBMJ: return std::make_unique<Guobiao>();
    case GameType::GDMJ: return std::make_unique<Guangdong>();
    case GameType::HBMJ: return std::make_unique<Hebei>();
    case GameType::SHMJ: return std::make_unique<Shanghai>();
    case GameType::WHMJ: return std::make_unique<Wuhan>();
    case GameType::CSMJ: return std::make_unique<Changsha>();
    case GameType::SCXZMJ:
    case GameType::SCXLMJ: return std::make_unique<Sichuan>(type);
    default: return nullptr;
    }
}

} // namespace mj::standin
