/*
 * Builds the pattern help from the rule set's index table: filling the popup makes one button and
 * one hidden list for each group, then opens the first tab. Opening a tab, tapping its button
 * again and scrolling to its end take the same path, which appends the next chunk of rows to that
 * tab's list through `loadChunk` and `drawRow`. Tabs count from 1, while the vector that holds
 * them counts from 0.
 */
#include "screens/help/fan_help_popu.h"

#include "model/settings/game_config.h"
#include "screens/help/help_rows.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

constexpr int kTextSize = 26;
constexpr int kTabTextSize = 32;
constexpr float kScrollBar = 8;
constexpr float kInset = 10;
constexpr float kRowGap = 20;
/// A separator lies this far above the next row and reaches this far out on either side of the row.
constexpr float kSeparatorLift = 25;
constexpr float kSeparatorReach = 50;
constexpr TileStripLook kTiles{
    .tileScale = 0.75F, .faceScale = 0.6F, .faceLift = 11.25F, .overlap = 4.5F, .kongRoom = 10, .kongLift = 18};
constexpr std::string_view kFolder = "popu/room/fanHelp/";

std::string picture(std::string_view name) {
    return std::string(kFolder) + std::string(name);
}

/// One pattern: its term and description, then its example hand. Gives the row's height.
float drawRow(DrawingBase& chunk, const help::Fan& fan, float top, float width, bool last) {
    auto& row = chunk.add<Node>();
    row.setPos(kInset, top);
    float y = 0;
    // A pattern without a term loses its description too, and its row starts with the hand at 0.
    if (!fan.term.empty()) {
        auto& term = row.add<Text>(
            TextParams{.text = fan.term, .size = kTextSize, .width = width, .color = FanHelpPopu::kTermColour});
        term.setPos(kInset, y);
        y += term.getSize().height + kInset;
        auto& description = row.add<Text>(TextParams{.text = fan.description,
                                                     .size = kTextSize,
                                                     .width = width - 2 * kInset,
                                                     .color = FanHelpPopu::kDescriptionColour,
                                                     .wrap = true});
        description.setPos(kInset, y);
        y += description.getSize().height + kInset;
    }
    // No hand comes back as null, and the row then ends after the text.
    if (DrawingBase* hand = createCards(row, fan.cards, kTiles)) {
        hand->setPos(kInset, y);
        y += hand->getSize().height;
    }
    y += kRowGap;
    row.setSize(width, y);
    if (!last) {
        // The line is a child of the chunk, not of the row, so its height counts from `top`. With
        // a width of 600 it is 700 wide and starts at -50.
        auto& line = chunk.add<Image>("common/hline.png");
        line.setSize(width + 2 * kSeparatorReach, line.getSize().height);
        line.setPos(-kSeparatorReach, top + y - kSeparatorLift);
    }
    return y;
}

} // namespace

void FanHelpPopu::fill(const LobbyPopupData& data) {
    m_type = data.gameType.value_or(GameConfig::getInstance().getLastType());
    const help::HelpTables* tables = MyHelpTexts->tables(m_type);

    auto& left = find("img_bg/left_view");
    auto& column = left.add<ScrollView>(0, 0, left.getSize().width, left.getSize().height);
    column.setScrollBarWidth(kScrollBar);
    auto& right = find("img_bg/right_view");
    // Wider than the view by `kInset`, which `loadFan` takes off again: the rows are drawn at the
    // view's own width.
    const Size listSize{right.getSize().width + kInset, right.getSize().height};

    // Without tables there are no groups, so the loop never reaches `*tables`, no tab is opened
    // and `m_index` stays 0.
    const std::vector<help::FanGroup> groups = tables ? tables->index : std::vector<help::FanGroup>{};
    for (std::size_t position = 0; position < groups.size(); ++position) {
        const int index = static_cast<int>(position) + 1;
        Tab tab;
        tab.data = help::buildFanGroup(*tables, groups[position]);

        auto& button = column.add<Button>(picture("unselected.png"));
        button.setPos((left.getSize().width - button.getSize().width) / 2,
                      kTabLine * static_cast<float>(position) + kInset);
        // The handler keeps the number of the tab, not a reference to it, because `m_tabs` may
        // move its elements as it grows.
        button.setOnClick([this, index] { onClickTab(index, false); });
        auto& label = button.add<Text>(
            TextParams{.text = groups[position].btn, .size = kTabTextSize, .align = kAlignCenter, .color = kWhite});
        label.setName("text_title");
        label.setAlign(kAlignCenter);
        label.setPos(-5, 0);
        tab.button = button;

        auto& list = right.add<ScrollViewEx>(0, 0, listSize.width, listSize.height);
        list.setScrollBarWidth(kScrollBar);
        list.setVisible(false);
        // Reads `m_index` at the time of the call, so it is the tab then in front that grows.
        list.setOnReachBottom([this] { onClickTab(m_index, false); });
        tab.list = list;
        m_tabs.push_back(std::move(tab));
    }
    column.setNodeSize({left.getSize().width, kTabLine * static_cast<float>(groups.size())});
    if (!m_tabs.empty()) onClickTab(1, true);
}

// A number outside 1 to `tabCount()` changes nothing. Otherwise the chunk is added first, then the
// lists and button pictures are set for all tabs, so that exactly one is shown as chosen.
void FanHelpPopu::onClickTab(int index, bool reset) {
    if (index < 1 || index > tabCount()) return;
    Tab& chosen = m_tabs[static_cast<std::size_t>(index - 1)];
    loadFan(chosen);
    for (std::size_t position = 0; position < m_tabs.size(); ++position) {
        const bool shown = static_cast<int>(position) + 1 == index;
        Tab& tab = m_tabs[position];
        if (tab.list) tab.list->setVisible(shown);
        if (tab.button) tab.button->setFile(picture(shown ? "selected.png" : "unselected.png"));
    }
    m_index = index;
    // Only the first opening asks for the top; a tap or a scroll to the end leaves the list where
    // the player had it.
    if (reset && chosen.list) chosen.list->gotoTop();
}

// Null when the list is gone or the tab has no data; otherwise what `loadChunk` gives.
DrawingBase* FanHelpPopu::loadFan(Tab& tab) {
    if (!tab.list || !tab.data) return nullptr;
    const Size size = tab.list->getSize();
    return loadChunk(*tab.list, *tab.data, {size.width - kInset, size.height}, drawRow);
}

ScrollViewEx* FanHelpPopu::listOf(int index) const {
    if (index < 1 || index > tabCount()) return nullptr;
    return m_tabs[static_cast<std::size_t>(index - 1)].list.get();
}

const help::FanData* FanHelpPopu::dataOf(int index) const {
    if (index < 1 || index > tabCount()) return nullptr;
    return m_tabs[static_cast<std::size_t>(index - 1)].data.get();
}

Button* FanHelpPopu::buttonOf(int index) const {
    if (index < 1 || index > tabCount()) return nullptr;
    return m_tabs[static_cast<std::size_t>(index - 1)].button.get();
}

} // namespace mj
