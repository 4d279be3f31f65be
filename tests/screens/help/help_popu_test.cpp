/*
 * Drives the help page inside a running game and reads back what it builds. The fixture starts the
 * game, waits for the login and clears the lobby's popups. Tests then open the page, directly or
 * through its lobby button, and work it by taps, drags, wheel turns or calls to its click
 * handlers. A list grows by chunks, so tests that need a whole list repeat the pull or the choice
 * until the load count reaches the record count. Results come from the widget tree and from the
 * page's lists and fan data, and the menu tests run at two screen widths.
 */
#include "screens/help/help_popu.h"

#include "model/help/help_texts.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "screens/table/card.h"
#include "support/journey/game_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

namespace mj {
namespace {

using Kind = HelpPopu::ListKind;

// Brings every test to a lobby with no popup over it. A test picks its own moment to open the
// page, so settings such as the suggested rule set can be written first.
class HelpPage : public GameTest {
protected:
    // The screen is set before the game starts, so login, lobby and help page all run at that
    // size. The second after the login gives the lobby's popups time to come up before they are
    // closed.
    explicit HelpPage(PixelSize screen = {1280, 720}) {
        setScreen(screen);
        startGame();
        EXPECT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
        advance(1s);
        closeLobbyPopups();
    }

    // Hands the rule set over as the popup's data; with no type the page chooses for itself, which
    // the first test expects to be GBMJ. The cast is to a reference, so a window of another class
    // throws std::bad_cast instead of giving a null pointer.
    HelpPopu& open(std::optional<GameType> type = {}) {
        GameWindow* popup =
            WindowManager::getInstance().open<HelpPopu>(LobbyPopupData{type, std::nullopt}, WindowStyle::NORMAL);
        advance(300ms);
        return dynamic_cast<HelpPopu&>(*popup);
    }

    /// The chunks of a list, in order; a chunk holds the rows' texts and strips, and a strip its tiles.
    static std::vector<DrawingBase*> chunks(const ScrollViewEx& list) { return list.getChildren(); }

    static ScrollView& menu() { return find<ScrollView>("helpPopu/view_help/sv_help_menu"); }

    /// Pulls the list past its end until it has no more to build.
    void readToTheEnd(HelpPopu& popup, GameType type) {
        // Both names refer to the page's own objects, so load is read afresh before each pull. The
        // limit of 40 ends the loop when a list stops growing; callers must therefore check that
        // load reached the count.
        ScrollViewEx& list = *popup.listOf(type, Kind::Fans);
        const help::FanData& data = *popup.fanData(type);
        for (int pull = 0; pull < 40 && data.load < static_cast<int>(data.count()); ++pull) {
            // A pull of 2000 upwards is longer than the 720 high screen, so one drag can pass the
            // end of what is built so far. The second that follows lets the scroll settle and the
            // next chunk arrive.
            drag(list, {0, -2000});
            advance(1s);
        }
    }
};

// The page opens on feedback, yet the list behind the other tab has its first chunk already. That
// makes the later tap on the help tab a mere change of view.
TEST_F(HelpPage, OpensOnTheFeedbackTabWithTheFirstChunkOfGuobiaoReadyBehindIt) {
    HelpPopu& popup = open();
    EXPECT_TRUE(GameSetting::getInstance().isSecondScene.get());
    EXPECT_EQ(popup.currentTab(), HelpPopu::kFeedbackTab);
    EXPECT_TRUE(isShown("helpPopu/view_feed_back"));
    EXPECT_FALSE(isShown("helpPopu/view_help"));
    EXPECT_FALSE(find<Button>("helpPopu/view_title/btn_feed_back").getPickable()) << "the chosen tab takes no touch";
    EXPECT_TRUE(find<Button>("helpPopu/view_title/btn_help").getPickable());
    EXPECT_EQ(find<Text>("helpPopu/view_title/btn_feed_back/text_title_left").getTextColor(), HelpPopu::kSelectedTitle);

    EXPECT_EQ(popup.selectedType(), GameType::GBMJ);
    const help::FanData* guobiao = popup.fanData(GameType::GBMJ);
    ASSERT_NE(guobiao, nullptr);
    ScrollViewEx& list = *popup.listOf(GameType::GBMJ, Kind::Fans);
    ASSERT_EQ(chunks(list).size(), 1);
    // At least ten rows, and on past them until the chunk is taller than the list.
    EXPECT_GE(guobiao->load, kChunkRecords);
    EXPECT_LT(guobiao->load, static_cast<int>(guobiao->count()));
    EXPECT_GT(chunks(list).front()->getSize().height, list.getSize().height);
    // Only the rule set shown is read.
    EXPECT_TRUE(MyHelpTexts->isLoaded(GameType::GBMJ));
    EXPECT_FALSE(MyHelpTexts->isLoaded(GameType::SCXLMJ));
    // The list widget of a rule set not yet chosen exists, but it is empty: listOf gives a pointer
    // here, not null.
    EXPECT_EQ(popup.listOf(GameType::SCXLMJ, Kind::Fans)->getChildren().size(), 0);

    tap("helpPopu/view_title/btn_help");
    advance(100ms);
    EXPECT_EQ(popup.currentTab(), HelpPopu::kHelpTab);
    EXPECT_TRUE(isShown("helpPopu/view_help"));
    EXPECT_TRUE(find<Button>("helpPopu/view_title/btn_feed_back").getPickable());
    EXPECT_FALSE(isShown("helpPopu/view_help/btn_rule")) << "every rule set's rules lie in its pattern list";

    // The lantern swings under its neighbour.
    const DrawingBase& lantern = find("helpPopu/img_decorate_r2");
    EXPECT_LT(lantern.getLevel(), find("helpPopu/img_decorate_r").getLevel());
    // A swing is a rotation, so it shows in the x of a point 100 along y from the origin. The same
    // point is taken again 400 ms later and must have moved sideways.
    const float before = lantern.look().transform.apply({0, 100}).x;
    advance(400ms);
    EXPECT_NE(lantern.look().transform.apply({0, 100}).x, before);

    tap("helpPopu/btn_back");
    advance(500ms);
    // The flag that opening the page raised has to fall again on closing, because the lobby stays
    // hidden while it is set.
    EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
    EXPECT_EQ(WindowManager::getInstance().containsWindowByTag(WindowTag::HelpPopu), nullptr);
}

// The suggestion is written before the page opens. It moves CSMJ from the end of the menu to its
// start and leaves the other seven in their order.
TEST_F(HelpPage, TheMenuPutsTheSuggestedRuleSetFirstAndEachChoiceAddsAChunkWhileRowsRemain) {
    GameConfig::getInstance().suggestGameType = GameType::CSMJ;
    HelpPopu& popup = open(GameType::SCXLMJ);
    EXPECT_EQ(popup.menuTypes(), (std::vector{GameType::CSMJ, GameType::SCXZMJ, GameType::SCXLMJ, GameType::GBMJ,
                                              GameType::GDMJ, GameType::HBMJ, GameType::WHMJ, GameType::SHMJ}));
    const auto buttons = find<ScrollView>("helpPopu/view_help/sv_help_menu").getChildren();
    ASSERT_EQ(buttons.size(), 8);
    EXPECT_FLOAT_EQ(buttons[1]->getPos().y - buttons[0]->getPos().y, HelpPopu::kMenuStep);

    tap("helpPopu/view_title/btn_help");
    advance(100ms);
    EXPECT_EQ(popup.selectedType(), GameType::SCXLMJ);
    // Copied as a number, since the data behind the pointer changes with the tap. By the order
    // above, buttons[2] is SCXLMJ and buttons[3] is GBMJ.
    const int first = popup.fanData(GameType::SCXLMJ)->load;
    tap(*buttons[2]); // blood-flow again: the next chunk, and back to the top
    advance(100ms);
    EXPECT_GT(popup.fanData(GameType::SCXLMJ)->load, first);

    tap(*buttons[3]);
    advance(100ms);
    EXPECT_EQ(popup.selectedType(), GameType::GBMJ);
    // The list left behind is hidden, not removed, so it keeps its chunks and listOf still finds
    // it.
    EXPECT_FALSE(popup.listOf(GameType::SCXLMJ, Kind::Fans)->getVisible());
    EXPECT_TRUE(popup.listOf(GameType::GBMJ, Kind::Fans)->getVisible());
}

// Repeats the menu tests for each screen size given below. Googletest sets the parameter before it
// constructs the fixture, so GetParam can already be passed to the base constructor.
class HelpMenu : public HelpPage, public testing::WithParamInterface<PixelSize> {
protected:
    HelpMenu() : HelpPage(GetParam()) {}
};

TEST_P(HelpMenu, ScrollsByDragAndByWheelSoThatEveryRuleSetCanBeChosen) {
    HelpPopu& popup = open();
    tap("helpPopu/view_title/btn_help");
    advance(100ms);
    const std::vector<DrawingBase*> buttons = menu().getChildren();
    ASSERT_EQ(buttons.size(), 8);
    // Without this the test would prove nothing: a menu that fits its frame shows the last button
    // without any scrolling.
    ASSERT_FALSE(isWithinFrame(*buttons.back(), menu())) << "the menu is longer than its frame";

    drag(menu(), {0, -700});
    // The menu must come to rest before the tap, or the button could move from under it.
    advance(1s);
    ASSERT_TRUE(isWithinFrame(*buttons.back(), menu())) << "a drag brings the end of the menu up";
    EXPECT_FALSE(isWithinFrame(*buttons.front(), menu()));
    tap(*buttons.back());
    advance(100ms);
    // Buttons and menuTypes run in parallel, so the last button has to choose the last type and
    // the first button the first.
    EXPECT_EQ(popup.selectedType(), popup.menuTypes().back());
    EXPECT_TRUE(popup.listOf(popup.menuTypes().back(), Kind::Fans)->getVisible());

    // Positive wheel steps lead back to the start of the menu, negative ones towards its end.
    wheel(menu(), 10);
    advance(1s);
    ASSERT_TRUE(isWithinFrame(*buttons.front(), menu())) << "the wheel turned back brings the start down";
    tap(*buttons.front());
    advance(100ms);
    EXPECT_EQ(popup.selectedType(), popup.menuTypes().front());

    wheel(menu(), -10);
    advance(1s);
    // The place of SHMJ among the types is also its button's index. Were it absent, find would
    // give the end, index 8, and at would throw instead of reading past the eight buttons.
    const DrawingBase& shanghai = *buttons.at(
        static_cast<std::size_t>(std::ranges::find(popup.menuTypes(), GameType::SHMJ) - popup.menuTypes().begin()));
    ASSERT_TRUE(isWithinFrame(shanghai, menu())) << "the wheel scrolls the menu towards its end";
    tap(shanghai);
    advance(100ms);
    EXPECT_EQ(popup.selectedType(), GameType::SHMJ);
}

// No drag or wheel comes before the check, so the page itself has to scroll to the button of the
// rule set it was opened on.
TEST_P(HelpMenu, OpenedOnARuleSetFarDownTheMenuLightsItsButtonInView) {
    HelpPopu& popup = open(GameType::CSMJ);
    tap("helpPopu/view_title/btn_help");
    advance(100ms);
    // With no suggestion CSMJ stands last, the hardest place to bring into view. The next line
    // relies on this when it takes the last child as its button.
    ASSERT_EQ(popup.menuTypes().back(), GameType::CSMJ);
    const auto& changsha = dynamic_cast<const Button&>(*menu().getChildren().back());
    EXPECT_EQ(changsha.getFile(), "help/btn_selected.png");
    EXPECT_TRUE(isWithinFrame(changsha, menu())) << "the lit button is brought into view";
    EXPECT_TRUE(popup.listOf(GameType::CSMJ, Kind::Fans)->getVisible());
    // The menu still reaches back to its start.
    wheel(menu(), 10);
    advance(1s);
    EXPECT_TRUE(isWithinFrame(*menu().getChildren().front(), menu()));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, HelpMenu, testing::Values(PixelSize{1280, 720}, PixelSize{1560, 720}),
                         [](const testing::TestParamInfo<PixelSize>& info) {
                             // Googletest accepts only letters, digits and underscores here, so
                             // 1560 by 720 becomes W1560x720.
                             return fmt::format("W{}x{}", info.param.width, info.param.height);
                         });

// Takes the player's own way in, the lobby's button, and reads two lists to their ends by
// dragging.
TEST_F(HelpPage, FromTheLobbyGuobiaoAndBloodFlowReadToTheirEndsWithTheirHandsInTiles) {
    tap("LobbyLayout/view_ui/view_top/btn_help");
    advance(300ms);
    auto* opened = dynamic_cast<HelpPopu*>(WindowManager::getInstance().containsWindowByTag(WindowTag::HelpPopu));
    ASSERT_NE(opened, nullptr);
    HelpPopu& popup = *opened;
    EXPECT_FALSE(isShown("LobbyLayout")) << "the lobby hides behind a page of its own";
    tap("helpPopu/view_title/btn_help");
    advance(100ms);
    const auto buttons = find<ScrollView>("helpPopu/view_help/sv_help_menu").getChildren();
    for (const GameType type : {GameType::SCXLMJ, GameType::GBMJ}) {
        const auto place = std::ranges::find(popup.menuTypes(), type) - popup.menuTypes().begin();
        // The button may lie outside the menu's frame, where a tap would miss it, so the menu is
        // scrolled to it first.
        find<ScrollView>("helpPopu/view_help/sv_help_menu").gotoChild(*buttons.at(static_cast<std::size_t>(place)));
        advance(500ms);
        tap(*buttons.at(static_cast<std::size_t>(place)));
        advance(100ms);
        ASSERT_EQ(popup.selectedType(), type);
        readToTheEnd(popup, type);
        const help::FanData& data = *popup.fanData(type);
        // The tile count below covers all records, so it only makes sense once every one of them
        // is built.
        ASSERT_EQ(data.load, static_cast<int>(data.count()));
        ScrollViewEx& list = *popup.listOf(type, Kind::Fans);
        EXPECT_GT(chunks(list).size(), 1) << "built a chunk at a time";
        int tiles = 0;
        int withCards = 0;
        for (std::size_t at = 0; at < data.count(); ++at) withCards += data.get(at)->cards.empty() ? 0 : 1;
        for (const DrawingBase* chunk : chunks(list))
            for (const DrawingBase* row : chunk->getChildren())
                for (const DrawingBase* tile : row->getChildren()) tiles += dynamic_cast<const Card*>(tile) ? 1 : 0;
        // Each record with an example must bring at least 14 tiles: three such records need 42.
        // Tiles are counted as Card children of the rows, which passes over the texts.
        EXPECT_GE(tiles, 14 * withCards);
        // Nothing is added past the end.
        const std::size_t built = chunks(list).size();
        // Choosing a list again is what adds a chunk elsewhere; with load equal to the count it
        // must add none.
        popup.onClickTab(type, Kind::Fans, false);
        EXPECT_EQ(chunks(list).size(), built);
    }
}

// Calls the page's handlers instead of tapping, which walks through all rule sets without
// scrolling the menu. The fixture's default of 1280 by 720 is the narrower of the sizes used here.
TEST_F(HelpPage, EveryExampleHandLiesWithinItsListOnTheSmallestScreen) {
    HelpPopu& popup = open();
    for (const GameType type : kGameTypes) {
        popup.onClickHelp(type);
        const help::FanData& data = *popup.fanData(type);
        for (int pull = 0; pull < 40 && data.load < static_cast<int>(data.count()); ++pull)
            popup.onClickTab(type, Kind::Fans, false);
        ScrollViewEx& list = *popup.listOf(type, Kind::Fans);
        const float width = list.getSize().width;
        for (const DrawingBase* chunk : chunks(list))
            for (const DrawingBase* row : chunk->getChildren())
                for (const DrawingBase* part : row->getChildren()) {
                    const auto* tile = dynamic_cast<const Card*>(part);
                    if (!tile) continue;
                    // A tile's place is relative to its row, so the row's x is added. Only 0.9 of
                    // the tile's width counts: a row at 20 with a tile 50 wide at 600 ends at 665,
                    // and up to a tenth of a tile may pass the edge.
                    const float right = row->getPos().x + tile->getPos().x + 0.9F * tile->getSize().width;
                    EXPECT_LE(right, width) << static_cast<int>(type) << " row " << row->getPos().y;
                }
    }
}

TEST_F(HelpPage, RowsShowTheirHeadingTermAndDescriptionAsTheirKindAsks) {
    HelpPopu& popup = open(GameType::SCXLMJ);
    // A fixed ten repeats are enough for the rows looked up below; repeats past the end of the
    // list do no harm.
    for (int pull = 0; pull < 10; ++pull) popup.onClickTab(GameType::SCXLMJ, Kind::Fans, false);
    std::vector<const Text*> texts;
    for (const DrawingBase* chunk : chunks(*popup.listOf(GameType::SCXLMJ, Kind::Fans)))
        for (const DrawingBase* part : chunk->getChildren())
            if (const auto* text = dynamic_cast<const Text*>(part)) texts.push_back(text);
    // Gives the first text that matches exactly and the text built after it. If there is no match
    // or no successor both are null, so testing the first of the pair covers the second. Tile
    // strips were left out of texts and do not come between.
    const auto after = [&](std::string_view shown) -> std::pair<const Text*, const Text*> {
        const auto at = std::ranges::find_if(texts, [&](const Text* text) { return text->getText() == shown; });
        if (at == texts.end() || at + 1 == texts.end()) return {nullptr, nullptr};
        return {*at, *(at + 1)};
    };
    const auto [title, firstTerm] = after("基本规则");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getTextColor(), HelpPopu::kYellow);
    // Rows are stacked by measured height plus a gap of 20: a title at 0 that is 30 high puts the
    // first term at 50.
    EXPECT_EQ(firstTerm->getPos().y, title->getPos().y + title->getSize().height + 20);
    // A heading is white; a term's description stands beside it, in yellow.
    const auto [heading, term] = after("1番");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->getTextColor(), kWhite);
    EXPECT_EQ(term->getText(), "平胡：");
    const auto [pattern, description] = after("平胡：");
    EXPECT_EQ(description->getPos().x, pattern->getSize().width);
    EXPECT_EQ(description->getTextColor(), HelpPopu::kYellow);
    // A sub-heading has an empty description; a paragraph of notes starts almost at the left edge.
    EXPECT_EQ(after("计分方式").second->getText(), " ");
    const auto notes =
        std::ranges::find_if(texts, [](const Text* text) { return text->getText().starts_with("\n根"); });
    // Checked before use, because the next lines dereference the iterator and step back from it to
    // the sub-heading's blank description.
    ASSERT_NE(notes, texts.end());
    EXPECT_EQ((*(notes - 1))->getText(), " ");
    EXPECT_LT((*notes)->getPos().x, 15);
}

// The value 3 is cast to a rule set for which the page has no list. listOf then gives null, every
// real list stays hidden, and a later choice of a real rule set still works.
TEST_F(HelpPage, ARuleSetWithoutAListShowsNoneAndFailsNothing) {
    HelpPopu& popup = open(static_cast<GameType>(3));
    EXPECT_EQ(popup.listOf(static_cast<GameType>(3), Kind::Fans), nullptr);
    popup.changeTab(HelpPopu::kHelpTab);
    advance(100ms);
    for (const GameType type : kGameTypes) EXPECT_FALSE(popup.listOf(type, Kind::Fans)->getVisible());
    popup.onClickHelp(GameType::HBMJ);
    EXPECT_TRUE(popup.listOf(GameType::HBMJ, Kind::Fans)->getVisible());
}

// Compares two strips of 14 tiles, one plain and one whose first four tiles are alike. The holder
// node gives the strips a parent within the open page.
TEST_F(HelpPage, AnExampleWithAKongStandsLowerWithItsFourthTileOnTheSecond) {
    auto& holder = WindowManager::getInstance().open<HelpPopu>(LobbyPopupData{}, WindowStyle::NORMAL)->add<Node>();
    DrawingBase& plain = *createCards(holder, parseTiles("123m 456p 789s 234s 55m"));
    std::vector<Card*> tiles;
    for (DrawingBase* child : plain.getChildren()) tiles.push_back(dynamic_cast<Card*>(child));
    ASSERT_EQ(tiles.size(), 14);
    EXPECT_EQ(tiles[0]->getPos().y, 0);
    // The distance between neighbours in a plain line, used below to show that the kong closes up.
    const float step = tiles[1]->getPos().x - tiles[0]->getPos().x;
    EXPECT_GT(step, 0);

    DrawingBase& kong = *createCards(holder, parseTiles("11113355m 228899p"));
    tiles.clear();
    for (DrawingBase* child : kong.getChildren()) tiles.push_back(dynamic_cast<Card*>(child));
    ASSERT_EQ(tiles.size(), 14);
    EXPECT_EQ(tiles[0]->getPos().y, 10);
    // The fourth tile takes the x of the second and stands 22 above the line, at 10 - 22 = -12.
    // The fifth then follows the third by one step, so 14 tiles fill 13 places.
    EXPECT_EQ(tiles[3]->getPos(), (Vec2{tiles[1]->getPos().x, 10 - 22}));
    EXPECT_EQ(tiles[4]->getPos().x, tiles[2]->getPos().x + step) << "the fourth takes no place in the line";
    EXPECT_EQ(kong.getSize().width, 0);
    EXPECT_EQ(createCards(holder, {}), nullptr);
}

} // namespace
} // namespace mj
