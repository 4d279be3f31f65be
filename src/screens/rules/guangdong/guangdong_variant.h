// The Guangdong rule set at the table, in both its plays: 136 tiles without flowers, a banker named by user id, kong
// money paid at once, and in push-down hu the winner's horses before the result.
#pragma once

#include "screens/table/room_variant.h"

namespace mj {

class AnimManager;
struct BuyHorseParams;

class GuangdongVariant : public RoomVariant {
public:
    static constexpr int kWallSize = 136;
    /// The horses show over the table and its seats.
    static constexpr int kHorseLevel = 30;

    GuangdongVariant();

    int wallSize() const override { return kWallSize; }
    void beforeAdapterGameView() override;
    ServerSeat bankSeatOf(RoomController& room, const DealCardBd& deal) const override;
    void afterDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void listenToCommands(RoomController& room, Owner& commands) override;
    void beforeResult(RoomController& room, const HandRecord& record, std::function<void()> open) override;
    /// In a chicken hu each winner won on a tile of his own.
    std::optional<Tile> winningTileOf(const HandResult& result, UserId winner) const override;
};

/// The horses of a push-down hand, when the winner bought any: the panel's parameters, without the callback.
std::optional<BuyHorseParams> horsesOf(const HandRecord& record);

/// The animations of the Guangdong table.
void registerGuangdongAnims(AnimManager& anims);

} // namespace mj
