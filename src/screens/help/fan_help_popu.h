// The table's pattern help: one rule set's scoring patterns in groups, a column of group buttons on the left and, on
// the right, each pattern of the chosen group with its description and an example hand. The groups are the rule
// set's index table; a group's rows are built a chunk at a time as the player scrolls.
#pragma once

#include "app/popup_doors.h"
#include "model/help/help_texts.h"
#include "ui/windows/popup.h"

#include <memory>
#include <vector>

namespace mj {

class ScrollViewEx;

class FanHelpPopu : public Popup<FanHelpPopu, FanHelpDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::FanHelpPopu;
    static constexpr Color kTermColour{0x00, 0x87, 0x3C};
    static constexpr Color kDescriptionColour{0xAE, 0x31, 0x00};
    static constexpr float kTabLine = 90;

    using Popup::Popup;

    /// Appends tab `index`'s next chunk (counted from 1), shows that tab alone and, with `reset`, from the top.
    void onClickTab(int index, bool reset);

    GameType gameType() const { return m_type; }
    int tabCount() const { return static_cast<int>(m_tabs.size()); }
    int selectedTab() const { return m_index; }
    /// Null for a tab that is not there.
    ScrollViewEx* listOf(int index) const;
    const help::FanData* dataOf(int index) const;
    Button* buttonOf(int index) const;

protected:
    void fill(const LobbyPopupData& data) override;

private:
    struct Tab {
        std::unique_ptr<help::FanData> data;
        Handle<ScrollViewEx> list;
        Handle<Button> button;
    };

    DrawingBase* loadFan(Tab& tab);

    GameType m_type{};
    int m_index = 0;
    std::vector<Tab> m_tabs;
};

} // namespace mj
