/*
 * Builds the two-tab help page and draws its rows of text and example tiles. The page goes up in
 * one order, with the first selection last, because selecting a rule set needs both the menu's
 * buttons and the lists. A tap in the menu marks the rule set and passes on to the list step;
 * reaching a list's bottom enters that step directly. The step makes the records on first use,
 * appends a chunk through the row drawers and leaves one list visible. The records count the rows
 * already drawn, so records and lists must be kept together: renewing one alone would repeat or
 * lose rows.
 */
#include "screens/help/help_popu.h"

#include "model/game_types.h"
#include "model/table/level_config_data.h"
#include "screens/common/lobby_cover.h"
#include "screens/common/page_lantern.h"
#include "screens/help/feedback_view.h"
#include "screens/table/card.h"
#include "screens/table/table_coord.h"
#include "ui/widgets/button.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace mj {
namespace {

constexpr int kTextSize = 26;
constexpr int kTitleSize = 32;
constexpr float kGap = 20;
constexpr float kScrollBar = 8;
/// The list is narrower than the space beside the menu by this, and lower than its panel by `kListInsetY`.
constexpr float kListInsetX = 50;
constexpr float kListInsetY = 40;

struct Tab {
    std::string_view button;
    std::string_view title;
    std::string_view view;
    std::string_view normal;
    std::string_view selected;
};
// The order fixes the tab numbers, which count from 1: the first entry is `kFeedbackTab`, the
// second `kHelpTab`.
constexpr std::array<Tab, 2> kTabs{{
    {"btn_feed_back", "btn_feed_back/text_title_left", "view_feed_back", "common/scenc_title_left_bg1.png",
     "common/scenc_title_left_bg2.png"},
    {"btn_help", "btn_help/text_title_right", "view_help", "common/scenc_title_right_bg1.png",
     "common/scenc_title_right_bg2.png"},
}};

// A `wrapWidth` of 0 turns wrapping off. The label is returned so that callers can stack the next
// part by its measured height.
Text& addText(DrawingBase& parent, std::string text, int size, Color color, float x, float y, float wrapWidth = 0) {
    auto& label = parent.add<Text>(
        TextParams{.text = std::move(text), .size = size, .width = wrapWidth, .color = color, .wrap = wrapWidth > 0});
    label.setPos(x, y);
    return label;
}

/// A term with its description beside it, wrapped to the rest of the width; gives the height the pair takes.
float drawTerm(DrawingBase& chunk, const std::string& term, const std::string& description, float top, float width) {
    const Text& label = addText(chunk, term, kTextSize, kWhite, 0, top);
    const float termWidth = label.getSize().width;
    // At least 1 unit is left to the description. With a width of 600 and a term of 620 the
    // difference is -20, which `addText` would take as no wrapping at all.
    const Text& text =
        addText(chunk, description, kTextSize, HelpPopu::kYellow, termWidth, top, std::max(width - termWidth, 1.0F));
    // The taller of the two counts, so a description wrapped over several lines pushes the next
    // row down.
    return std::max(label.getSize().height, text.getSize().height) + kGap;
}

/// Gives the row's height.
float drawFanRow(DrawingBase& chunk, const help::Fan& fan, float top, float width, bool /*last*/) {
    // A record with a title draws the title alone; its other fields are passed over.
    if (!fan.title.empty())
        return addText(chunk, fan.title, kTitleSize, HelpPopu::kYellow, 0, top).getSize().height + kGap;
    // `y` moves down only by the parts that are present. A record with none of them takes no
    // height, yet `loadChunk` still counts it as drawn.
    float y = top;
    if (!fan.fan.empty()) y += addText(chunk, fan.fan, kTextSize, kWhite, 0, y).getSize().height + kGap;
    if (!fan.term.empty()) y += drawTerm(chunk, fan.term, fan.description, y, width);
    if (DrawingBase* strip = createCards(chunk, fan.cards)) {
        strip->setPos(0, y);
        y += strip->getSize().height + kGap;
    }
    return y - top;
}

float drawRuleRow(DrawingBase& chunk, const help::Rule& rule, float top, float width, bool /*last*/) {
    if (!rule.title.empty())
        return addText(chunk, rule.title, kTitleSize, HelpPopu::kYellow, 0, top).getSize().height + kGap;
    // The description is drawn only beside a term; without one the row takes no height.
    return rule.term.empty() ? 0 : drawTerm(chunk, rule.term, rule.description, top, width);
}

// The test for `at >= 3` comes first and keeps the look back inside the hand. In 5 5 5 5 only
// index 3 qualifies.
bool endsKong(const Tiles& cards, std::size_t at) {
    return at >= 3 && cards[at] == cards[at - 1] && cards[at] == cards[at - 2] && cards[at] == cards[at - 3];
}

} // namespace

DrawingBase* createCards(DrawingBase& parent, const Tiles& cards, const TileStripLook& look) {
    if (cards.empty()) return nullptr;
    // A pass of its own, because one kong anywhere lowers the whole strip, and that must be known
    // before the first tile is placed.
    bool anyKong = false;
    for (std::size_t at = 0; at < cards.size(); ++at) anyKong = anyKong || endsKong(cards, at);
    const float top = anyKong ? look.kongRoom : 0;

    const SeatCardCoord coord = CardPanelCoord::of(SEAT_1);
    auto& strip = parent.add<Node>();
    float x = 0;
    float height = 0;
    for (std::size_t at = 0; at < cards.size(); ++at) {
        auto& tile = strip.add<Card>(cards[at], coord.extraCardBg, coord.extraCardImage);
        const Size size = tile.getSize();
        // The distance between neighbours is taken from the size read before scaling: a tile 60
        // wide gives 0.9 * 60 - 5 = 49 with the default look.
        const float step = look.tileScale * size.width - look.overlap;
        tile.setBgAlign(kAlignTopLeft);
        tile.setScale(look.tileScale);
        tile.scaleCardTo(look.faceScale, look.faceScale);
        if (Image* face = tile.getCardImage()) face->setPos(face->getPos().x, face->getPos().y - look.faceLift);
        if (endsKong(cards, at)) {
            // `x` already stands past the third tile. With a step of 49 the three lie at 0, 49 and
            // 98 and `x` is 147, so the fourth goes to 147 - 98 = 49. By default its top is 10 -
            // 22 = -12, above the strip's own edge. `x` stays as it is, so the next tile follows
            // the third without a hole.
            tile.setPos(x - 2 * step, top - look.kongLift);
            height = std::max(height, size.height + top);
        } else {
            tile.setPos(x, top);
            x += step;
            height = std::max(height, size.height);
        }
    }
    strip.setSize(0, height);
    return &strip;
}

void HelpPopu::fill(const LobbyPopupData& data) {
    coverLobby(*this);
    ScrollBar::setDefaultImage("rank/scroller.png");

    for (std::size_t index = 0; index < kTabs.size(); ++index) {
        auto& button = find<Button>(kTabs[index].button);
        button.enableAnim(false);
        // `index` is captured by value, since the loop variable is gone when the tap comes.
        button.setOnClick([this, index] { changeTab(static_cast<int>(index) + 1); });
    }
    find<Button>("btn_back").enableAnim(false);
    find<DrawingBase>("view_feed_back").add<FeedbackView>(FeedbackHost::HelpTab);

    buildMenu();
    // The list is always one of patterns: every rule set's rules lie at the head of its fan table.
    find<Button>("view_help/btn_rule").setVisible(false);
    find<Button>("view_help/btn_fan").setVisible(false);
    buildLists();
    swingDecoration();

    // The menu and the lists must exist by now. The rule set is chosen although the page opens on
    // the feedback tab, so the help tab already has its list when the player turns to it.
    onClickHelp(data.gameType.value_or(kFirstGameType));
    changeTab(kFeedbackTab);
}

void HelpPopu::buildMenu() {
    auto& menu = find<ScrollView>("view_help/sv_help_menu");
    menu.setScrollAlways(true);
    m_menuTypes = MyLevelConfigData->getSupportGameTypeTb();
    for (std::size_t position = 0; position < m_menuTypes.size(); ++position) {
        const GameType type = m_menuTypes[position];
        auto& button = menu.add<Button>("help/btn_normal.png");
        button.enableAnim(false);
        button.setPos((menu.getSize().width - button.getSize().width) / 2, kMenuStep * static_cast<float>(position));
        // Each handler holds its own copy of the type.
        button.setOnClick([this, type] { onClickHelp(type); });
        auto& title = button.add<Image>(menuLabel(type, false));
        title.setAlign(kAlignCenter);
        title.setPos(0, -2);
        m_menu.push_back({type, button, title});
    }
    // The buttons are placed after they join the menu, which then learns how far they reach.
    menu.fitContent();
}

void HelpPopu::buildLists() {
    const Size panel = find<DrawingBase>("view_help/content_bg").getSize();
    const float menuWidth = find<DrawingBase>("view_help/sv_help_menu").getSize().width;
    // For a panel of 900 by 600 and a menu 220 wide, the lists become 630 by 560.
    const float width = panel.width - menuWidth - kListInsetX;
    const float height = panel.height - kListInsetY;
    find<DrawingBase>("view_help/view_scrollview").setSize(panel.width - menuWidth, panel.height);
    auto& content = find<DrawingBase>("view_help/view_scrollview/view_content");
    content.setSize(width, height);
    // The lists follow this set, while the menu follows the level configuration. A type found only
    // in the menu gets a button but no list, and selecting it shows none.
    for (const GameType type : *GameSupportStateMap) {
        Lists& lists = m_lists[type];
        for (const ListKind kind : {ListKind::Rules, ListKind::Fans}) {
            auto& list = content.add<ScrollViewEx>(0, 0, width, height);
            // The lists start hidden and empty; `onClickTab` fills and shows them.
            list.setVisible(false);
            list.setScrollBarWidth(kScrollBar);
            // Passing false for `reset` keeps the player's place while the next chunk is added
            // below.
            list.setOnReachBottom([this, type, kind] { onClickTab(type, kind, false); });
            (kind == ListKind::Rules ? lists.rules : lists.fans) = list;
        }
    }
}

void HelpPopu::swingDecoration() {
    swingPageLantern(*this);
}

// Sets both tabs on every call, so the former one needs no undoing. The chosen button can't be
// picked again. An index that matches no tab, such as 0, hides both views and leaves both buttons
// pickable.
void HelpPopu::changeTab(int index) {
    for (std::size_t each = 0; each < kTabs.size(); ++each) {
        const Tab& tab = kTabs[each];
        const bool chosen = static_cast<int>(each) + 1 == index;
        auto& button = find<Button>(tab.button);
        button.setFile(std::string(chosen ? tab.selected : tab.normal));
        button.setPickable(!chosen);
        find<Text>(tab.title).setTextColor(chosen ? kSelectedTitle : kWhite);
        find<DrawingBase>(tab.view).setVisible(chosen);
    }
    m_tab = index;
}

// A type that isn't in the menu leaves every button unmarked, but it is still remembered and its
// list is still asked for.
void HelpPopu::onClickHelp(GameType type) {
    for (const MenuButton& entry : m_menu) {
        const bool chosen = entry.type == type;
        if (entry.button) entry.button->setFile(chosen ? "help/btn_selected.png" : "help/btn_normal.png");
        if (entry.title) entry.title->setFile(menuLabel(entry.type, chosen));
        if (chosen && entry.button) find<ScrollView>("view_help/sv_help_menu").scrollIntoView(*entry.button);
    }
    m_selected = type;
    onClickTab(type, ListKind::Fans, true);
}

void HelpPopu::onClickTab(GameType type, ListKind kind, bool reset) {
    ScrollViewEx* list = listOf(type, kind);
    if (list) {
        if (kind == ListKind::Fans) {
            loadFan(type, *list);
        } else {
            loadRule(type, *list);
        }
    }
    // Hiding them all first means the former selection need not be known. It also happens when the
    // type has no list, so another rule set's rows don't stay under the new choice.
    for (auto& [each, lists] : m_lists) {
        if (lists.rules) lists.rules->setVisible(false);
        if (lists.fans) lists.fans->setVisible(false);
    }
    if (!list) return;
    list->setVisible(true);
    const std::array<std::pair<std::string_view, ListKind>, 2> buttons{
        {{"view_help/btn_rule", ListKind::Rules}, {"view_help/btn_fan", ListKind::Fans}}};
    // `fill` hides these two buttons, but their look still follows the kind shown.
    for (const auto& [path, shown] : buttons) {
        auto& button = find<Button>(path);
        button.setFile(shown == kind ? "help/selected.png" : "help/unselected.png");
        button.find<Text>("text_title").setTextColor(shown == kind ? kYellow : kWhite);
    }
    if (reset) list->gotoTop();
}

ScrollViewEx* HelpPopu::listOf(GameType type, ListKind kind) const {
    const auto lists = m_lists.find(type);
    if (lists == m_lists.end()) return nullptr;
    return (kind == ListKind::Rules ? lists->second.rules : lists->second.fans).get();
}

const help::FanData* HelpPopu::fanData(GameType type) const {
    const auto data = m_fanData.find(type);
    return data == m_fanData.end() ? nullptr : data->second.get();
}

DrawingBase* HelpPopu::loadFan(GameType type, ScrollViewEx& list) {
    help::FanData* data = loadFanData(type);
    // `loadChunk` advances `load` inside the record it is given, so it must get the stored one; a
    // copy would draw the first chunk again.
    return data ? loadChunk(list, *data, list.getSize(), drawFanRow) : nullptr;
}

DrawingBase* HelpPopu::loadRule(GameType type, ScrollViewEx& list) {
    help::RuleData* data = loadRuleData(type);
    return data ? loadChunk(list, *data, list.getSize(), drawRuleRow) : nullptr;
}

help::FanData* HelpPopu::loadFanData(GameType type) {
    // The lookup makes an empty slot. If the tables are missing it stays null, and the next call
    // tries again.
    auto& data = m_fanData[type];
    if (!data) {
        const help::HelpTables* tables = MyHelpTexts->tables(type);
        if (!tables) return nullptr;
        data = help::buildFanData(*tables);
    }
    return data.get();
}

help::RuleData* HelpPopu::loadRuleData(GameType type) {
    // Rules have records of their own, and with them their own count of drawn rows, so their list
    // grows independently of the patterns.
    auto& data = m_ruleData[type];
    if (!data) {
        const help::HelpTables* tables = MyHelpTexts->tables(type);
        if (!tables) return nullptr;
        data = help::buildRuleData(*tables);
    }
    return data.get();
}

} // namespace mj
