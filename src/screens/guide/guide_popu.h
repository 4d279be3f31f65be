// The rule-set chooser that greets a new player: the eight rule sets as figures on a turning carousel, a question
// about the one in front, and a quick start of the chosen one.
#pragma once

#include "app/popup_priority.h"
#include "ui/widgets/button.h"
#include "ui/windows/popup.h"

#include <array>

namespace mj {

class GuidePopu : public Popup<GuidePopu, GuideDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::GuidePopu;
    static constexpr int kCount = 8;
    /// The front slot, which the selected view takes.
    static constexpr int kFrontSlot = 3;
    static constexpr Millis kMoveTime = 400ms;
    static constexpr Millis kBubbleTime = 200ms;
    static constexpr int kMoveSlot = 1;
    static constexpr int kScaleSlot = 2;
    static constexpr int kFadeSlot = 3;
    static constexpr int kBubbleSlot = 1;
    static constexpr int kOverLevel = 10;

    /// Where a view stands on the carousel.
    struct Slot {
        float x;
        float scale;
        float opacity;
        int level;
    };
    static constexpr std::array<Slot, kCount> kSlots{{
        {-300, 0.7F, 0.6F, 3},
        {-250, 0.9F, 0.8F, 4},
        {0, 1.16F, 1.0F, 5},
        {250, 0.9F, 0.8F, 4},
        {300, 0.7F, 0.6F, 3},
        {150, 0.5F, 0.6F, 2},
        {0, 0.3F, 0.6F, 1},
        {-150, 0.5F, 0.6F, 2},
    }};

    /// The slot, from 1, of the view at `index` while `selected` is in front; both count from 1.
    static int slotOf(int index, int selected) { return ((index - selected + 2) % kCount + kCount) % kCount + 1; }

    using Popup::Popup;

    void onLeftArrowClick();
    void onRightArrowClick();
    /// Turns the view at `index` (from 1) to the front, or starts its game when it is there already.
    void onSelectGirl(int index);

    int selectedIndex() const { return m_selected; }
    bool isMoving() const { return m_moving; }
    /// The rule set of the view at `index`, from 1.
    GameType typeAt(int index) const { return m_types.at(static_cast<std::size_t>(index - 1)); }
    GameType selectedType() const { return typeAt(m_selected); }

protected:
    void fill(const GuidePopuData& data) override;
    void teardown() override;

private:
    void build(std::optional<GameType> start);
    void onTouch(const Touch& touch);
    void onSelectEnd(int index);
    void placeAt(DrawingBase& view, int slot);
    void popBubble();
    void playSelectEffect(GameType type);
    void requestEnterRoom(GameType type, bool quickStart);
    void enterLastType();

    std::array<Handle<DrawingBase>, kCount> m_circles;
    std::array<Handle<DrawingBase>, kCount> m_girls;
    std::array<std::string_view, kCount> m_questions{};
    std::array<GameType, kCount> m_types{};
    int m_selected = kFrontSlot;
    bool m_moving = false;
    Handle<DrawingBase> m_bubble;
    float m_touchX = 0;
    std::optional<int> m_touched;
};

} // namespace mj
