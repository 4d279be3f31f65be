// The Guobiao rule set at the table: its wall, its voices, the time to look at the dealt tiles and the winds after a
// deal or a reconnect.
#pragma once

#include "screens/table/room_variant.h"

namespace mj {

class GuobiaoVariant : public RoomVariant {
public:
    static constexpr int kWallSize = 144;

    GuobiaoVariant();

    int wallSize() const override { return kWallSize; }
    void beforeAdapterGameView() override;
    void afterDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void listenToCommands(RoomController& room, Owner& commands) override;
};

} // namespace mj
