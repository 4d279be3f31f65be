// A rule set's part in the room: what it adds to the room controller's steps, and which seats and clock it plays with.
// The controller holds the variant of its table's game type, and replaces it whole when the game type changes.
#pragma once

#include "base/owner.h"
#include "model/table/game_data.h"
#include "protocol/game_type.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/hand_result.h"
#include "protocol/packets/snapshot.h"

#include <functional>
#include <memory>

namespace mj {

class DrawingBase;
class RoomClock;
class RoomController;
class RoomSeat;
class UserData;
struct HandRecord;
struct SeatResult;

class RoomVariant {
public:
    using SeatFactory = std::function<RoomSeat&(RoomController& room, LocalSeat seat, UserData& user, GameData& game)>;
    using ClockFactory = std::function<RoomClock&(DrawingBase& parent, RoomController& room)>;

    explicit RoomVariant(GameType type) : m_type(type) {}
    virtual ~RoomVariant() = default;
    RoomVariant(const RoomVariant&) = delete;
    RoomVariant& operator=(const RoomVariant&) = delete;

    GameType type() const { return m_type; }

    /// The tiles of a full wall.
    virtual int wallSize() const = 0;
    /// Before the view takes the table's look: chooses the rule set's voices.
    virtual void beforeAdapterGameView() {}
    /// The banker of a deal, as a server seat, before the common deal marks it. By default the deal's bank seat.
    virtual ServerSeat bankSeatOf(RoomController& /*room*/, const DealCardBd& deal) const { return deal.iBankSeatId; }
    /// Before the common handling of these packets: what the seats must know while they take them.
    virtual void beforeDealCardBd(RoomController& /*room*/, const DealCardBd& /*deal*/) {}
    virtual void beforeReconnSuccess(RoomController& /*room*/, const ReconnSuccess& /*snapshot*/) {}
    /// After the common handling of these packets.
    virtual void afterDealCardBd(RoomController& /*room*/, const DealCardBd& /*deal*/) {}
    virtual void afterGameStartBd(RoomController& /*room*/, const GameStartBd& /*start*/) {}
    virtual void afterReconnSuccess(RoomController& /*room*/, const ReconnSuccess& /*snapshot*/) {}
    /// The tile that a winner of a hand won on, as his tiles are laid out in its result. By default the hand's one
    /// winning tile.
    virtual std::optional<Tile> winningTileOf(const HandResult& result, UserId /*winner*/) const {
        return result.iHuCard;
    }
    /// A seated player's part of a hand's result, once the seat has closed its hand.
    virtual void afterSeatResult(RoomController& /*room*/, SeatResult& /*seat*/) {}
    /// The dice of a deal have settled, or the deal was cut short before they did.
    virtual void afterDice(RoomController& /*room*/) {}
    /// A won or lost hand's result is due: calls `open`, which opens it, once, now or after what the rule set shows
    /// first. A drawn hand has no result.
    virtual void beforeResult(RoomController& /*room*/, const HandRecord& /*record*/, std::function<void()> open) {
        open();
    }
    /// Listens, for as long as `commands` and this variant live, to the packets that only this rule set has, the end of
    /// its hands among them. Listening again ends what was heard before.
    void initCommandFuncMap(RoomController& room, Owner& commands) {
        listenToCommands(room, m_commands.within(commands));
    }
    /// Ends what the variant listens to; the room does so before it replaces the variant.
    void cut() { m_commands.cut(); }

    /// How the seats and the clock of this rule set are made; whoever writes them fills these in.
    SeatFactory makeSeat;
    ClockFactory makeClock;

protected:
    /// Listens within `commands`, which is the variant's own.
    virtual void listenToCommands(RoomController& room, Owner& commands) = 0;

private:
    GameType m_type;
    Tie m_commands;
};

/// The variants by game type, which the start of the game fills.
using RoomVariantFactory = std::function<std::unique_ptr<RoomVariant>()>;
void registerRoomVariant(GameType type, RoomVariantFactory factory);
/// None for a type without a variant.
std::unique_ptr<RoomVariant> makeRoomVariant(GameType type);

} // namespace mj
