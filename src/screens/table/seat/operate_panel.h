// The buttons of an offer to the player's own seat (win, ready, kong, pung, chow, the sea-bottom roam, give up), and
// the choice among several chows or kongs. Every choice goes back through the seat.
#pragma once

#include "screens/table/operate_functions.h"
#include "ui/layers/base_layer.h"

namespace mj {

class Button;

/// What the panel asks of its seat.
class OperatePanelHost {
public:
    virtual ~OperatePanelHost() = default;
    /// `hadHu` tells whether the offer held a win.
    virtual void requestTakeOperate(OpValue operation, Tile tile, bool hadHu) = 0;
    /// The panel was shown or hidden: the hand may be touched again.
    virtual void onOperateHidden() = 0;
    /// The player pressed "ting" and now picks the discard that declares it.
    virtual void onSelectTing() = 0;
};

/// The forms of one chow or kong side by side, each a button with the meld's tiles.
class ChoiceView : public Node {
public:
    static constexpr float kItemWidth = 218;
    static constexpr float kItemHeight = 134;
    static constexpr float kBottomGap = 195;

    using Choose = std::function<void(const OperateOption&)>;
    ChoiceView(std::vector<OperateOption> forms, Choose choose)
        : m_forms(std::move(forms)), m_choose(std::move(choose)) {}

    void initView() override;
    const std::vector<OperateOption>& forms() const { return m_forms; }

private:
    std::vector<OperateOption> m_forms;
    Choose m_choose;
};

class OperatePanel : public BaseLayer {
public:
    static constexpr float kRowStart = 150;
    static constexpr float kButtonGap = 35;
    static constexpr float kMinBgWidth = 656;
    static constexpr float kStripPad = 25;

    explicit OperatePanel(OperatePanelHost& seat);

    void initView() override;

    void showOperationBtns(const OperateData& bundle, Tile tile, OpValue raw);
    /// Every way of showing or hiding the panel comes here.
    void setVisible(bool visible) override;
    void requestTakeOperate(OpValue operation, Tile tile);
    void showMutilSelectWnd(const std::vector<OperateOption>& forms);

    const OperateData& bundle() const { return m_opBundle; }
    /// The offer shown holds nothing but declaring a ready hand.
    bool isOnlyTingOperate() const { return m_opBundle.count == 1 && m_opBundle.ting; }
    ChoiceView* choiceView() const { return m_choice.get(); }
    /// The width that the row's buttons take with their margins; the strip on screen is cut to the buttons.
    float rowWidth() const { return m_bgWidth; }

private:
    Button& button(std::string_view name) const;
    /// The guide's tip about a kong on offer, with a copy of the button over the tip.
    void showGuide(OpValue raw);
    void onChi();
    void onPeng();
    void onGang();
    void onTing();
    void onHu();
    void onManYou();
    void closeChoice();

    OperatePanelHost& m_seat;
    OperateData m_opBundle;
    Tile m_opCard;
    float m_bgWidth = kMinBgWidth;
    Handle<ChoiceView> m_choice;
};

} // namespace mj
