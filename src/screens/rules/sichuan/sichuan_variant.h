// Both Sichuan rule sets at the table, blood-battle and blood-flow, which differ only in what a win does: the lack
// suit, the kongs' wind and rain, each win settled during the hand, and the hand's own end.
#pragma once

#include "protocol/packets/deal.h"
#include "protocol/packets/play.h"
#include "protocol/packets/stop_round.h"
#include "screens/rules/sichuan/sc_hand_end.h"
#include "screens/table/room_variant.h"

namespace mj {

class ScPlayer;

class SichuanVariant : public RoomVariant {
public:
    static constexpr int kWallSize = 108;

    explicit SichuanVariant(GameType type);

    int wallSize() const override { return kWallSize; }
    void beforeAdapterGameView() override;
    void afterDealCardBd(RoomController& room, const DealCardBd& deal) override;
    void afterReconnSuccess(RoomController& room, const ReconnSuccess& snapshot) override;
    void afterSeatResult(RoomController& room, SeatResult& seat) override;
    void beforeResult(RoomController& room, const HandRecord& record, std::function<void()> open) override;
    void listenToCommands(RoomController& room, Owner& commands) override;

    void onDingQueStartBd(RoomController& room, const DingQueStartBd& start);
    void onDingQueResultRsp(RoomController& room, const DingQueResultBd& result);
    void onGfxyBd(RoomController& room, const GfxyBd& kong);
    void onGameHuPaiBd(RoomController& room, const StopRoundScGameBd& settled);
    /// The phoenix or the dragon over the table, for a big hand of the player's own; none for another.
    static std::optional<int> bigFanKind(const std::string& fanText);
    void onPlayBigFanAnimal(RoomController& room, const std::string& fanText);

private:
    void restoreLackSuits(RoomController& room, const ReconnSuccess& snapshot);
    void freshXueliuHuPaiInfo(RoomController& room, const ReconnSuccess& snapshot);
    void freshXuezhanHuPaiInfo(RoomController& room, const ReconnSuccess& snapshot);
    static ScPlayer* seatOf(RoomController& room, UserId user);

    std::unique_ptr<ScHandEnd> m_end;
};

} // namespace mj
