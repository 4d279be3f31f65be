// Sichuan's two rule sets: 108 tiles of three suits, no chows, three tiles swapped and a suit given up before play,
// kongs paid at once ("wind and rain"), several winners on one tile, and play that goes on after a win: without the
// winner in blood-battle, with him in blood-flow. A wall that runs out checks the players who have not won.
#pragma once

#include "base/time.h"
#include "protocol/packets/stop_round.h"
#include "standin/rules/rule_set.h"

namespace mj::standin {

class Sichuan final : public RuleSet {
public:
    /// The most fan a win is paid for; a win pays the stake doubled for each fan after the first.
    static constexpr int kMaxFan = 6;
    static constexpr int kSwapCount = 3;
    static constexpr std::chrono::seconds kSwapTime{15};
    /// The client waits this long after the deal before it lets the player choose the tiles to swap.
    static constexpr Millis kSwapLead = 6s;
    /// The client shows the swapped tiles, and the suits flying to the heads, for this long.
    static constexpr Millis kSwapShowTime = 2s;
    static constexpr Millis kLackShowTime = 1500ms;

    /// Blood-battle for `SCXZMJ`, blood-flow for `SCXLMJ`.
    explicit Sichuan(GameType type);

    int missing(ServerSeat seat, const TileCounts& concealed, int melds) const override;
    std::optional<Score> score(const HandState& state, const Win& win, const TileCounts& concealed) const override;
    bool mayDiscard(const HandState& state, ServerSeat seat, Tile tile) const override;
    bool mayMeld(ServerSeat seat, Tile tile) const override;

    void beforePlay(Hand& hand) override;

    void beginHand(Hand& hand) override;
    void onMeld(Hand& hand, ServerSeat seat, const Meld& meld) override;
    void payWins(Hand& hand, const std::vector<Win>& wins) override;
    void payAtEnd(Hand& hand) override;
    void announceEnd(Hand& hand, StopRoundBd end) override;

    void completeSnapshot(const Hand& hand, ReconnSuccess& snapshot) const override;

    /// The suit that the seat gave up, `NONE` until it chose.
    DingQueType lackOf(ServerSeat seat) const { return m_seats[seat].lack; }
    /// What a win is called and what it is worth, as the client shows it: the chief pattern and the others.
    static std::pair<std::string, std::vector<std::string>> describe(const Score& score);

private:
    struct Ledger {
        DingQueType lack = DingQueType::NONE;
        std::vector<ScWinInfo> wins;
        std::vector<HuaZhuInfo> flowerPigs; ///< the checks that this seat made
        std::vector<DajiaoInfo> bigCalls;
        /// As the rules have it, and as far as coins reached.
        Coins theoretical = 0;
        Coins kongMoney = 0;
        Coins realKongMoney = 0;
        Coins transferred = 0; ///< kong money passed on
        Coins realTransferred = 0;
        /// What the seat's latest kong brought, which passes to whoever wins on its replacement discard.
        Coins lastKongGain = 0;
        /// Blood-flow: the places in the river of tiles that were won, discarded or self-drawn.
        std::vector<std::size_t> wonDiscards;
    };

    void swapThree(Hand& hand);
    void chooseLacks(Hand& hand);
    /// Moves coins and notes both sides' theoretical amounts.
    Coins charge(Hand& hand, ServerSeat from, ServerSeat to, Coins amount);
    Coins stakeFor(const Hand& hand, int fan) const;
    /// The seats that the rules still let play, and who have not won.
    std::vector<ServerSeat> undecided(const Hand& hand) const;
    void checkFlowerPigs(Hand& hand);
    void checkBigCalls(Hand& hand);

    GameType m_type;
    BySeat<Ledger> m_seats;
};

} // namespace mj::standin
