// The help page. Its first tab is the feedback desk; its second explains the rule sets: a menu of them beside one
// long list of the chosen one's rules and scoring patterns, with the example hands drawn in real tiles. A list is
// built a chunk at a time as the player scrolls, since the longest runs well past a hundred rows.
#pragma once

#include "app/popup_doors.h"
#include "model/help/help_texts.h"
#include "screens/help/help_rows.h"
#include "ui/windows/popup.h"

#include <map>
#include <memory>
#include <vector>

namespace mj {

class Image;
class ScrollViewEx;

class HelpPopu : public Popup<HelpPopu, HelpDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::HelpPopu;
    static constexpr int kFeedbackTab = 1;
    static constexpr int kHelpTab = 2;
    enum class ListKind { Rules = 1, Fans = 2 };
    /// From one rule set's button of the menu to the next.
    static constexpr float kMenuStep = 103;
    static constexpr Color kSelectedTitle{0xFF, 0xEB, 0x55};
    static constexpr Color kYellow{0xFF, 0xE6, 0x00};

    using Popup::Popup;

    void changeTab(int index = kFeedbackTab);
    /// Selects the rule set in the menu and shows its list of patterns from the top, a chunk longer while rows remain.
    void onClickHelp(GameType type);
    /// Appends the next chunk of that list, shows it alone, and scrolls it to the top when `reset` is set.
    void onClickTab(GameType type, ListKind kind, bool reset);

    int currentTab() const { return m_tab; }
    std::optional<GameType> selectedType() const { return m_selected; }
    /// The rule sets of the menu, from the top.
    const std::vector<GameType>& menuTypes() const { return m_menuTypes; }
    /// Null for a rule set that had no list when the popup was made.
    ScrollViewEx* listOf(GameType type, ListKind kind) const;
    /// Null until the list was first asked for.
    const help::FanData* fanData(GameType type) const;

protected:
    void fill(const LobbyPopupData& data) override;

private:
    struct Lists {
        Handle<ScrollViewEx> rules;
        Handle<ScrollViewEx> fans;
    };
    struct MenuButton {
        GameType type;
        Handle<Button> button;
        Handle<Image> title;
    };

    void buildMenu();
    void buildLists();
    void swingDecoration();
    DrawingBase* loadFan(GameType type, ScrollViewEx& list);
    DrawingBase* loadRule(GameType type, ScrollViewEx& list);
    /// The records of a rule set, made on its first call; null for a rule set without help.
    help::FanData* loadFanData(GameType type);
    help::RuleData* loadRuleData(GameType type);

    int m_tab = 0;
    std::optional<GameType> m_selected;
    std::vector<GameType> m_menuTypes;
    std::vector<MenuButton> m_menu;
    std::map<GameType, Lists> m_lists;
    std::map<GameType, std::unique_ptr<help::FanData>> m_fanData;
    std::map<GameType, std::unique_ptr<help::RuleData>> m_ruleData;
};

} // namespace mj
