// The rank page, a full-screen popup with three boards under tabs: the peak board (today's winnings, with the peak
// award in the player's own entry), the record board and the wealth board. Each board fetches its rows when it is
// first chosen; nothing is kept between openings.
#pragma once

#include "app/popup_doors.h"
#include "screens/social/rank_board.h"
#include "ui/windows/popup.h"

#include <array>
#include <memory>

namespace mj {

class RankPopu : public Popup<RankPopu, RankDoor> {
public:
    static constexpr WindowTag kTag = WindowTag::RankPopu;

    explicit RankPopu(std::string_view layout = "rankPopu");
    ~RankPopu() override;

    /// Also when it is already chosen.
    void choose(RankBoard board);
    RankBoard chosen() const { return m_chosen; }
    RankBoardView& board(RankBoard board);

protected:
    void fill(const LobbyPopupData& data) override;

private:
    RankBoard m_chosen = RankBoard::Peak;
    std::array<std::unique_ptr<RankBoardView>, 3> m_boards;
};

} // namespace mj
