// The hands of all four seats as the server's test report tells them: a row a seat, in the order of the seats from the
// player's own, each the seat's word and user id and then the tiles, a hidden one face down. It opens by itself when
// the report comes, in every build, and from the test tools without one.
#pragma once

#include "screens/table/table_doors.h"
#include "ui/windows/popup.h"

namespace mj {

class RobotCardsPopu : public Popup<RobotCardsPopu, RobotCardsDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RobotCardsPopu;
    using Popup::Popup;

    /// Draws the rows of `data` into `view`.
    static void freshCardsView(DrawingBase& view, const RobotCardsData& data);

protected:
    void fill(const RobotCardsData& data) override;
    void refill(const RobotCardsData& data) override;
};

} // namespace mj
