/*
 * Shows a player's best results one rule set at a time, with a menu of rule sets beside a scrolled
 * record. Choosing a menu button leads to select, which draws the cached record or asks the server
 * for it; the reply comes back through onRecord, which fills the cache and draws if that rule set
 * is still chosen. The best_grade functions turn a record into texts and places without touching a
 * widget, and take the pattern names through a function passed in. What is shown differs by rule
 * set according to its ruleSetRow.
 */
#include "screens/user/best_grade_page.h"

#include "model/game_types.h"
#include "model/settings/fan_xing_config.h"
#include "model/settings/game_config.h"
#include "model/table/level_config_data.h"
#include "net/socket_mgr.h"
#include "screens/table/meld_tile_row.h"
#include "screens/user/user_requests.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <fmt/format.h>

namespace mj {
namespace best_grade {
namespace {

constexpr const char* kLittleHu = "小胡";

/// A set that counts no fan names its best hand by its chief pattern instead of a score.
bool namesItsHand(GameType type) {
    return !ruleSetRow(type).countsFans;
}

// Some rule sets count a hand without fans as one fan: there a maxFan of 0 is shown as 1, while 3
// stays 3.
int shownFan(GameType type, const BestRecord& record) {
    return ruleSetRow(type).bestNoFanIsOne && record.maxFan == 0 ? 1 : record.maxFan;
}

// Needs record.hand to be set, as the last case reads it; patternCells tests that before calling.
bool headsWithLittleHu(GameType type, const BestRecord& record) {
    switch (ruleSetRow(type).bestLittleHu) {
    case BestLittleHu::Never: return false;
    // Compares the fan as shown, so a maxFan of 0 also counts where the rule set shows it as 1.
    case BestLittleHu::AtOneFan: return shownFan(type, record) == 1;
    case BestLittleHu::WithoutPatterns: return record.hand->fanXing.empty();
    }
    return false;
}

} // namespace

// Gives the text of the best-hand line. It can be empty, when a rule set that names its hands has
// a hand without patterns; drawRecord passes it through textOrSpace for that reason.
std::string scoreText(GameType type, const BestRecord& record, const PatternName& name) {
    if (!record.hand) return "暂无胡牌记录";
    if (namesItsHand(type)) {
        if (record.hand->fanXing.empty()) return {};
        return name(record.hand->fanXing.front().id).value_or("未知番型");
    }
    return fmt::format("{}{}", shownFan(type, record), ruleSetRow(type).bestUnit);
}

// Lists the cells in the order they are drawn: little hu, patterns, kongs, roots, wins. A rule set
// that names its hand gets none, since scoreText already shows the chief pattern.
std::vector<std::string> patternCells(GameType type, const BestRecord& record, const PatternName& name) {
    std::vector<std::string> cells;
    if (!record.hand || namesItsHand(type)) return cells;
    const BestHand& hand = *record.hand;
    // "小胡" takes a cell of its own, so the patterns begin after it.
    if (headsWithLittleHu(type, record)) cells.emplace_back(kLittleHu);
    // A pattern without a name is left out and the next takes its cell, unlike in scoreText, which
    // has a fallback text because its line stands alone.
    for (const BestPattern& pattern : hand.fanXing)
        if (auto named = name(pattern.id)) cells.push_back(std::move(*named));
    const RuleSetRow& row = ruleSetRow(type);
    if (row.bestShowsKongs && record.gangNum > 0) cells.push_back(fmt::format("{}杠", record.gangNum));
    if (row.bestShowsRoots && record.genNum > 0) cells.push_back(fmt::format("{}根", record.genNum));
    if (row.bestShowsWins && record.huNum > 0) cells.push_back(fmt::format("胡{}次", record.huNum));
    return cells;
}

// Index counts from 1 and fills rows of three. For index 5 the column is 1 and the row 1, counted
// from 0, which gives {270, 445}.
Vec2 cellAt(int index) {
    const int column = (index - 1) % 3;
    const int row = (index - 1) / 3;
    return {20.0F + static_cast<float>(column) * 250, 370.0F + static_cast<float>(row) * 75};
}

} // namespace best_grade

namespace {

constexpr float kMenuStep = 103;
constexpr Color kYellow{0xff, 0xe6, 0x00};
constexpr int kLineSize = 26;
constexpr std::array kLineY{50.0F, 115.0F, 180.0F};
constexpr float kLabelX = 20;
constexpr float kValueX = 145;
/// The tile row lies between the three lines and the patterns, and ends this far before the page's right edge, clear
/// of its scroll bar.
constexpr Vec2 kTileRowAt{80, 250};
// From y 250 the row reaches down to 350, which leaves 20 above the first pattern cells at 370; a
// change here has to be matched in cellAt.
constexpr float kTileRowHeight = 100;
constexpr float kTileRowEndGap = 20;
constexpr int kTileFitSlot = 1;

Text& addText(DrawingBase& parent, std::string text, Color color, Vec2 at) {
    auto& line = parent.add<Text>(TextParams{.text = std::move(text), .size = kLineSize, .color = color});
    line.setPos(at.x, at.y);
    return line;
}

void sendRequest(const UserBestDataRequest& request) {
    GameSocketMgr->sendMsg(request);
}

} // namespace

// Builds one button for each supported rule set, 103 apart from the top, and keeps it in m_menu so
// that select can restyle it. Nothing is chosen or requested yet; that waits for onShown.
BestGradePage::BestGradePage(const Owner& owner, DrawingBase& page) : m_page(page) {
    auto& menu = page.find<ScrollView>("sv_best_grade_menu");
    menu.setScrollAlways(true);
    page.find<ScrollView>("sv_best_grade").setScrollAlways(true);
    page.find<ScrollView>("sv_best_grade").setScrollBarWidth(8);
    float y = 0;
    for (const GameType type : MyLevelConfigData->getSupportGameTypeTb()) {
        auto& button = menu.add<Button>("help/btn_normal.png");
        button.setPos(0, y);
        button.setName(fmt::format("btn_{}", ruleSetRow(type).artTag));
        auto& label = button.add<Image>(menuLabel(type, false));
        label.setName("img_label");
        label.align(kAlignCenter, 0, -2);
        // The handler uses the page through this, so it is tied to the owner's life and does not
        // run on a page that is gone.
        button.setOnClick(whileAlive(owner, [this, type] { select(type); }));
        m_menu.emplace_back(type, button);
        y += kMenuStep;
    }
    // Comes after the loop, since the menu's reach depends on the buttons in it.
    menu.fitContent();
}

// Opens on the rule set last stored in GameConfig. With an empty menu nothing is selected and no
// request goes out.
void BestGradePage::onShown() {
    const GameType last = GameConfig::getInstance().getLastType();
    const bool listed = std::ranges::any_of(m_menu, [last](const auto& entry) { return entry.first == last; });
    // A rule set that has no button gives way to the first that has one.
    if (listed) return select(last);
    if (!m_menu.empty()) select(m_menu.front().first);
}

void BestGradePage::select(GameType type) {
    // Choosing the current rule set again does nothing, so repeated taps while a reply is awaited
    // send no second request.
    if (m_selected == type) return;
    for (auto& [each, button] : m_menu) {
        if (!button) continue;
        const bool chosen = each == type;
        button->setFile(chosen ? "help/btn_selected.png" : "help/btn_normal.png");
        button->find<Image>("img_label").setFile(menuLabel(each, chosen));
        // The choice may come from onShown rather than a tap, and its button may then lie outside
        // the visible part of the menu.
        if (chosen) m_page.find<ScrollView>("sv_best_grade_menu").scrollIntoView(*button);
    }
    // Set before the record is looked up or requested, because onRecord compares a reply with it
    // to decide whether to draw.
    m_selected = type;
    if (const auto cached = m_cache.find(type); cached != m_cache.end()) return draw(type, cached->second);
    sendRequest(UserBestDataRequest{.gid = static_cast<int>(type)});
}

// A newer record replaces the cached one, and select draws from the cache from then on without
// asking the server.
void BestGradePage::onRecord(GameType type, const BestRecord& record) {
    m_cache.insert_or_assign(type, record);
    // A reply for another rule set only fills the cache.
    if (m_selected == type) draw(type, record);
}

void BestGradePage::draw(GameType type, const BestRecord& record) {
    auto& view = m_page.find<ScrollView>("sv_best_grade");
    view.removeAllChildren();
    // A record without rounds returns before fitContent, so this reset is what leaves the emptied
    // view with nothing to scroll.
    view.setNodeSize({0, 0});
    auto& empty = m_page.find("text_no_grade");
    empty.setVisible(record.round <= 0);
    if (record.round <= 0) return;
    drawRecord(view, type, record);
    // The lines are placed after they join the view, which then learns how far they reach.
    view.fitContent();
}

// The three lines are drawn for any record that gets here; without a hand the third says so and
// the tiles and patterns are left out.
void BestGradePage::drawRecord(ScrollView& view, GameType type, const BestRecord& record) {
    const best_grade::PatternName name = [type](int id) { return MyFanXingConfig->getName(type, id); };
    const std::array<std::pair<const char*, std::string>, 3> lines{{
        {"对局总数：", std::to_string(record.round)},
        {"最多赢钱：", std::to_string(record.money)},
        {"最佳牌型：", best_grade::scoreText(type, record, name)},
    }};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        addText(view, lines[i].first, kWhite, {kLabelX, kLineY[i]});
        addText(view, textOrSpace(lines[i].second), kYellow, {kValueX, kLineY[i]});
    }
    if (!record.hand) return;
    drawTiles(view, *record.hand);
    const std::vector<std::string> cells = best_grade::patternCells(type, record, name);
    for (std::size_t i = 0; i < cells.size(); ++i)
        addText(view, cells[i], kYellow, best_grade::cellAt(static_cast<int>(i) + 1));
}

// Lays the melds and then the standing tiles on one line inside a row of fixed size. The tiles
// have a node of their own, so that they can be shrunk without changing the row.
void BestGradePage::drawTiles(ScrollView& view, const BestHand& hand) {
    // The width left between the row's start and the end gap: a view 800 wide leaves 800 - 80 - 20
    // = 700.
    const float room = view.getSize().width - kTileRowAt.x - kTileRowEndGap;
    auto& row = view.add<Node>();
    row.setName("view_tiles");
    row.setSize(room, kTileRowHeight);
    row.setPos(kTileRowAt.x, kTileRowAt.y);
    auto& tiles = row.add<Node>();
    tiles.setPos(0, kTileRowHeight / 2);
    MeldTileRow laid(tiles);
    for (const Tiles& meld : hand.iExtraCards) laid.addMeld(meld);
    // The gap parts the melds from the standing tiles; a hand without melds starts right at the
    // row's left end.
    if (!hand.iExtraCards.empty()) laid.skip(5);
    for (const Tile tile : hand.iHandCards) laid.addTile(tile);
    // Four kongs, and the flowers of the rule sets that have them, make a hand longer than the page: it is drawn
    // smaller, on its one line.
    if (const float width = laid.width(); width > room) {
        const float scale = room / width;
        tiles.addPropScaleSolid(kTileFitSlot, scale, scale, Pivot{0, 0});
    }
}

} // namespace mj
