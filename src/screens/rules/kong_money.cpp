/*
 * Carries out one kong's money record: each user id is matched to the seat that holds the user
 * now, the new amount is stored at once and the change is animated later. The maker comes before
 * the payers because his absence can end the whole call with nobody's money touched.
 */
#include "screens/rules/kong_money.h"

#include "model/table/room_config.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_coord.h"

namespace mj {
namespace {

/// The seat that holds the user now; one who has left holds none.
std::optional<LocalSeat> seatNowOf(RoomController& room, UserId user) {
    for (const LocalSeat seat : kLocalSeats) {
        const SeatModel& model = room.seatModel(seat);
        if (model.user && model.user->id.get() == user && model.game->isExist.get()) return seat;
    }
    return std::nullopt;
}

// money is the new total and replaces the old one, while turnMoney is only shown. In a friend room
// the total goes to battleScore and the user's own money stays as it was.
void applyToSeat(RoomController& room, LocalSeat seat, Coins turnMoney, Coins money) {
    SeatModel& model = room.seatModel(seat);
    if (G_RoomCfg->isFriendRoom.get())
        model.game->battleScore.set(money);
    else
        model.user->setMoney(money);

    // The total is already stored, so a seat without a player loses only the animation.
    RoomSeat* player = room.getPlayer(seat);
    if (!player) return;
    // The seat's own timer: a seat that goes before it fires shows nothing.
    runAfter(*player, kKongMoneyShowDelay, [player, turnMoney] {
        auto& anim = player->add<AnimAddMoney>();
        anim.setLevel(RoomCoord::AnimLayer);
        anim.play(AddMoneyParams{.money = turnMoney, .pos = RoomCoord::of(player->seat()).opAnimPos});
    });
}

} // namespace

void onGfxyBd(RoomController& room, const GfxyBd& record, AbsentKongMaker absentMaker) {
    const auto maker = seatNowOf(room, record.iUserId);
    if (maker)
        applyToSeat(room, *maker, record.iTurnMoney, record.iMoney);
    else if (absentMaker == AbsentKongMaker::NothingHappens)
        return;
    // A payer who has left is skipped alone; the others still take their amounts.
    for (const GfxyFee& fee : record.iGfxyFees) {
        if (const auto payer = seatNowOf(room, fee.iUserId)) applyToSeat(room, *payer, fee.iTurnMoney, fee.iMoney);
    }
}

} // namespace mj
