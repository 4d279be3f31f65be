/*
 * Runs one ranking board: a list that grows page by page as the player scrolls, and a bar with the
 * player's own place. Choosing the board asks for the first page if none has been taken yet, and
 * reaching the end of the list asks for the next. Every answer goes through onPage, which accepts
 * only the page that directly continues the rows held and starts over when the period has changed.
 * The bar is filled from the player's own data until an answer brings the board's entry for them.
 */
#include "screens/social/rank_board.h"

#include "app/popup_doors.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "screens/common/bound_list.h"
#include "screens/social/rank_requests.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {

namespace rank_board {

// The first three places have a picture each and a place of zero or less has a single one of its
// own. Others are spelled digit by digit: 27 gives the files for 2 and 7, in that order.
std::vector<std::string> placePictures(int place, std::string_view digitFolder) {
    if (place >= 1 && place <= 3) return {fmt::format("rank/{}.png", place)};
    if (place <= 0) return {fmt::format("{}/-1.png", digitFolder)};
    std::vector<std::string> pictures;
    for (const char digit : std::to_string(place)) pictures.push_back(fmt::format("{}/{}.png", digitFolder, digit));
    return pictures;
}

} // namespace rank_board

namespace {

/// The rows and the own bar cut nicknames to whole characters within this many bytes.
constexpr int kNickBytes = 15;
/// The width of the layouts' nicknames, which end short of the column beside them.
constexpr float kNickRoom = 300;
/// The list is this much lower than its panel, whose column heads stand above it.
constexpr float kHeadsHeight = 48;
constexpr float kListWidth = 1084;
constexpr float kScrollBarWidth = 8;
/// The own bar hangs this far below the top of the page.
constexpr float kBarTop = 130;

struct BoardLayouts {
    const char* row;
    const char* bar;
};

BoardLayouts layoutsOf(RankBoard board) {
    switch (board) {
    case RankBoard::Peak: return {"rankDianFengItemLayout", "rankSelfDianFengItemLayout"};
    case RankBoard::Record: return {"rankZhanShenItemLayout", "rankSelfZhanShenItemLayout"};
    case RankBoard::Wealth: return {"rankTuHaoItemLayout", "rankSelfTuHaoItemLayout"};
    }
    // Reached only by a value outside the enumeration, which gets the layouts of the Peak board.
    return {"rankDianFengItemLayout", "rankSelfDianFengItemLayout"};
}

std::string coins(Coins amount) {
    return ToolKit::formatMoney(amount) + "金币";
}

std::string levelText(const std::string& level) {
    return "Lv." + level;
}

/// The place's pictures side by side, the group centred in `area`, in the place of those before.
void showPlace(DrawingBase& area, int place, std::string_view digitFolder) {
    // The own bar is filled again with later pages, so the old digits must go first or the new
    // ones would be drawn over them.
    area.removeAllChildren();
    std::vector<Image*> pictures;
    float width = 0;
    for (const std::string& file : rank_board::placePictures(place, digitFolder)) {
        auto& picture = area.add<Image>(file);
        pictures.push_back(&picture);
        width += picture.getSize().width;
    }
    const Size room = area.getSize();
    // The total width has to be known before anything is placed. Two digits 20 wide in an area of
    // 100 start at 30 and 50.
    float x = (room.width - width) / 2;
    for (Image* picture : pictures) {
        const Size size = picture->getSize();
        picture->setPos(x, (room.height - size.height) / 2);
        x += size.width;
    }
}

/// A masked avatar inside `frame`, `inset` units smaller than it, following the record's picture.
void showHead(const Owner& owner, Button& frame, HeadData& record, std::string_view maskFile, float inset) {
    auto& head = frame.add<Mask>("ui/blank.png", std::string(maskFile));
    head.setName("img_head");
    head.setSize(frame.getSize().width - inset, frame.getSize().height - inset);
    head.align(kAlignCenter);
    // The binding belongs to the owner passed in: the row for a list entry, the page's owner for
    // the own bar. That owner must not outlast the mask, which the callback holds by reference.
    record.bindHead(owner, [&head](const std::string& file) { head.setFile(file); });
}

template <class Request>
void send(Request request, bool shade) {
    GameSocketMgr->sendMsg(request, shade);
}

void openCard(const std::shared_ptr<Rank>& record) {
    WindowManager::getInstance().open<RankUserDoor>(RankUserData{.player = record, .hasFriend = false});
}

} // namespace

RankBoardView::RankBoardView(const Owner& owner, RankBoard board, DrawingBase& panel, DrawingBase& bar)
    : m_owner(owner), m_board(board), m_bar(bar) {
    const float height = panel.getSize().height - kHeadsHeight;
    auto& list = panel.add<ListView>(0, 0, kListWidth, height);
    list.setName(fmt::format("list_{}", static_cast<int>(board)));
    list.setScrollBarWidth(kScrollBarWidth);
    list.align(kAlignBottom);
    m_list = list;
    // Rows are made by calling back into this view, which therefore has to stay in place while the
    // list is in use.
    bindList(list, m_data, layoutsOf(board).row,
             [this](BaseLayer& row, const std::shared_ptr<Rank>& record) { fillRow(row, record); });
    list.setOnScroll(whileAlive(owner, [this](const TableScroll& scroll) {
        // With 20 rows held and 5 in view, the end is reached when the first visible index is 15.
        const bool atEnd = scroll.firstIndex + scroll.viewCount >= static_cast<int>(m_data.count());
        // Once for each arrival at the end.
        if (atEnd && !m_atEnd) onReachEnd();
        // New rows raise the count, so the next scroll clears the flag and the new end can be
        // reported in its turn.
        m_atEnd = atEnd;
    }));

    bar.setPos(0, kBarTop);
    bar.align(kAlignTop);
    auto& frame = bar.find<Button>("btn_portrait_bg");
    frame.enableAnim(false);
    frame.setOnClick([this] { openCard(m_data.info); });
    // The own entry shows the player's own avatar, whatever the board says of it.
    m_data.info->id = MyUserData->id.get();
    m_data.info->setSex(MyUserData->sex.get());
    m_data.info->setHeadUrl(MyUserData->headUrl.get());
    // Done once here and not in fillBar, since each call adds another mask to the frame.
    showHead(owner, frame, *m_data.info, "rank/self_place/head_mask.png", 14);
    // Only this board has an award to collect, so the button is looked up and its state followed
    // for it alone.
    if (board == RankBoard::Peak) {
        auto& award = bar.find<Button>("btn_get");
        award.setOnClick([] { send(PeakAwardRequest{}, true); });
        MyBaseInfoData->rankAward.bindNow(owner, [this](int value) { showAward(value); });
    }
    // Nothing has been answered yet, so this first filling shows the player's own name and
    // figures.
    fillBar();
}

// Zero means that there is nothing to collect: the button turns gray and cannot be pressed.
void RankBoardView::showAward(int award) {
    auto& button = m_bar.find<Button>("btn_get");
    button.setFile(award == 0 ? "common/buttons/gray_small.png" : "common/buttons/green_small.png");
    button.setEnable(award != 0);
}

void RankBoardView::setVisible(bool visible) {
    m_list->setVisible(visible);
    m_bar.setVisible(visible);
}

void RankBoardView::onChosen() {
    // A board that already holds rows is shown as it is, without a new request.
    if (!m_data.init.get()) request(1, true);
    m_list->gotoTop();
}

void RankBoardView::onReachEnd() {
    // Nothing is asked before the first page is in, while the board is starting over, or once the
    // last answer said that no more follows.
    if (!m_data.init.get() || m_restarting || m_data.next <= 0) return;
    // Places count from 1, so with 20 rows held the next page starts at 21.
    request(static_cast<int>(m_data.count()) + 1, false);
}

void RankBoardView::request(int first, bool shade) {
    // Both ends are included: with a page size of 20, a page from 21 runs to 40.
    const int last = first + kPageSize - 1;
    const int type = static_cast<int>(m_board);
    // The command is a template argument and must be known when compiling, so each board needs its
    // own case although the fields are the same.
    switch (m_board) {
    case RankBoard::Peak: return send(RankListRequest<WebCommand::RANK_DIANFENG_PHP_REQUEST>{type, first, last}, shade);
    case RankBoard::Record:
        return send(RankListRequest<WebCommand::RANK_ZHANSHEN_PHP_REQUEST>{type, first, last}, shade);
    case RankBoard::Wealth: return send(RankListRequest<WebCommand::RANK_TUHAO_PHP_REQUEST>{type, first, last}, shade);
    }
}

void RankBoardView::onPage(const RankPageLoaded& page) {
    // Answers for the other boards arrive here as well, and a failed one leaves the rows
    // untouched.
    if (page.board != m_board || !page.succeeded) return;
    if (page.hours != m_data.hours) {
        // A new period. Its later pages cannot stand at the top of the board: empty it and start from the first.
        m_data.clear();
        if (page.pstart > 1) {
            // Several late pages of the new period may arrive in a row; only the first of them
            // sends the request for page one.
            if (!m_restarting) request(1, true);
            m_restarting = true;
            return;
        }
    }
    // Together the two tests below leave exactly one start: with 20 rows held only a page from 21
    // passes, and an empty board takes only a page from 1.
    const auto held = static_cast<int>(m_data.count());
    // A page answered twice, or one that does not follow the rows held.
    if (held >= page.pstart || page.pstart > held + 1) return;
    m_restarting = false;
    // Stored only once a page is accepted, so a later page that was turned away during a restart
    // does not make the new period look already loaded.
    m_data.hours = page.hours;
    m_data.next = page.next;
    if (page.info) {
        // The own entry keeps the player's own avatar.
        RankEntry own = *page.info;
        own.id = MyUserData->id.get();
        // The entry is copied and given the player's own id first, so the record keeps that id
        // whatever the answer carried.
        m_data.info->take(own);
        m_data.info->setSex(MyUserData->sex.get());
        m_data.info->setHeadUrl(MyUserData->headUrl.get());
        fillBar();
    }
    for (const RankEntry& entry : page.list) {
        auto record = std::make_shared<Rank>();
        record->take(entry);
        record->setHeadUrlFrom(entry.bimg, entry.simg);
        m_data.add(std::move(record));
    }
    // Set after the rows are in; from here on choosing the board no longer asks, and scrolling to
    // the end may.
    m_data.init.set(true);
}

void RankBoardView::fillBar() {
    const Rank& own = *m_data.info;
    // An empty nickname means that the board has sent no entry for the player, so name, level and
    // money come from the player's own data instead.
    const bool filled = !own.nick.get().empty();
    cutToFit(m_bar.find<Text>("text_nick"), filled ? own.nick.get() : MyUserData->nick.get(), kNickBytes, kNickRoom);
    showPlace(m_bar.find("img_place"), own.rank, "rank/self_place");
    auto& frame = m_bar.find<Button>("btn_portrait_bg");
    // The plain frame is named explicitly because the bar is reused: a player who drops from third
    // to fourth must lose the special one.
    frame.setFile(own.rank >= 1 && own.rank <= 3 ? fmt::format("rank/portrait_{}bg.png", own.rank)
                                                 : "rank/portrait_bg.png");
    switch (m_board) {
    case RankBoard::Peak:
        m_bar.find<Text>("text_lv").setText(
            levelText(filled ? own.level.get() : std::to_string(MyUserData->level.get())));
        m_bar.find<Text>("text_win").setText("今日赢钱:" + coins(own.winstr));
        break;
    case RankBoard::Record:
        m_bar.find<Text>("text_lv").setText(
            levelText(filled ? own.level.get() : std::to_string(MyUserData->level.get())));
        m_bar.find<Text>("text_play").setText(textOrSpace(own.playstr.get()));
        break;
    case RankBoard::Wealth:
        m_bar.find<Text>("text_money").setText(coins(filled ? own.money.get() : MyUserData->money.get()));
        m_bar.find<Text>("text_title").setText(textOrSpace(own.title.get()));
        break;
    }
}

void RankBoardView::fillRow(BaseLayer& row, const std::shared_ptr<Rank>& record) const {
    // The rule above each row but the first parts the rows.
    row.find("img_split").setVisible(m_data.get(0) != record);
    cutToFit(row.find<Text>("text_nick"), record->nick.get(), kNickBytes, kNickRoom);
    switch (m_board) {
    case RankBoard::Peak:
        row.find<Text>("text_win").setText(coins(record->winstr));
        row.find<Text>("text_lv").setText(levelText(record->level.get()));
        break;
    case RankBoard::Record:
        row.find<Text>("text_play").setText(textOrSpace(record->playstr.get()));
        row.find<Text>("text_lv").setText(levelText(record->level.get()));
        break;
    case RankBoard::Wealth:
        row.find<Text>("text_title").setText(textOrSpace(record->title.get()));
        row.find<Text>("text_coin").setText(coins(record->money.get()));
        break;
    }
    showPlace(row.find("img_place"), record->rank, "rank/others_place");
    auto& frame = row.find<Button>("btn_portrait_bg");
    frame.enableAnim(false);
    if (record->rank >= 1 && record->rank <= 3) frame.setFile(fmt::format("rank/portrait_{}bg.png", record->rank));
    // The row owns this binding, so the avatar is followed for as long as the row exists.
    showHead(row, frame, *record, "rank/others_place/head_mask.png", 12);
    // The handler shares the record, so the card can still open with it if the board has been
    // emptied meanwhile.
    frame.setOnClick([record] { openCard(record); });
}

} // namespace mj
