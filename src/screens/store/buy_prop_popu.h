// Buying an item for coins, 1 to 100 at once: minus and plus pick the count, and repeat while held; the popup shows
// the unit price, the total and the player's coins, refuses a count that the player cannot pay, and sends the
// purchase of the item that it shows.
#pragma once

#include "base/property.h"
#include "protocol/coins.h"
#include "ui/windows/popup.h"

namespace mj {

struct BuyPropData {
    int itemType = 22; ///< the item's id: what is shown and what is bought
    Coins price = 6'000;
    int buyNum = 1;
};

class BuyPropPopu : public Popup<BuyPropPopu, BuyPropData> {
public:
    static constexpr WindowTag kTag = WindowTag::BuyPropPopu;
    static constexpr int kMostAtOnce = 100;
    static constexpr Millis kAddRepeat = 300ms;
    static constexpr Millis kSubRepeat = 100ms;
    /// At a table the player keeps this many base stakes after buying.
    static constexpr int kStakesKept = 50;
    using Popup::Popup;

    int count() const { return m_count.get(); }
    /// The coins that `count` items need: their price, and at a table the stakes kept.
    Coins moneyNeeded(int count) const;

protected:
    void fill(const BuyPropData& data) override;

private:
    /// One step up; a held step shows no toast for want of coins.
    void addOne(bool held);
    void subOne();
    void buy();
    void holdRepeats(Button& button, Millis period, std::function<void()> step);
    std::string_view shortOfCoins(bool forBuying) const;

    BuyPropData m_data;
    Property<int> m_count{1};
    Handle<Timer> m_repeat;
};

} // namespace mj
