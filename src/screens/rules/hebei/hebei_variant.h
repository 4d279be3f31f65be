// The Hebei rule set at the table: 136 tiles without flowers and kong money paid at once, which a kong maker who has
// left the table forfeits whole.
#pragma once

#include "screens/table/room_variant.h"

namespace mj {

class HebeiVariant : public RoomVariant {
public:
    static constexpr int kWallSize = 136;

    HebeiVariant();

    int wallSize() const override { return kWallSize; }
    void beforeAdapterGameView() override;
    void afterDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void listenToCommands(RoomController& room, Owner& commands) override;
    /// The settlement tip comes before a won hand's result and after a lost one's.
    void beforeResult(RoomController& room, const HandRecord& record, std::function<void()> open) override;
};

} // namespace mj
