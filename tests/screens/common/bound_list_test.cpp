/*
 * Checks how a list view keeps step with the DataList bound to it by bindList. The tests change
 * records through the DataList, then read the rows the view holds: their titles, their tops and
 * how often the row builder ran. Ten records of 70 units make 700 units of content, and the
 * 210-unit view shows three of them at rest.
 */
#include "screens/common/bound_list.h"
#include "support/ui_scene_test.h"
#include "ui/layers/scene_loader.h"
#include "ui/widgets/text.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

struct Note {
    std::string title;
};
using NotePtr = std::shared_ptr<Note>;

class BoundList : public UiSceneTest {
protected:
    BoundList() {
        SceneLoader::addFolder(MJ_SUPPORT_LAYOUTS);
        for (int i = 0; i < 10; ++i) notes.add(std::make_shared<Note>(Note{"note " + std::to_string(i)}));
        // The builder counts its own runs, so `made` tells rows built again from rows left alone.
        rows = bindList(list, notes, "testListRow", [this](BaseLayer& row, const NotePtr& note) {
            row.find<Text>("title_text").setText(note->title);
            ++made;
        });
    }

    /// The titles of the rows held, in order.
    std::vector<std::string> shown() const {
        std::vector<std::string> titles;
        for (const DrawingBase* row : list.views()) titles.push_back(row->find<Text>("title_text").getText());
        return titles;
    }

    DataList<NotePtr> notes;
    // A member initializer, so the view exists before the constructor body binds the records to
    // it.
    ListView& list = root().add<ListView>(0, 0, 600, 210);
    Handle<Adapter> rows;
    int made = 0;
};

TEST_F(BoundList, RowsFollowTheRecordsFromTheSameFirstPosition) {
    EXPECT_THAT(shown(), ElementsAre("note 0", "note 1", "note 2"));
    list.setOnItemClick([this](const ItemClick& click) { notes.remove(static_cast<std::size_t>(click.index)); });
    tap(*list.views()[1]);
    EXPECT_THAT(shown(), ElementsAre("note 0", "note 2", "note 3"));

    made = 0;
    notes.update(0, [](NotePtr& note) { note = std::make_shared<Note>(Note{"read"}); });
    EXPECT_THAT(shown(), ElementsAre("read", "note 2", "note 3"));
    EXPECT_EQ(made, 1);
    // Nine records are left and the view holds positions 0 to 2, so a change at 8 builds no row.
    notes.update(8, [](NotePtr& note) { note->title = "out of sight"; });
    EXPECT_EQ(made, 1);
}

TEST_F(BoundList, ARefillStartsAtTheTopAndAChangeKeepsThePlace) {
    // 420 / 70 = 6 rows lie above the view. Removing record 0 keeps position 6 first, which then
    // holds note 7.
    list.getScroller()->setOffset(-420);
    EXPECT_EQ(shown().front(), "note 6");
    notes.remove(0);
    EXPECT_EQ(shown().front(), "note 7");
    notes.add(std::make_shared<Note>(Note{"new"}));
    EXPECT_EQ(list.getViewLength(), 700);

    notes.assign({std::make_shared<Note>(Note{"only"})});
    EXPECT_THAT(shown(), ElementsAre("only"));
    notes.clear();
    EXPECT_TRUE(shown().empty());
    notes.add(std::make_shared<Note>(Note{"first"}));
    EXPECT_THAT(shown(), ElementsAre("first"));
}

TEST_F(BoundList, ARowTakenOutLetsTheRowsBelowSlideUpIntoItsPlace) {
    static_cast<ModelRows<NotePtr>&>(*rows).slideOnRemoval();
    const auto tops = [this] {
        std::vector<float> ys;
        for (const DrawingBase* row : list.views()) ys.push_back(row->getPos().y);
        return ys;
    };
    notes.remove(1);
    EXPECT_THAT(shown(), ElementsAre("note 0", "note 2", "note 3"));
    EXPECT_THAT(tops(), ElementsAre(0, 140, 210)) << "the rows below start where they stood";
    std::vector<float> second;
    // Each 10 ms moves the rows 15 units, from 140 to 125, 110, 95 and 80; the fifth step stops at
    // 70 rather than 65. The length is read before each step because the fifth ends the slide and
    // shortens the content to 630.
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(list.getViewLength(), 700) << "the content keeps its length while they move";
        advance(10ms);
        second.push_back(tops()[1]);
    }
    EXPECT_THAT(second, ElementsAre(125, 110, 95, 80, 70));
    EXPECT_THAT(tops(), ElementsAre(0, 70, 140));
    EXPECT_EQ(list.getViewLength(), 630);

    // At the end nothing below can fill the place: the rows below stay and those above come down into it.
    list.getScroller()->setOffset(-420);
    EXPECT_THAT(shown(), ElementsAre("note 7", "note 8", "note 9"));
    notes.remove(6);
    EXPECT_THAT(shown(), ElementsAre("note 6", "note 8", "note 9"));
    // Eight records remain, 560 units, so the view can start no lower than 350. Note 6 therefore
    // enters one row above the top, at -70.
    EXPECT_THAT(tops(), ElementsAre(-70, 70, 140));
    std::vector<float> first;
    for (int step = 0; step < 5; ++step) {
        advance(10ms);
        first.push_back(tops()[0]);
    }
    EXPECT_THAT(first, ElementsAre(-55, -40, -25, -10, 0));
    EXPECT_THAT(tops(), ElementsAre(0, 70, 140));
    EXPECT_EQ(list.getViewLength(), 560);

    // The last row has nothing below it: the list is shorter at once; a refill ends a slide under way.
    notes.remove(notes.count() - 1);
    EXPECT_EQ(list.getViewLength(), 490);
    EXPECT_THAT(shown(), ElementsAre("note 5", "note 6", "note 8"));
    notes.remove(0);
    notes.assign({std::make_shared<Note>(Note{"only"})});
    EXPECT_THAT(tops(), ElementsAre(0));
    // Twice the 50 ms that a one-row slide takes, so a slide left running would have moved the
    // row.
    advance(100ms);
    EXPECT_THAT(tops(), ElementsAre(0));
}

TEST_F(BoundList, TheRowsEndWithTheirViewAndNeverReadTheListAfterwards) {
    const int before = made;
    list.destroy();
    EXPECT_FALSE(rows);
    notes.add(std::make_shared<Note>(Note{"late"}));
    EXPECT_EQ(made, before);
}

} // namespace
} // namespace mj
