// What a player is given for coming back each day: the sign-in award, and the gift for new players.
#pragma once

#include "base/global.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "model/model_rows.h"
#include "model/welfare/welfare_info_data.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace mj {

struct SignAward {
    Coins money = 0;
};

/// The days of the sign-in, in order.
class SignAwardData : public DataList<SignAward> {
public:
    /// Two texts joined by "##", between which `tipsmoney` is shown.
    std::string title;
    Coins tipsmoney = 1000;
    /// Of today's reward.
    WelfareAwardStatus award = WelfareAwardStatus::WAS_CAN_GET;
    /// Counted from 1.
    int today = 1;
    Coins money = 0;
};

extern Global<SignAwardData> MySignAwardData;

struct GiftItem {
    ItemType id{};
    std::int64_t value = 0;
};

/// What the server offers a new player today: the gifts by item id, and the time until they can be claimed.
struct NewGiftOffer {
    int time = 0;
    int award = 0;
    std::vector<std::pair<std::string, Coins>> gif;
    int open = 0;

    void json(auto& io) { io("time", time)("award", award)("gif", gif)("open", open); }
};

/// Today's gift for a new player.
struct NewGiftInfo : Singleton<NewGiftInfo> {
    /// False again once the last day's gift has been claimed.
    Property<bool> init{false};
    Property<bool> open{false};
    /// A claim sets it to `WAS_CANOT_GET`, which the gift's view shows as claimed.
    Property<WelfareAwardStatus> award{WelfareAwardStatus::WAS_CANOT_GET};
    std::vector<GiftItem> gift;
    /// Until it can be claimed.
    std::chrono::seconds time{0};
    std::string msg;

    /// Writes `open` last, so that a view bound to it finds the rest.
    void initData(const NewGiftOffer& offer, std::string message);
    void clear();
};
inline const bool kNewGiftInfoModel = modelRow<NewGiftInfo>(kClearedAtLogout);

} // namespace mj
