// The bankruptcy aid: which of the day's claims its button makes, of how many, and the coins each pays, drawn large.
// It shows what it was opened with and follows nothing afterwards: the claim's reply does the rest.
#pragma once

#include "app/popup_doors.h"
#include "screens/lobby/lobby_coin_node.h"
#include "ui/windows/popup.h"

namespace mj {

class BankruptPopu : public Popup<BankruptPopu, BankruptDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::BankruptPopu;
    using Popup::Popup;

    /// The aid's large digits, with the comma, point, ten thousands and hundred millions of a formatted amount.
    static const LobbyCoinNode::CharMap& digitMap();

protected:
    void fill(const BankruptAidShown& shown) override;

private:
    /// The sentence's five texts stand in one line, centred.
    void lineUpSentence();
};

} // namespace mj
