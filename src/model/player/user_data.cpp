/*
 * Fills a player's record from the login's answer or from a seat's packet, keeps its counters, and
 * packs it for others. Changes of money go through `setMoney`, which also consults
 * `MyBaseInfoData`, so that model must exist even for a record of another player at the table.
 */
#include "model/player/user_data.h"

#include "model/model_rows.h"
#include "model/player/base_info_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "model/table/room_config.h"
#include "protocol/packets/seating.h"

#include <fmt/core.h>

#include <limits>

namespace mj {

Global<UserData> MyUserData;
const bool kUserDataModel = modelRow(MyUserData, kClearedAtLogout);

// The only writer of `m_money`; others read it through the constant reference `money`. A negative
// amount is stored as 0, so -50 leaves the player with 0.
void UserData::setMoney(Coins coins, bool animFlag) {
    m_money.set(std::max<Coins>(coins, 0));
    // Compares the stored amount, after the limit at 0. With a limit of 2000, a balance of 2000
    // ends the skipping of the offer and 1999 leaves it as it is.
    if (money.get() >= MyBaseInfoData->brokenMoney.get()) avoidFirstPay.set(false);
    if (animFlag) coinsDropped.emit();
}

void UserData::addMoney(Coins delta, bool animFlag) {
    // Cannot overflow, as the balance is never negative. If 10 coins are missing to the maximum, a
    // gain of 50 adds 10. A loss passes unchanged: 100 with a delta of -300 gives -200, which
    // `setMoney` stores as 0.
    const Coins headroom = std::numeric_limits<Coins>::max() - money.get();
    setMoney(money.get() + std::min(delta, headroom), animFlag);
}

// The old level is kept before the write to compare against. Going from 5 to 3 is stored but
// returns false, as does an absent level.
bool UserData::setLevel(std::optional<int> newLevel) {
    const int before = level.get();
    level.set(newLevel.value_or(before));
    return level.get() > before;
}

void UserData::clear() {
    // First, the reverse of `initUserInfo`, so that a view that follows the sign-in does not see a
    // signed-in player with emptied fields.
    isLogin.set(false);
    id.reset();
    setMoney(0);
    setSex(Sex::Woman);
    nick.reset();
    isbound.reset();
    sessionId.reset();
    avoidFirstPay.reset();
    boundmsg.reset();
    setHeadUrl("");
    area.reset();
    huaFee.reset();
    thirdToken.reset();
    thirdId.reset();
    thirdName.reset();
}

void UserData::initUserInfo(const LoginRecord& record) {
    id.set(UserId{record.mid});
    nick.set(record.nick);
    setMoney(record.money);
    setSex(sexOf(record.sex));
    level.set(record.level);
    // The large picture is preferred, and the small one stands in when it is empty.
    setHeadUrl(record.bimg.empty() ? record.simg : record.bimg);
    setZhanji({record.wintimes, record.losetimes, record.drawtimes});
    regtime.set(record.regtime);
    sessionId.set(record.sess_id);
    status.set(record.status);
    isbound.set(record.isbound == 1);
    boundmsg.set(record.boundmsg);
    userType.set(enumFrom(record.usertype, UserType::Visitor));
    isRegister.set(record.registered == 1);
    if (const auto& extend = record.extend) {
        // `value_or` tests presence, not content: a `uid` that is sent but empty still wins over
        // `account`.
        thirdId.set(extend->uid.value_or(extend->account));
        thirdName.set(extend->name);
        thirdToken.set(extend->accesstoken);
    }
    area.set(record.area);
    // Last, so that a view that follows the sign-in finds the whole record.
    isLogin.set(true);
}

void UserData::initPlayerInfo(const SeatedPlayer& player) {
    const TablePlayerInfo& info = player.iUserInfo;
    id.set(player.iUserId);
    seatId.set(player.iSeatId);
    // In a friend room the packet's amount is the score.
    setMoney(G_RoomCfg->isFriendRoom.get() ? info.money : player.iMoney);
    nick.set(info.nickName);
    setSex(sexOf(info.sex));
    level.set(info.level);
    setZhanji({info.winCount, info.loseCount, info.deuceCount});
    // A missing name is written as an empty one, so a name from an earlier packet does not linger.
    levelName.set(info.levelName.value_or(""));
    setHeadUrlFrom(info.bimg, info.simg);
}

// Sets values to themselves, so it depends on `set` notifying views even when nothing changed.
// Money is not among them.
void UserData::refreshInfo() {
    nick.set(nick.get());
    setSex(sex.get());
    exp.set(exp.get());
    level.set(level.get());
    setZhanji(getZhanji());
    setHeadUrl(headUrl.get());
}

TablePlayerInfo UserData::packPlayerInfo() const {
    // The record keeps one picture address, so it goes out as both the large and the small one.
    return {.nickName = nick.get(),
            .sex = static_cast<int>(sex.get()),
            .money = money.get(),
            .level = level.get(),
            .winCount = wintimes.get(),
            .loseCount = losetimes.get(),
            .deuceCount = drawtimes.get(),
            .bimg = headUrl.get(),
            .simg = headUrl.get()};
}

OwnFriendInfo UserData::packFriendInfo() const {
    return {.nickName = nick.get(),
            .money = money.get(),
            .sex = static_cast<int>(sex.get()),
            .level = level.get(),
            .playstr = fmt::format("{}胜{}平{}负", wintimes.get(), drawtimes.get(), losetimes.get()),
            .bimg = headUrl.get(),
            .simg = headUrl.get()};
}

ActivityLaunch UserData::getActivityData(const ClientIdentity& client) const {
    // Reads `GameConfig`, and below `HallConfig`, at the time of the call, so both must have been
    // created.
    const std::string sitemid = client.deviceId + GameConfig::getInstance().lastSuffix;
    return {.mid = id->value,
            .version = client.versionName,
            .api = client.api,
            .appid = client.appid,
            .sitemid = sitemid,
            .userType = static_cast<int>(userType.get()),
            .imei = sitemid,
            .socket = static_cast<int>(HallConfig::getInstance().serverType)};
}

void UserData::freshZhanjiByTurnMoney(std::optional<Coins> turnMoney) {
    if (!turnMoney) return;
    // A payment of 500 counts as a win, -500 as a loss and 0 as a draw; a hand without an amount
    // is not counted at all.
    Property<int>& counter = *turnMoney > 0 ? wintimes : *turnMoney < 0 ? losetimes : drawtimes;
    // Another player's counters are whatever that player sent.
    if (counter.get() < std::numeric_limits<int>::max()) counter.set(counter.get() + 1);
}

// Callers fill `Zhanji` by position, so wins, losses, draws is the order to keep.
void UserData::setZhanji(Zhanji record) {
    wintimes.set(record.wins);
    losetimes.set(record.losses);
    drawtimes.set(record.draws);
}

std::string UserData::getZhanjiRate() const {
    // Adding as `double` keeps large counters from overflowing an `int`. Two wins and one loss
    // give 2 / 3 * 100, shown as "66.7%"; no hands at all give "0.0%" instead of a division by
    // zero.
    const double wins = wintimes.get();
    const double total = wins + losetimes.get() + drawtimes.get();
    return fmt::format("{:.1f}%", total == 0 ? 0 : wins / total * 100);
}

} // namespace mj
