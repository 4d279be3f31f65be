// The state of one seat, which the room's seat model holds, its views bind to and the player card shares.
#pragma once

#include "base/property.h"
#include "protocol/coins.h"
#include "protocol/packets/ting.h"

#include <memory>

namespace mj {

/// How far a seat is with swapping three tiles.
enum class HuanState { None = 0, Choosing = 1, Sent = 2 };

class GameData : public std::enable_shared_from_this<GameData> {
    Property<DingQueType> m_queType{DingQueType::NONE};
    bool m_isMyTurn = false;

public:
    /// Someone sits here.
    Property<bool> isExist{false};
    Property<bool> isReady{false};
    Property<bool> isPlaying{false};
    Property<bool> isBank{false};
    /// The seat is in trusteeship.
    Property<bool> isAi{false};
    /// How often in a row another's claim has skipped this seat's turn.
    Property<int> skipOutTimes{0};
    /// Shown in place of coins in a friend room.
    Property<Coins> battleScore{0};

    /// The flowers replaced so far, and those that the seat shows, which lag while tiles move.
    Property<int> backHuaNum{0};
    Property<int> huaNum{0};

    /// A ready hand has been declared.
    Property<bool> isTing{false};
    /// The player is choosing the discard that declares it.
    Property<bool> isSelectTing{false};
    /// The player's own seat only: the hints for every discard, and for the one last made.
    Property<TingInfos> tingInfos;
    Property<std::vector<TingHint>> curTingInfo;

    // Sichuan
    const Property<DingQueType>& queType = m_queType;
    Property<bool> isSelectQue{false};
    Property<HuanState> isHuaning{HuanState::None};
    Property<bool> isHu{false};
    /// Wins in this hand, on a discard and self-drawn.
    Property<int> huTimes{0};
    Property<int> zimoTimes{0};

    // Wuhan. A counter that is not above 0 is hidden.
    Property<int> whDoubleNum{1};
    /// Kongs of red dragons, green dragons and wildcards.
    Property<int> hzOutNum{0};
    Property<int> fcOutNum{0};
    Property<int> lzOutNum{0};
    /// The seat has drawn the sea-bottom tile.
    Property<bool> isHaiDi{false};

    void clear();
    void onGameOver();
    /// Clears the seat for the next hand; whether it is ready stays.
    void resetForReady();

    /// Shows more of the flowers replaced, never more than all of them.
    void addHuaNum(int flowers = 1);
    void addBackHuaNum(int flowers = 1);
    /// Lets the shown count catch up.
    void freshHuaNum();

    /// Whether the seat must discard now. In Wuhan, one that drew the sea-bottom tile never does.
    bool getIsMyTurn() const;
    void setIsMyTurn(bool turn) { m_isMyTurn = turn; }
    /// Ignores what is neither a suit nor `NONE`.
    void setQueType(DingQueType suit);
    void clearBattleScore() { battleScore.reset(); }

private:
    void stopPlaying();
    void clearCounters(int kongs);
};

} // namespace mj
