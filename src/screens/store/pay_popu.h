// The choice of a pay method for a purchase: the goods, their price, and a button for each of up to four methods that
// can take the price now. Of the carriers' SMS methods only the first that takes the price shows; the others are
// tried in turn when it cannot pay after all.
#pragma once

#include "app/pay/pay_bundle.h"
#include "ui/windows/popup.h"

#include <vector>

namespace mj {

class PayPopu : public Popup<PayPopu, PayDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::PayPopu;
    static constexpr std::size_t kMostMethods = 4;
    using Popup::Popup;

    /// The pay ids of the buttons that show, from the first.
    const std::vector<int>& shownPayIds() const { return m_shown; }

protected:
    void fill(const PayBundle& bundle) override { show(bundle); }
    /// Shown again for other goods, it offers what can pay for those.
    void refill(const PayBundle& bundle) override { show(bundle); }

private:
    void show(const PayBundle& bundle);
    void choose(int payId, bool sms);

    PayBundle m_bundle;
    std::vector<int> m_shown;
};

/// The player confirms a purchase before it is ordered; declining goes back to the choice of a method.
class PayComfirmPopu : public Popup<PayComfirmPopu, PayConfirmDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::PayComfirmPopu;
    using Popup::Popup;

protected:
    void fill(const PayConfirmData& data) override;
    void refill(const PayConfirmData& data) override { show(data); }

private:
    void show(const PayConfirmData& data);
    /// The first tap of either button answers; a second, while the popup closes, does nothing.
    void answer(const std::function<void()>& action);

    PayConfirmData m_data;
    bool m_answered = false;
};

} // namespace mj
