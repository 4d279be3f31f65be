// The score sheet of a friend room's series at the table's left edge: a tab that slides the sheet out and back, the
// players' names, each hand's four scores and the totals. The room builds it again whenever the bill changes.
#pragma once

#include "model/friend_room/bill_data.h"
#include "ui/widgets/node.h"

namespace mj {

class ScrollView;

class FriendRoomBillDetailView : public Node {
public:
    static constexpr float kPanelWidth = 720;
    static constexpr float kColumnWidth = 142;
    static constexpr float kRowHeight = 40;
    static constexpr Millis kSlideTime = 300ms;
    /// A series longer than this is a damaged record: the sheet lists no more hands than this.
    static constexpr int kMaxRows = 64;

    /// Shows the sheet closed, filled from `bill` when there is one.
    explicit FriendRoomBillDetailView(BillPtr bill) : m_bill(std::move(bill)) {}

    void initView() override;

    bool isOpen() const { return m_open; }
    const BillPtr& bill() const { return m_bill; }
    /// Slides the sheet out, or back when it is out.
    void toggle();
    /// Out, the sheet lies over what shares its level on the screen's root, such as the top seat's banker mark; this
    /// puts it back in front once something else has come there.
    void keepInFront();

    /// "+15" above 0; a value that is not a number as it stands.
    static std::string scoreText(Coins score);
    static Color scoreColor(Coins score);

private:
    void fill();
    Node& addCell(DrawingBase& parent, Vec2 at, const std::string& text, Color color);
    void addLine(DrawingBase& parent, float top, float width);

    BillPtr m_bill;
    Handle<DrawingBase> m_panel;
    Handle<ScrollView> m_content;
    bool m_open = false;
};

} // namespace mj
