/*
 * Builds the three boards of the page and switches between them. The set-up makes a view for each
 * board, hooks its tab and ends by choosing the peak board; a choice redraws the tabs and panels
 * and then tells the board, which may ask for its rows. Replies come back through one listener
 * that hands each page to the board it names, so a page for a board that is hidden by then still
 * reaches its own view.
 */
#include "screens/social/rank_popu.h"

#include "engine/event_dispatcher.h"
#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "screens/common/title_tabs.h"
#include "ui/layers/base_layer.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

struct BoardNodes {
    RankBoard board;
    const char* tab;
    const char* title;
    TitleTabSide side;
    const char* bar;
};

// Each board is tied here to its tab, its tab's title and the layout of its own-entry bar, so
// set-up and switching walk the same table.
constexpr std::array kBoards{
    BoardNodes{RankBoard::Peak, "view_title/btn_dianfeng", "view_title/btn_dianfeng/text_dianfeng", TitleTabSide::Left,
               "rankSelfDianFengItemLayout"},
    BoardNodes{RankBoard::Record, "view_title/btn_zhanshen", "view_title/btn_zhanshen/text_zhanshen", TitleTabSide::Mid,
               "rankSelfZhanShenItemLayout"},
    BoardNodes{RankBoard::Wealth, "view_title/btn_tuhao", "view_title/btn_tuhao/text_tuhao", TitleTabSide::Right,
               "rankSelfTuHaoItemLayout"},
};

// Turns the enumerator into a slot of m_boards, which has three: the values must run from 1 to 3,
// and a 0 would wrap round to a huge index.
std::size_t indexOf(RankBoard board) {
    return static_cast<std::size_t>(board) - 1;
}

} // namespace

RankPopu::RankPopu(std::string_view layout) : Popup(layout) {
    coverLobby(*this);
}

RankPopu::~RankPopu() = default;

void RankPopu::fill(const LobbyPopupData& /*data*/) {
    ScrollBar::setDefaultImage("rank/scroller.png");
    find<Button>("btn_back").enableAnim(false);
    for (const BoardNodes& nodes : kBoards) {
        find<Button>(nodes.tab).setOnClick([this, board = nodes.board] { choose(board); });
        // The record and wealth boards put their lists into the same panel; only the peak board
        // has one to itself.
        DrawingBase& panel = find(nodes.board == RankBoard::Peak ? "img_dianfeng_rank" : "img_rank");
        auto& bar = find("img_bg").add<BaseLayer>(nodes.bar);
        if (const DrawingBase* root = bar.layoutRoot()) bar.setSize(root->getSize());
        m_boards[indexOf(nodes.board)] = std::make_unique<RankBoardView>(*this, nodes.board, panel, bar);
    }
    // Registered once all boards stand, because board() dereferences its slot without a check.
    listen<RankPageLoaded>(*this, [this](const RankPageLoaded& page) { board(page.board).onPage(page); });
    choose(RankBoard::Peak);
    swingPageLantern(*this);
}

RankBoardView& RankPopu::board(RankBoard board) {
    return *m_boards[indexOf(board)];
}

void RankPopu::choose(RankBoard chosen) {
    m_chosen = chosen;
    for (const BoardNodes& nodes : kBoards) {
        const bool isChosen = nodes.board == chosen;
        showTitleTab(find<Button>(nodes.tab), find<Text>(nodes.title), nodes.side, isChosen);
        // Every board is hidden first and the chosen one shown below. Showing the right panel is
        // not enough, since two of the lists share one.
        board(nodes.board).setVisible(false);
    }
    find("img_dianfeng_rank").setVisible(chosen == RankBoard::Peak);
    find("img_rank").setVisible(chosen != RankBoard::Peak);
    find("img_rank/view_zhanshen_head").setVisible(chosen == RankBoard::Record);
    find("img_rank/view_tuhao_head").setVisible(chosen == RankBoard::Wealth);
    RankBoardView& shown = board(chosen);
    shown.setVisible(true);
    shown.onChosen();
}

} // namespace mj
