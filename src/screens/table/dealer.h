// A hand in play, from the room's side: the start, the deal and its flowers, every draw, discard and operation, and
// the swap of three tiles.
#pragma once

#include "base/owner.h"
#include "engine/motion/timer.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "protocol/packets/seating.h"

namespace mj {

class RoomController;

/// Its callbacks end with it: the packets' within the room's command map, the timers and the animations' ends with the
/// room.
class Dealer {
public:
    static constexpr Millis kDealStart = 700ms;
    static constexpr Millis kDealTick = 120ms;
    static constexpr std::chrono::seconds kDealClock{4};

    explicit Dealer(RoomController& room);
    ~Dealer();

    void initCommandFuncMap(Owner& commands);

    void onGameReadyStartBd(const GameReadyStartBd& start);
    void onDealCardBd(const DealCardBd& deal);
    void onGameStartBd(const GameStartBd& start);
    void onOwnGrabCardBd(const OwnGrabCardBd& draw);
    void onOtherGrabCardBd(const OtherGrabCardBd& draw);
    void onOutCardBd(const OutCardBd& discard);
    void onOperateCardBd(const OperateBd& operation);
    void onOperateCancelBd(const OperateCancelBd& cancel);
    void onQiangGangHuBd(const QiangGangHuBd& offer);
    void onSwapCardStartBd(const SwapCardStartBd& start);
    void onSwapCardRsp(const SwapCardRsp& reply);

    /// The start banner or the dice play, or the deal runs.
    bool dealing() const { return m_introPending || scheduled(); }
    /// Ends the deal: `normal` is false when it was cut short, which deals what is left at once.
    void onDealCardOver(bool normal);
    /// Ends whatever is pending without finishing it: the deal and the swap delay.
    void cancel();

private:
    /// The deal's schedule runs: from the end of the dice to the last tile.
    bool scheduled() const { return static_cast<bool>(m_dealTimer) || static_cast<bool>(m_dealStart); }
    void playIntro();
    /// The banker mark, the seats' tiles and the schedule follow the dice.
    void afterDice();
    void startDealing();
    void dealTick();

    RoomController& m_room;
    Handle<Timer> m_dealStart;
    Handle<Timer> m_dealTimer;
    Handle<Timer> m_swapDelay;
    /// The next step of the deal: its turn, 0 to 3, and the seat.
    int m_dealTurn = 0;
    LocalSeat m_dealSeat;
    bool m_firstTick = true;
    /// The tiles still to be dealt, which a cut-short deal takes off the wall at once.
    int m_undealt = 0;
    bool m_introPending = false;
    DealCardBd m_deal;
    Scope m_own;
    Tie m_commands;
};

} // namespace mj
