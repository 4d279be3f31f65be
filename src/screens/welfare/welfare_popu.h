// The welfare centre: a row for each free reward on offer, whose button claims it on the spot or leads to where it is
// earned. The rows are the entries of `WelfareInfoData`, which the reply handlers make and update.
#pragma once

#include "model/welfare/welfare_info_data.h"
#include "screens/lobby/lobby_doors.h"
#include "ui/windows/popup.h"

#include <string>

namespace mj {

class Button;

class WelfarePopu : public Popup<WelfarePopu, WelfareDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::WelfarePopu;
    using Popup::Popup;

    /// How a row's button shows an entry's status.
    struct ButtonLook {
        std::string label;
        bool greyed = false;
        bool tappable = true;
    };
    static ButtonLook buttonLook(WelfareType type, WelfareAwardStatus status);
    /// The row's line, its "%d" filled: the reward, or for the aid the coin line and the claims allowed a day.
    static std::string description(const WelfareInfo& entry);
    /// With more than three rows, part of the fourth shows beneath the third, so that the list looks scrollable.
    static float rowHeight(float listHeight, int openRows) { return listHeight / (openRows > 3 ? 3.2F : 3.0F); }

protected:
    void fill(const LobbyPopupData& data) override;

private:
    /// Makes every row afresh; it may run from a binding of a row that it removes.
    void build();
    void addRow(DrawingBase& cell, WelfareInfo& entry);
    void onRowTapped(WelfareType type);
};

} // namespace mj
