// One hand from the deal to the result: the flow of turns and claims that all rule sets share.
#pragma once

#include "standin/play/claims.h"
#include "standin/play/questions.h"
#include "standin/play/script.h"

namespace mj::standin {

enum class DrawKind {
    Ordinary,
    Replacement, ///< after a kong
    Kept,        ///< no discard follows: the seat wins with the tile, or the turn passes
};

struct HandSetup {
    Deal deal;
    ServerSeat banker;
    int windRound = 0;
    std::array<int, 2> dice{};
    Coins stake = 0;
    Coins fee = 0; ///< taken from everyone at the deal
    std::uint64_t seed = 0;
    std::function<void()> onOver; ///< after the result was sent
};

class Hand {
public:
    Hand(Seats& seats, RuleSet& rules, Timeline& timeline, HandSetup setup);

    /// Announces the deal.
    void start();

    HandState& state() { return m_state; }
    const HandState& state() const { return m_state; }
    Script& script() { return m_script; }
    Questions& questions() { return m_questions; }
    const Seats& seats() const { return m_seats; }
    const Referee& referee() const { return m_referee; }
    Random& random() { return m_random; }

    // The steps that a rule set steers with

    /// Runs nothing once the hand is over.
    void after(Millis delay, std::function<void()> action) { m_timeline.after(m_timers, delay, std::move(action)); }
    /// The seat draws and plays its turn. With an empty wall the hand ends instead.
    void draw(ServerSeat seat, DrawKind kind);
    /// Begins the turn of the next seat that is still in play.
    void passTurn(ServerSeat from);
    /// Announces the seat's latest discard and lets the others claim it; then play goes on.
    void offerDiscard(ServerSeat seat, Tile tile);
    /// Only announces it.
    void announceDiscard(ServerSeat seat, Tile tile, const BySeat<Offer>& offers = {});
    /// Moves coins as far as the payer has them, and returns how many that were.
    Coins pay(ServerSeat from, ServerSeat to, Coins amount);
    void finish();

private:
    struct Turn {
        ServerSeat seat;
        std::optional<Tile> drawn;
        bool endsInDiscard = true;
        Offer offer;
    };

    struct Drawn {
        Tile tile;
        Tiles flowers; ///< that came before it
    };

    Drawn takeFromWall(ServerSeat seat);
    DealCardBd replaceDealtFlowers(ServerSeat seat);

    void askTurn(const Turn& turn, Millis leadTime);
    Move adviseTurn(const Turn& turn);
    RequestOperate adviseOperation(ServerSeat seat, const Offer& offer);
    bool discard(const Turn& turn, const RequestOutCard& request);
    bool operate(const Turn& turn, const RequestOperate& request);
    void passOffer(Turn turn);

    void askClaims(ServerSeat giver, const BySeat<Offer>& offers, std::function<void()> ifUnclaimed);
    void grant(const Claims& claims, const std::vector<Claims::Claim>& granted);
    void makeMeld(ServerSeat seat, const Meld& meld);
    void addToPung(ServerSeat seat, Tile tile);
    void drawReplacement(ServerSeat seat);
    void announceOperation(ServerSeat seat, OpValue operation, Tile tile, ServerSeat from, const Offer& next = {});
    void win(const std::vector<Win>& wins);
    void takeWinningTile(const Win& win);

    Seats& m_seats;
    RuleSet& m_rules;
    Timeline& m_timeline;
    HandState m_state;
    Script m_script;
    Coins m_fee;
    std::function<void()> m_onOver;
    Random m_random;
    Referee m_referee;
    Questions m_questions;
    Scope m_timers;
};

} // namespace mj::standin
