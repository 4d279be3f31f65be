// What differs between the rule sets. `Hand` runs the flow that they share and calls these at its forks.
#pragma once

#include "protocol/game_type.h"
#include "protocol/packets/snapshot.h"
#include "standin/play/hand_state.h"

#include <functional>
#include <memory>

namespace mj {
struct DealCardBd;
struct OperateBd;
struct OutCardBd;
struct OwnGrabCardBd;
struct RoomInfoBd;
struct StopRoundBd;
} // namespace mj

namespace mj::standin {

class Hand;

enum class AfterWin {
    HandEnds,
    WinnerLeaves, ///< the others go on until one is left
    WinnerStays,  ///< the winner plays on with the same tiles, and may win again
};

struct Customs {
    int playType = 0;
    Suit lastSuit = Suit::Dragons; ///< the set holds the suits up to this one
    int deadTiles = 0;             ///< at the end of the wall, never drawn
    bool hasChows = true;
    bool declaresTing = false;   ///< a ready hand may be declared; without this, hints come unasked
    bool severalWinners = false; ///< on one tile; otherwise the nearest wins
    bool winsOnDiscards = true;  ///< otherwise a hand is won only by its own draw or by robbing a kong
    AfterWin afterWin = AfterWin::HandEnds;
};

/// One lives as long as its table, and keeps whatever the rules add to a hand's state or carry to the next hand.
class RuleSet {
public:
    explicit RuleSet(const Customs& customs) : m_customs(customs) {}
    virtual ~RuleSet() = default;

    const Customs& customs() const { return m_customs; }

    /// The table opens with the play of its level, or of its friend room as the master chose it; none for rules that
    /// are played in one way only. Rules that are played in several ways take theirs here.
    virtual void openTable(std::optional<int> /*playType*/) {}

    // Judging tiles. Offers, hints and bots are all built on these.

    /// How many tiles `concealed` lacks to win beside that many melds. By default: sets and a pair, or seven pairs.
    virtual int missing(ServerSeat seat, const TileCounts& concealed, int melds) const;
    /// The worth of a hand that lacks nothing, or nothing if it may not win. `concealed` holds the winning tile.
    virtual std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const = 0;
    /// At least one tile of every hand must pass.
    virtual bool mayDiscard(const HandState&, ServerSeat, Tile) const { return true; }
    /// Whether the tile may be part of a chow, pung or kong.
    virtual bool mayMeld(ServerSeat, Tile) const { return true; }

    // Steering. Each of these must see to it, at once or later, that the hand goes on.

    /// The deal has been sent. By default the banker's turn begins when the client has shown it.
    virtual void beforePlay(Hand& hand);
    /// By default the seat draws.
    virtual void beginTurn(Hand& hand, ServerSeat seat);
    /// The tile lies in the river. By default it is announced with the others' offers on it.
    virtual void afterDiscard(Hand& hand, ServerSeat seat, Tile tile);

    // Keeping accounts

    /// The tiles are dealt, and nothing is sent yet.
    virtual void beginHand(Hand&) {}
    /// A meld stands: it was announced and, if an added kong, not robbed.
    virtual void onMeld(Hand&, ServerSeat, const Meld&) {}
    /// The wins on one tile were announced.
    virtual void payWins(Hand& hand, const std::vector<Win>& wins) = 0;
    /// The last chance to move coins, however the hand ended.
    virtual void payAtEnd(Hand&) {}
    /// By default sends `end` as it is.
    virtual void announceEnd(Hand& hand, StopRoundBd end);

    // The rule set's own fields of packets that are otherwise ready to go

    virtual void completeRoomInfo(RoomInfoBd&) const {}
    virtual void completeDeal(const Hand&, DealCardBd&) const {}
    virtual void completeDraw(const Hand&, OwnGrabCardBd&) const {}
    virtual void completeDiscard(const Hand&, ServerSeat /*discarder*/, OutCardBd&) const {}
    virtual void completeOperation(const Hand&, ServerSeat /*actor*/, OperateBd&) const {}
    virtual void completeSnapshot(const Hand&, ReconnSuccess&) const {}

protected:
    void setCustoms(const Customs& customs) { m_customs = customs; }

private:
    Customs m_customs;
};

using RuleSetMaker = std::function<std::unique_ptr<RuleSet>(GameType type)>;

/// Null for rules that the stand-in does not play.
std::unique_ptr<RuleSet> makeRuleSet(GameType type);

} // namespace mj::standin
