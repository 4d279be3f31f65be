/*
 * Builds the level page of one rule set: a scrolling row with a card for each level, and a quick
 * start button. initView loads the layout, sorts the levels and lets addCard fill each card and
 * record it in m_cards. freshSuggestKuang then walks m_cards to mark the level that suits the
 * player's coins, and runs again whenever the coins change.
 */
#include "screens/lobby/lobby_mid_view.h"

#include "app/app.h"
#include "model/game_types.h"
#include "model/player/user_data.h"
#include "ui/layers/scene_loader.h"
#include "ui/tool_kit.h"
#include "ui/widgets/image.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace mj {
namespace {

/// The levels that let a player in with any amount.
constexpr Coins kNoTop = 2'100'000'000;

} // namespace

LobbyMidView::LobbyMidView(GameType type) : m_type(type) {}

std::string LobbyMidView::cardBackground(std::size_t index) {
    // The four backgrounds repeat along the row: index 0 takes entrance_1, index 3 entrance_4 and
    // index 4 entrance_1 again.
    return fmt::format("lobby/entrance_{}.png", index % 4 + 1);
}

std::string LobbyMidView::levelTitle(int level) {
    // Only the last digit of the level counts, and at most 5: level 23 gives level_3 and level 28
    // gives level_5.
    return fmt::format("lobby/level_{}.png", std::min(level % 10, 5));
}

std::string LobbyMidView::entryRange(const LevelConfig& level) {
    if (level.uppermost >= kNoTop) return ToolKit::formatMoney2(level.require) + "金币以上";
    return ToolKit::formatMoney2(level.require) + "-" + ToolKit::formatMoney2(level.uppermost) + "金币";
}

void LobbyMidView::initView() {
    DrawingBase& layout = SceneLoader::load(*this, "lobbyEntranceLayout");
    layout.setAlign(kAlignCenter);
    setSize(layout.getSize());
    if (const std::string_view tag = GameTagImageTb(m_type); !tag.empty())
        layout.find<Image>("gametype_icon").setFile(fmt::format("lobby/gametags/{}.png", tag));
    auto& list = layout.find<ScrollView>("entrance_view");
    list.setDirection(kHorizontal);
    layout.find<Button>("quick_start_btn").setOnClick([this] { app->rooms.requestEnterRoom(m_type, true); });

    std::vector<LevelConfig> levels = MyLevelConfigData->getRoomConfigByGameType(m_type);
    // Levels with equal numbers keep their configured order. The sorted position also decides a
    // card's name and background.
    std::ranges::stable_sort(levels, {}, &LevelConfig::level);
    float x = kCardGap;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        addCard(list, levels[i], i, x);
        // x is the left edge of the next card, so after the loop it is the full width with a gap
        // at both ends. With a gap of 10 and buttons 200 wide, three cards stand at 10, 220 and
        // 430, and the row is 640 wide.
        x += m_cards.back().button->getSize().width + kCardGap;
    }
    if (!levels.empty()) list.setNodeSize({x, list.getSize().height});

    MyUserData->money.bind(*this, [this](Coins) { freshSuggestKuang(m_type); });
    // The frame has to be in place before the loop below, which finds the suggested card by the
    // frame's name.
    freshSuggestKuang(m_type);
    // The page opens with the card that suits the player's coins in sight; later changes leave the row where it is.
    for (const Card& card : m_cards)
        if (card.button && card.button->getChildByName(kSuggestName) && card.button->getParent())
            list.scrollIntoView(*card.button->getParent());
    m_announcePos = layout.find("announce_view").getAbsolutePos();
}

void LobbyMidView::addCard(DrawingBase& list, const LevelConfig& level, std::size_t index, float x) {
    DrawingBase& card = SceneLoader::load(list, "lobbyEntranceItem");
    card.setName(fmt::format("card_{}", index + 1));
    // The cards stand on the bottom of the row, so that the room above them holds the flag of the frame that
    // marks the suggested level, which stands out of the card.
    card.setPos(x, list.getSize().height - card.getSize().height);
    auto& button = card.find<Button>("entrance_btn");
    button.setFile(cardBackground(index));
    // The type and number are copied into the handler, because `level` refers to a list that ends
    // with initView while the button lives on.
    button.setOnClick(
        [type = level.gameType, number = level.level] { app->rooms.requestLoginRoomByLevel(type, number); });
    card.find("title_view").add<Image>(levelTitle(level.level)).setAlign(kAlignCenter);
    writeStake(card, level.di);
    card.find<Text>("info_text1").setText(textOrSpace(level.name));
    card.find<Text>("info_text2").setText(entryRange(level));
    m_cards.push_back({level, button});
}

void LobbyMidView::writeStake(DrawingBase& card, Coins di) {
    auto& digits = card.find("di_num_view");
    float x = 0;
    // With pictures 30 wide, "10" puts the 1 at -4 and moves x to 15, then puts the 0 at 15 and
    // moves x to 38.
    for (const char digit : std::to_string(di)) {
        auto& image = digits.add<Image>(fmt::format("lobby/dinums/{}.png", digit));
        image.setAlign(kAlignLeft);
        // The digit pictures carry room at their sides, which the row takes back: a narrow 1 more than the others.
        if (digit == '1') {
            image.setPos(x - 4, 0);
            x += image.getSize().width - 15;
        } else {
            image.setPos(x, 0);
            x += image.getSize().width - 7;
        }
    }
    auto& area = card.find("di_view");
    // Uses the end of the digit row, so the area is as wide as the icon and the number together,
    // however long the stake is.
    area.setWidth(card.find("di_icon").getSize().width + x);
}

// The frame itself is the record of which card is marked, so a change of coins that leaves the
// suggestion alone touches nothing. When no level is suggested, the frame is removed and none is
// added.
void LobbyMidView::freshSuggestKuang(GameType type) {
    const auto suggested = MyLevelConfigData->getSuggestLevelConfigVarMoney(MyUserData->money.get(), type);
    for (const Card& card : m_cards) {
        // The card's record can outlast its button, so the handle is checked before use.
        if (!card.button) continue;
        DrawingBase* frame = card.button->getChildByName(kSuggestName);
        const bool chosen = suggested && suggested->level == card.level.level;
        if (chosen && !frame) {
            card.button->add<Image>("lobby/entrance_select.png").align(kAlignCenter).named(kSuggestName);
        } else if (!chosen && frame) {
            frame->destroy();
        }
    }
}

} // namespace mj
