// The Wuhan rule set at the table: 136 tiles, a wildcard turned up at each deal, every seat's multiple, and the wait
// for the dealt tiles.
#pragma once

#include "screens/table/room_variant.h"

namespace mj {

class WuhanVariant : public RoomVariant {
public:
    static constexpr int kWallSize = 136;

    WuhanVariant();

    int wallSize() const override { return kWallSize; }
    void beforeAdapterGameView() override;
    void beforeDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void afterDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void beforeReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void listenToCommands(RoomController& room, Owner& commands) override;
};

} // namespace mj
