// One board of the rank page: its rows, fetched ten at a time as its list is scrolled to the end, and the player's own
// entry above them. A board lives as long as the page that made it.
#pragma once

#include "app/replies/reply_messages.h"
#include "model/social/rank_data.h"
#include "ui/layers/base_layer.h"

namespace mj {

class ListView;

namespace rank_board {

/// The pictures that show a place: a medal for the first three, else one digit picture a character, from
/// `digitFolder` ("rank/others_place" or "rank/self_place"). A player without a place shows that folder's "-1".
std::vector<std::string> placePictures(int place, std::string_view digitFolder);

} // namespace rank_board

class RankBoardView {
public:
    static constexpr int kPageSize = 10;

    /// The list goes into `panel`, below its column heads, and the own entry into `bar`. The callbacks end with
    /// `owner`, which outlives the board.
    RankBoardView(const Owner& owner, RankBoard board, DrawingBase& panel, DrawingBase& bar);

    /// The board was chosen: a board without rows asks for its first page, and the list shows from its top.
    void onChosen();
    void setVisible(bool visible);
    void onPage(const RankPageLoaded& page);
    /// The list was scrolled to its end: the next page, if the server has more.
    void onReachEnd();

    RankBoard board() const { return m_board; }
    const RankData& data() const { return m_data; }
    ListView& list() { return *m_list; }
    DrawingBase& bar() { return m_bar; }

private:
    void request(int first, bool shade);
    void fillRow(BaseLayer& row, const std::shared_ptr<Rank>& record) const;
    void fillBar();
    void showAward(int award);

    const Owner& m_owner;
    RankBoard m_board;
    DrawingBase& m_bar;
    RankData m_data;
    Handle<ListView> m_list;
    /// A first page was asked for after the period changed, and later pages wait for it.
    bool m_restarting = false;
    bool m_atEnd = false;
};

} // namespace mj
