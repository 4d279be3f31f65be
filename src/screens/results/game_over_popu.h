// The popups that settle a hand: the player's gain or loss, the shown player's patterns and tiles, and the ways on to
// the next hand. The loser's popup is the winner's with the loser's pictures and no title effects.
#pragma once

#include "screens/results/result_analysis.h"
#include "ui/windows/game_window.h"

#include <memory>

namespace mj {

class ScDetailPage;
class ScrollView;
class WuhanResultPanel;

class GameOverWinPopu : public GameWindowOf<std::shared_ptr<HandRecord>> {
public:
    /// A friend room's series result that waits closes the popup by itself after this long, for the bill.
    static constexpr Millis kBillDelay = 10000ms;
    static constexpr Millis kGirlTime = 500ms;
    static constexpr Millis kBestWinTime = 500ms;
    static constexpr Millis kLightTurn = 5000ms;
    static constexpr float kListWidth = 800;
    static constexpr float kListHeight = 125;
    /// How far the layout moves the rows and tiles right of the middle, clear of the hostess at the left.
    static constexpr float kHostessRoom = 60;
    /// Four players' rows are longer than the list, which scrolls.
    static constexpr float kRowHeight = 35;
    static constexpr float kScListHeight = 165;
    static constexpr float kScRowHeight = 50;
    /// A Sichuan line's description box, which the amount follows.
    static constexpr float kScDescWidth = 400;
    /// Tiles of the laid-out hand are meld tiles of the player's own seat at this scale.
    static constexpr float kTileScale = 0.8F;

    explicit GameOverWinPopu(std::string_view layout = "gameOverWinPopu");
    ~GameOverWinPopu() override;

    const ResultAnalysis& analysis() const { return m_analysis; }
    const FanSummary& fanInfos() const { return m_fans; }
    /// Wuhan's panel; none elsewhere.
    WuhanResultPanel* wuhanPanel() const { return m_whPanel.get(); }
    /// The best-win icon showed.
    bool isMax() const { return m_isMax; }
    /// Sharing waits for the share panel to close.
    bool isSharing() const { return m_sharing; }

    /// The buttons' actions.
    void startGameShare();
    void requestChangeDesk();
    void requestReady();
    /// Closes, and hands over to the friend room's bill when its series is over.
    bool close(bool direct = false);

protected:
    void initView(const std::shared_ptr<HandRecord>& record) override;
    void onShowEnd() override;
    void onHidenEnd(bool isOtherDismiss) override;
    /// The folder of the popup's own pictures.
    virtual std::string_view path() const { return "popu/room/gameOver/win/"; }
    /// The patterns, the shown tiles and, for the winner, the title.
    virtual void freshGameOverInfo();

    void freshFanxingView();
    /// Wuhan's columns and drawer in place of the header line and the list.
    void createWhmjFanxing();
    void freshCardsView(const SeatResult& seat, DrawingBase& view);

private:
    void initLayoutComponent();
    void initButtons();
    void freshMyInfoView();
    void freshTitle();
    void showLight();
    void freshMidFanxingView();
    void showBestWin();
    void onShareClose();
    bool isShareEdition() const;
    void freshExtraText();

    void initSCDetailView();

    std::shared_ptr<HandRecord> m_record;
    /// Sichuan's page of the other players.
    std::unique_ptr<ScDetailPage> m_scDetail;
    ResultAnalysis m_analysis;
    FanSummary m_fans;
    bool m_isMax = false;
    bool m_closeFlag = false;
    bool m_sharing = false;
    Handle<Timer> m_billDelay;
    Handle<WuhanResultPanel> m_whPanel;
    /// What the rule set adds to a share, as name and value.
    std::vector<std::pair<std::string, std::string>> m_shareExtraInfos;
};

class GameOverLosePopu : public GameOverWinPopu {
public:
    explicit GameOverLosePopu(std::string_view layout = "gameOverLosePopu") : GameOverWinPopu(layout) {}

protected:
    std::string_view path() const override { return "popu/room/gameOver/lose/"; }
    void freshGameOverInfo() override;
};

} // namespace mj
