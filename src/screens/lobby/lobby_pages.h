// The middle of the lobby: the home page with the two likeliest rule sets and the friend rooms, the page of every
// rule set, and the level page of one; the switch between them with the bars that come and go; and the hostess at the
// left, who follows the rule set in view.
#pragma once

#include "model/settings/game_config.h"
#include "ui/widgets/button.h"

#include <map>
#include <optional>

namespace mj {

class LobbyMidView;

/// Part of the lobby's controller, whose layout it works on and whose timers it uses.
class LobbyPages {
public:
    static constexpr int kSlideSlot = 1;
    static constexpr int kFadeSlot = 2;
    /// Where the hostess's holder stands on the home page and on the others.
    static constexpr float kHolderHomeX = 70;
    static constexpr float kHolderOtherX = 0;
    static constexpr Millis kHostessDelay = 50ms;

    /// `bottomButtons` are the bar's five, in bar order.
    LobbyPages(DrawingBase& lobby, std::vector<Handle<Button>> bottomButtons);

    /// The rule set whose hostess was asked for last; none in a new lobby.
    std::optional<GameType> girlAnimType() const { return m_girlAnimType; }
    LobbyPage prePage() const { return m_prePage; }
    LobbyPage currentPage() const { return GameConfig::getInstance().lastPage; }

    /// Shows the stored page for the last rule set; with `force` every page is built anew. A stored level page whose
    /// rule set is no longer offered gives way to the home page.
    void initMahjongView(bool force = false);
    void onShowFirstPage(std::optional<GameType> type = {});
    void onShowSecondPage(std::optional<GameType> type = {});
    /// Nothing for a rule set that is not offered. Makes it the last rule set chosen.
    void onShowThirdPage(GameType type);
    /// The current page again, for the rule set that the server suggests to a new player.
    void onSelectGameType(GameType type);
    /// One page back: to the page of every rule set if it came before, else home. False on the home page.
    bool judgeAndBack();

    /// The two rule sets of the home page, in order; fewer when the offer cannot supply them.
    static std::vector<GameType> homeGameTypes();
    /// Sends away the hostesses of other rule sets, and shows this one's.
    void releaseEntranceAnim(GameType type);
    /// Ends every hostess at once, before the lobby's drawings go.
    void releaseHostesses();

    LobbyMidView* levelView() const { return m_levelView.get(); }

private:
    struct Slot {
        float x;
        float y;
        float scale;
        int level;
    };

    static DrawingBase& placeSlot(DrawingBase& container, const Slot& slot);
    static Button& addScaledButton(DrawingBase& node, const std::string& file, float scale);
    static void playEntrance(DrawingBase& drawing, Millis slideDelay, Millis fadeDelay);

    void judgeCreateMahjongView(LobbyPage page, std::optional<GameType> type);
    void createFirstPage(DrawingBase& container);
    void createSecondPage(DrawingBase& container);
    void createThirdPage(DrawingBase& container, GameType type);
    Button& createMahjongBtn(DrawingBase& node, GameType type, float scale);
    void clearPage(LobbyPage page);
    void showCurrentPage(LobbyPage page);
    void showHomeBars();
    void hideHomeBars();
    void playGirlAnim(GameType type, LobbyPage page);
    void payEntranceAnim(GameType type);
    void placeMarquee(LobbyPage page);

    DrawingBase& m_lobby;
    std::vector<Handle<Button>> m_bottomButtons;
    Handle<DrawingBase> m_bottom;
    Handle<DrawingBase> m_backBtn;
    Handle<DrawingBase> m_headBtn;
    Handle<DrawingBase> m_holder;
    std::map<LobbyPage, Handle<DrawingBase>> m_containers;
    Handle<LobbyMidView> m_levelView;
    std::optional<GameType> m_levelType;
    LobbyPage m_prePage = LobbyPage::Home;
    std::optional<GameType> m_girlAnimType;
    Handle<Timer> m_hostessChange;
    /// Whatever calls the pages back ends with them or with the lobby.
    Scope m_own;
};

} // namespace mj
