// The switches with which the server hides features. A flag that is true hides its feature.
#pragma once

#include "base/global.h"
#include "base/property.h"

#include <set>
#include <string>

namespace mj {

/// The switches of the server's answer that are on: those that are the number 1, and not a text.
struct ShieldSwitches {
    std::set<std::string, std::less<>> on;

    void json(auto& io) {
        const auto& node = io.node();
        for (std::size_t i = 0; i < node.keys().size(); ++i)
            if (node.items()[i].isNumber() && node.items()[i].asDouble() == 1) on.insert(node.keys()[i]);
    }
};

class ShieldData : public Singleton<ShieldData> {
    const bool m_onIOS;

public:
    /// An iOS build hides most things until the server allows them.
    explicit ShieldData(bool onIOS) : m_onIOS(onIOS) {}

    /// The server's switches have arrived.
    Property<bool> init{false};
    Property<bool> activityFlag{true};
    Property<bool> singleGameFlag{true};
    Property<bool> firstPayFlag{!m_onIOS};
    /// The Apple edition offers no other way to pay.
    Property<bool> mutiPayFlag{m_onIOS};
    /// The last payment configuration changed `mutiPayFlag`.
    Property<bool> mutiPayChanged{false};
    /// Every login but the guest's, and binding an account.
    Property<bool> mutiLoginFlag{m_onIOS};
    /// The prize exchange and the marquee.
    Property<bool> exchangeFlag{m_onIOS};
    Property<bool> updateFlag{m_onIOS};
    Property<bool> noticeFlag{m_onIOS};
    Property<bool> rankFlag{m_onIOS};
    Property<bool> shareFlag{m_onIOS};
    /// The real-name form.
    Property<bool> addictionFlag{m_onIOS};
    Property<bool> boxFlag{false};
    /// Friends and friend rooms.
    Property<bool> friendFlag{true};
    Property<bool> qqGroupFlag{false};
    Property<bool> commentAwardFlag{false};

    /// Which of China Mobile's billing services an SMS payment tries first.
    Property<bool> jidiBigFeeSupport{false};
    Property<bool> jidiPay{false};
    Property<bool> mmPay{false};

    /// Emitted at the end of `initData`, for the edition to overrule the server.
    Signal<> applied;

    /// Applies the data of the server's answer. Switches that it does not speak of stay.
    void initData(const ShieldSwitches& switches);
};

} // namespace mj
