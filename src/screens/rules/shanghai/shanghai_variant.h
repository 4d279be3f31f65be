// The Shanghai rule set at the table: 144 tiles with flowers, the hand's stakes shown while it runs (flower value,
// drawn-hand doubling and kai-bao, which opens the hand with its own banner), and contracts announced as a toast.
#pragma once

#include "screens/table/room_variant.h"

namespace mj {

struct ShanghaiStakes;

class ShanghaiVariant : public RoomVariant {
public:
    static constexpr int kWallSize = 144;

    ShanghaiVariant();

    int wallSize() const override { return kWallSize; }
    void beforeAdapterGameView() override;
    void afterDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void afterDice(RoomController& room) override;
    void listenToCommands(RoomController& room, Owner& commands) override;

private:
    static void showStakes(const ShanghaiStakes& stakes);
};

} // namespace mj
