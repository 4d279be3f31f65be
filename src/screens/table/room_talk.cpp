// Chat, faces, props, trusteeship and money changes at the table: the room's broadcasts that are about a seat but not
// about its hand.
#include "model/player/user_data.h"
#include "model/sound/game_sound.h"
#include "model/sound/sound_names.h"
#include "model/table/room_config.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/pushes.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/table_talk.h"
#include "screens/table/room_controller.h"
#include "screens/table/table_doors.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

#include <array>

namespace mj {
namespace {

// The words follow the seat index, starting at the player's own seat: index 1 gives "下家". An index
// past 3 throws from `at`.
std::string_view robotSeatWord(LocalSeat seat) {
    constexpr std::array<std::string_view, 4> kWords{"自己", "下家", "对家", "上家"};
    return kWords.at(seat.index());
}

} // namespace

// Handlers live in `m_commands`, so they end when that scope is rebuilt. Each finds its seat by
// user id, and packets may name users who have no seat object.
void RoomController::initTalkCommands() {
    listen<UserChat>(m_commands, [this](const UserChat& chat) {
        const auto seat = _converUserToSeat(chat.iUserId);
        if (!seat) return;
        // The record needs only the seat's model, so a line is kept even when no seat object can
        // show it.
        G_RoomCfg->addChatRecord(m_models[seat->index()].user->nick.get(), chat.iChatInfo);
        if (RoomSeat* player = getPlayer(*seat)) player->showChatWord(chat.iChatInfo);
    });
    listen<UserFace>(m_commands, [this](const UserFace& face) {
        if (RoomSeat* player = getPlayerById(face.iUserId)) player->showChatFace(face.iFaceType);
    });
    listen<UserProp>(m_commands, [this](const UserProp& prop) {
        if (prop.refused()) {
            AlarmTip::play(prop.msg.empty() ? "网络繁忙，请稍候再试。" : prop.msg);
            return;
        }
        // The sender pays once per packet, before the targets are read and whether or not a throw
        // can be shown. A `changeMoney` of 200 adds -200.
        for (const SeatModel& model : m_models)
            if (model.user->id.get() == prop.mid) model.user->addMoney(-prop.changeMoney);
        const auto from = _converUserToSeat(prop.mid);
        for (const PropHit& hit : prop.data) {
            // The targets end at a missing one.
            if (hit.tagmid == UserId{-1} || hit.tagmid == UserId{}) break;
            const auto to = _converUserToSeat(hit.tagmid);
            RoomSeat* sender = from ? getPlayer(*from) : nullptr;
            if (sender && to && getPlayer(*to)) sender->sendPropToPlayer(hit.pid, *to);
        }
    });
    listen<UserAiBd>(m_commands, [this](const UserAiBd& ai) {
        const auto seat = _converUserToSeat(ai.iUserId);
        // An empty `seat` never equals `SEAT_1`, so this may precede the check below. The sound
        // marks only the player's own seat entering trusteeship.
        if (seat == SEAT_1 && ai.iAiType && kEffectPlayer) kEffectPlayer->play(Effects::AudioTwoGuan);
        if (!seat) return;
        // Without a seat object the flag goes into the model, which a seat made later is given.
        if (RoomSeat* player = getPlayer(*seat))
            player->onUserAi(ai.iAiType);
        else
            m_models[seat->index()].game->isAi.set(ai.iAiType);
    });
    listen<FreshMoneyRsp>(m_commands, [this](const FreshMoneyRsp& money) {
        if (money.iRet != 0 || money.iUserId == MyUserData->id.get()) return;
        if (RoomSeat* player = getPlayerById(money.iUserId)) player->onFreshMoneyRsp(money);
    });
    listen<NoticeMoneyChangeRsp>(m_commands, [this](const NoticeMoneyChangeRsp& notice) {
        for (const NoticeMoneyChangeRsp::Entry& entry : notice.iUserInfos) {
            const auto seat = _converUserToSeat(entry.iUserId);
            // Unlike trusteeship, an amount for a seat without an object is dropped.
            if (!seat || !getPlayer(*seat)) continue;
            SeatModel& model = m_models[seat->index()];
            // `iMoney` replaces the old value rather than adding to it. In a friend room it is the
            // battle score, and the user's money stays untouched.
            if (G_RoomCfg->isFriendRoom.get())
                model.game->battleScore.set(entry.iMoney);
            else
                model.user->setMoney(entry.iMoney);
        }
    });
    listen<RobotCardsBd>(m_commands, [this](const RobotCardsBd& cards) {
        // A user who does not sit here gets no row.
        RobotCardsData shown;
        for (const auto& [user, tiles] : cards.iCardsInfo) {
            const auto seat = _converUserToSeat(user);
            // User 7 at seat index 1 is labelled "下家7".
            if (seat) shown.hands.push_back({*seat, fmt::format("{}{}", robotSeatWord(*seat), user.value), tiles});
        }
        // Opens even when no row was added.
        WindowManager::getInstance().open<RobotCardsDoor>(shown);
    });
}

} // namespace mj
