// A hand's result seat by seat: a tab for each player with the nick and what the hand won or cost, and under the
// chosen tab how that player took part in the win. The loser's kind differs only in its pictures and keeps its title.
#pragma once

#include "screens/table/hand_record.h"
#include "ui/windows/popup.h"

#include <array>

namespace mj {

class ScrollView;

class GameOverWinDetailPopu : public Popup<GameOverWinDetailPopu, std::shared_ptr<HandRecord>> {
public:
    static constexpr WindowTag kTag = WindowTag::GameOverWinDetailPopu;
    static constexpr Color kGain{255, 255, 0};
    static constexpr Color kOtherNick{174, 49, 0};
    static constexpr Millis kLightTurn = 3600ms;
    static constexpr float kRowHeight = 60;

    explicit GameOverWinDetailPopu(std::string_view layout = "gameOverWinDetailPopu");

    /// Shows tab `index`, counted from 1, and builds its list the first time.
    void selectTab(int index);
    /// How seat `seat`'s player took part in the win, as its list's row says it; empty for no row.
    std::string summaryOf(const SeatResult& seat) const;
    /// The seat of tab `index`, counted from 1; null past the players.
    const SeatResult* seatOfTab(int index) const;
    const SeatResult* winner() const { return m_winner; }
    /// Null until the tab was first shown.
    ScrollView* listOf(int index) const;

protected:
    void fill(const std::shared_ptr<HandRecord>& record) override;
    /// The tabs and the first list, and the title.
    virtual void freshGameOverInfo();
    virtual std::string_view path() const { return "popu/room/gameOver/win/"; }
    void freshUserTabs();
    void freshListView(int index);

private:
    void analysisResult();
    void freshTitle();
    void showLight();
    void requestReady();

    std::shared_ptr<HandRecord> m_record;
    std::vector<const SeatResult*> m_sorted;
    const SeatResult* m_mine = nullptr;
    const SeatResult* m_winner = nullptr;
    int m_fanNum = 0;
    std::array<Handle<ScrollView>, 4> m_lists{};
};

class GameOverLoseDetailPopu : public GameOverWinDetailPopu {
public:
    static constexpr WindowTag kTag = WindowTag::GameOverLoseDetailPopu;

    explicit GameOverLoseDetailPopu(std::string_view layout = "gameOverLoseDetailPopu")
        : GameOverWinDetailPopu(layout) {}

protected:
    std::string_view path() const override { return "popu/room/gameOver/lose/"; }
    void freshGameOverInfo() override;
};

} // namespace mj
