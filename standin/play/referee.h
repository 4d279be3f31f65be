// Works out what the rules allow a seat to do. It changes nothing.
#pragma once

#include "protocol/packets/play.h"
#include "standin/rules/rule_set.h"

namespace mj::standin {

inline constexpr OpValue kOpeAnyHu = kOpeHu | kOpeZiMo | kOpePengGangHu;

struct Offer {
    OpValue operations = kOpeCancel;
    Tile tile; ///< drawn, discarded or added to a kong
    Tiles concealedKongs;
    Tiles addedKongs;
    TingInfos hints;
    std::optional<Win> win;

    /// Whether the request takes exactly one of the offered melds or the win.
    bool allows(const RequestOperate& request) const;
    /// Every request that it allows, the most valuable first.
    std::vector<RequestOperate> choices() const;
    /// What a player who stays silent is taken to want: the win, or else to pass.
    RequestOperate winOrPass() const { return win ? RequestOperate{win->kind, tile} : RequestOperate{}; }
};

class Referee {
public:
    Referee(const HandState& state, const RuleSet& rules);

    const HandState& state() const { return m_state; }
    const RuleSet& rules() const { return m_rules; }

    /// `drawn` is in the hand already. Without one, the seat has just made a chow or pung.
    Offer turnOffer(ServerSeat seat, std::optional<Tile> drawn) const;
    Offer discardOffer(ServerSeat seat, ServerSeat discarder, Tile tile) const;
    Offer robbingOffer(ServerSeat seat, ServerSeat konger, Tile tile) const;

    /// Each kind of tile that the seat may discard now.
    Tiles discards(ServerSeat seat, std::optional<Tile> drawn) const;
    /// What a hand that is not on turn could win on, and for how much.
    std::vector<TingHint> waits(ServerSeat seat, const TileCounts& concealed) const;
    /// False for a winner who has left the hand.
    bool isInPlay(ServerSeat seat) const;

private:
    std::optional<Win> judge(Win win, const TileCounts& concealed) const;
    /// An offer of the win, if it is one, and of nothing else.
    Offer winOffer(ServerSeat seat, OpValue kind, Tile tile, ServerSeat from) const;
    bool canMeld(ServerSeat seat, const Meld& meld, const TileCounts& concealed) const;
    TingInfos hints(ServerSeat seat, std::optional<Tile> drawn) const;

    const HandState& m_state;
    const RuleSet& m_rules;
    Tiles m_faces;
};

} // namespace mj::standin
