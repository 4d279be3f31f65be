// The first-purchase pack: the coins that its price buys and the coins given on top, and the button that buys it.
// Closed without buying by a player who is broke or short of coins for a room, it hands over to the quick purchase.
#pragma once

#include "app/quick_charge.h"
#include "screens/lobby/lobby_coin_node.h"
#include "ui/windows/popup.h"

namespace mj {

class FirstPayBagPopu : public Popup<FirstPayBagPopu, FirstPayBagDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::FirstPayBagPopu;
    using Popup::Popup;

    /// The pack's large digits, with the comma and the coin sign "c".
    static const LobbyCoinNode::CharMap& digitMap();

protected:
    void fill(const ChargeRequest& request) override;
    /// Opened again by another charge: that charge is the one to hand over to.
    void refill(const ChargeRequest& request) override;
    void onHidenEnd(bool isOtherDismiss) override;

private:
    /// Shows what `MyFirstPayBagData` holds; the button buys only once it holds the pack.
    void showPack();
    void buy();

    ChargeRequest m_request;
    bool m_bought = false;
};

} // namespace mj
