// The Changsha rule set at the table: 108 tiles, kong money paid at once, the sea-bottom round and the bird that is
// caught before a won hand's result.
#pragma once

#include "screens/table/room_variant.h"

namespace mj {

class AnimZhaNiao;

class ChangshaVariant : public RoomVariant {
public:
    static constexpr int kWallSize = 108;

    ChangshaVariant();
    ~ChangshaVariant() override;

    int wallSize() const override { return kWallSize; }
    void beforeAdapterGameView() override;
    void afterDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void beforeResult(RoomController& room, const HandRecord& record, std::function<void()> open) override;
    void listenToCommands(RoomController& room, Owner& commands) override;

    /// The bird flies to the seat of the record's catch, then `open` runs; without a seat for it, at once.
    void playZhaNiaoAnim(RoomController& room, const BirdCatch& bird, std::function<void()> open);
    AnimZhaNiao* bird() const { return m_bird.get(); }

private:
    Handle<AnimZhaNiao> m_bird;
};

} // namespace mj
