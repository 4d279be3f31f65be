// The switches, badges and limits that the server sends after every login.
#pragma once

#include "base/global.h"
#include "base/property.h"
#include "model/constants.h"
#include "protocol/coins.h"

#include <string>

namespace mj {

struct BaseInfoData {
    Property<bool> init{false};
    /// Invites a guest to bind a phone number.
    Property<std::string> bindTip;
    Property<std::string> defaultImage;
    /// With fewer coins the player is broke.
    Property<Coins> brokenMoney{2000};
    /// When the list of gates last changed; -1 until the server has said.
    Property<Timestamp> netUpdateTime{-1};
    /// The account has a phone number.
    Property<bool> bind{false};
    /// This month's first purchase is done.
    Property<bool> firstPay{false};
    /// Rank awards that wait.
    Property<int> rankAward{0};
    Property<int> feedBack{0};
    /// The real name is verified.
    Property<bool> antiAddiction{false};
    /// Promised for tomorrow's login.
    Property<Coins> tomorrowAward{0};
    Property<Coins> maxWin{0};
    Property<bool> newGiftOpen{false};
    /// A treasure box can be opened.
    Property<bool> boxAward{false};
    /// Sharing a result, and rating the game, are rewarded.
    Property<bool> flauntOpen{false};
    Property<bool> commentOpen{false};
    Property<bool> welfareAward{false};

    void clear();
};

/// The base configuration's contents go to `MyFanXingConfig` and `RedPacketConfig`; this is only its mark.
struct BaseConfigData {
    Property<bool> init{false};

    void clear() { init.set(false); }
};

extern Global<BaseInfoData> MyBaseInfoData;
extern Global<BaseConfigData> MyBaseConfigData;

} // namespace mj
