// The quick purchase of coins offered when they run short: why, one pack of the list with its coin flash, a switch to
// the next pack, and the button that buys the pack shown. A broke player who closes it without buying is offered the
// bankruptcy aid next, while it has claims left.
#pragma once

#include "app/quick_charge.h"
#include "ui/windows/popup.h"

namespace mj {

class AtomAnimNode;
class Timer;

class RechargePopu : public Popup<RechargePopu, RechargeDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RechargePopu;
    /// How long a flash that was switched away stays, under the next one.
    static constexpr Millis kFlashOverlap = 100ms;

    using Popup::Popup;

    /// What it offers now: the reason, and the pack shown with its place.
    const RechargeOffer& offer() const { return m_offer; }
    ChargeType reason() const { return m_offer.chargeType; }
    /// The place in the list of the pack shown, from 0.
    std::size_t shownIndex() const { return m_offer.goodsIndex; }
    /// Shows the next pack of the list, after the last the first.
    void showNext();

protected:
    void fill(const RechargeOffer& offer) override;
    /// Opened again for another reason or pack: it shows those.
    void refill(const RechargeOffer& offer) override;
    void onHidenEnd(bool isOtherDismiss) override;
    void teardown() override;

private:
    void showReason(ChargeType reason);
    /// Shows the pack at `place` of the list; a place that holds none changes nothing.
    void showGoods(std::size_t place);
    void retireFlash();
    void buy();
    void secondAction();

    RechargeOffer m_offer;
    bool m_bought = false;
    Handle<AtomAnimNode> m_flash;
    Handle<AtomAnimNode> m_leaving;
    Handle<Timer> m_leavingTimer;
};

} // namespace mj
