// The popups that settle a hand: the player's gain or loss, the shown player's patterns and tiles, and the ways on to
// the next hand. The loser's popup is the winner's with the loser's pictures and no title effects.
#pragma once

#include "screens/results/result_analysis.h"
#include "screens/table/hand_record.h"
#include "ui/windows/popup.h"

#include <memory>

namespace mj {

class Node;
class ResultVariant;
class ScrollView;
class Text;

class GameOverWinPopu : public Popup<GameOverWinPopu, GameOverWinDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::GameOverWinPopu;
    /// A friend room's series result that waits closes the popup by itself after this long, for the bill.
    static constexpr Millis kBillDelay = 10000ms;
    static constexpr Millis kGirlTime = 500ms;
    static constexpr Millis kBestWinTime = 500ms;
    static constexpr Millis kLightTurn = 5000ms;
    static constexpr float kListWidth = 800;
    /// How far the layout moves the rows and tiles right of the middle, clear of the hostess at the left.
    static constexpr float kHostessRoom = 60;
    static constexpr float kRowHeight = 35;
    /// The list shows the four players' rows whole, and ends on a whole row where patterns fill more; those scroll.
    static constexpr float kListHeight = 4 * kRowHeight;

    explicit GameOverWinPopu(std::string_view layout = "gameOverWinPopu");
    ~GameOverWinPopu() override;

    const HandRecord& record() const { return *m_record; }
    const ResultAnalysis& analysis() const { return m_analysis; }
    const FanSummary& fanInfos() const { return m_fans; }
    /// The rule set's part, which the popup takes with its record.
    ResultVariant* variant() const { return m_variant.get(); }
    /// The folder of the popup's own pictures.
    virtual std::string_view path() const { return "popu/room/gameOver/win/"; }
    /// Lays out a seat's melds and concealed tiles, centred in `view`.
    void freshCardsView(const SeatResult& seat, DrawingBase& view);
    /// The list under the header line, `height` high, or as many whole rows of `rowHeight` as fit above the tiles
    /// where the page has moved down; rows go in with `addListRow`.
    ScrollView& addFanList(float height, float rowHeight);
    static Node& addListRow(ScrollView& list, float height);
    static Text& addListText(DrawingBase& row, std::string text, int size, Color color = kWhite);
    /// What the rule set adds to a share, as name and value.
    void setShareExtras(std::vector<std::pair<std::string, std::string>> extras) {
        m_shareExtraInfos = std::move(extras);
    }
    /// The best-win icon showed.
    bool isMax() const { return m_isMax; }
    /// Sharing waits for the share panel to close.
    bool isSharing() const { return m_sharing; }

    /// The buttons' actions.
    void startGameShare();
    void requestChangeDesk();
    void requestReady();
    /// Closes, and hands over to the friend room's bill when its series is over. False when the popup refuses, as it
    /// does while it comes up or goes already.
    bool close(bool direct = false);

protected:
    void fill(const std::shared_ptr<HandRecord>& record) override;
    void onShowEnd() override;
    void onHidenEnd(bool isOtherDismiss) override;
    /// The patterns, the shown tiles and, for the winner, the title.
    virtual void freshGameOverInfo();

    void freshFanxingView();

private:
    void initLayoutComponent();
    void initButtons();
    void freshMyInfoView();
    void freshTitle();
    void makeRoomUnderTitle(const DrawingBase& title);
    void showLight();
    void freshMidFanxingView();
    void showBestWin();
    void onShareClose();
    bool isShareEdition() const;
    void freshExtraText();

    std::shared_ptr<HandRecord> m_record;
    std::unique_ptr<ResultVariant> m_variant;
    ResultAnalysis m_analysis;
    FanSummary m_fans;
    bool m_isMax = false;
    bool m_closeFlag = false;
    bool m_sharing = false;
    Handle<Timer> m_billDelay;
    /// What the rule set adds to a share, as name and value.
    std::vector<std::pair<std::string, std::string>> m_shareExtraInfos;
};

/// It shares the winner's data, and so takes its door's only by its tag.
class GameOverLosePopu : public GameOverWinPopu {
public:
    static constexpr WindowTag kTag = WindowTag::GameOverLosePopu;

    explicit GameOverLosePopu(std::string_view layout = "gameOverLosePopu") : GameOverWinPopu(layout) {}

protected:
    std::string_view path() const override { return "popu/room/gameOver/lose/"; }
    void freshGameOverInfo() override;
};

static_assert(GameOverLosePopu::kTag == GameOverLoseDoor::kTag);
static_assert(std::same_as<GameOverLosePopu::Data, GameOverLoseDoor::Data>);

} // namespace mj
