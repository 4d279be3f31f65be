/*
 * Works sliders, switches, check boxes and radio buttons by touch and by call, and checks which
 * changes they report. The sliders and switches that the fixture adds write their reports to
 * `progresses` and `states`, so the length of a list shows whether a change was reported at all;
 * the group tests keep lists of their own.
 */
#include "ui/ui_config.h"
#include "ui/ui_test.h"
#include "ui/widgets/group_node.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/switch.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

using testing::ElementsAre;

class Controls : public UiTest {
protected:
    Slider& addSlider() {
        // At a width of 400, 100 units along the track are a quarter of the progress. The numbers
        // in the slider tests rest on this.
        auto& slider = root().add<Slider>(400, 0);
        slider.pos(100, 100).named("slider");
        slider.setOnChange([this](float progress) { progresses.push_back(progress); });
        return slider;
    }

    Switch& addSwitch() {
        auto& toggle = root().add<Switch>(0, 0);
        toggle.pos(100, 300).named("switch");
        toggle.setOnChange([this](bool state) { states.push_back(state); });
        return toggle;
    }

    std::vector<float> progresses;
    std::vector<bool> states;
};

TEST_F(Controls, ANewSliderIsFullAndClampsWithoutReporting) {
    Slider& slider = addSlider();
    EXPECT_EQ(slider.getProgress(), 1);
    // At full progress the middle of the knob, not its edge, lies on the end of the track.
    EXPECT_EQ(slider.knob().getUnalignPos().x, 400 - slider.knob().getSize().width / 2);
    slider.setProgress(1.5F);
    EXPECT_EQ(slider.getProgress(), 1);
    slider.setProgress(-0.2F);
    EXPECT_EQ(slider.getProgress(), 0);
    EXPECT_TRUE(progresses.empty());
}

TEST_F(Controls, APressOnTheTrackJumpsThereAndReportsOnRelease) {
    Slider& slider = addSlider();
    // Disabling the slider does not keep a press on the track from moving it, as the checks below
    // show.
    slider.setEnable(false);
    const Vec2 quarter = slider.convertPointToSurface({100, slider.getSize().height / 2});
    finger(kFingerDown, quarter);
    EXPECT_FLOAT_EQ(slider.getProgress(), 0.25F);
    EXPECT_TRUE(progresses.empty());
    finger(kFingerUp, quarter);
    EXPECT_THAT(progresses, ElementsAre(0.25F));
    // The fill is cut to the progress by its clip: 0.25 of 400 is 100.
    EXPECT_FLOAT_EQ(slider.fill().look().clip->width, 100);
}

TEST_F(Controls, DraggingTheKnobPastTheEndReportsOnceUntilTheFingerComesBack) {
    Slider& slider = addSlider();
    slider.setProgress(0.5F);
    const Vec2 knob = centerOf(slider.knob());
    finger(kFingerDown, knob);
    EXPECT_EQ(slider.knob().getColor(), (Color{128, 128, 128}));
    finger(kFingerMove, knob + Vec2{100, 0});
    EXPECT_FLOAT_EQ(slider.getProgress(), 0.75F);
    // The knob starts at 200, so the first of these moves would take it to 500 of 400. It stops at
    // 1 and reports that once; the two moves farther out change nothing.
    for (const float beyond : {300, 350, 400}) finger(kFingerMove, knob + Vec2{beyond, 0});
    EXPECT_THAT(progresses, ElementsAre(0.75F, 1));
    // Back at 350 of 400, the progress is 0.875. The move reports it and so does the release,
    // which makes four reports with the two before.
    finger(kFingerMove, knob + Vec2{150, 0});
    finger(kFingerUp, knob + Vec2{150, 0});
    EXPECT_EQ(progresses.size(), 4);
    EXPECT_EQ(slider.knob().getColor(), kWhite);
}

TEST_F(Controls, ASwitchFillsItsBoxInItsOwnProportions) {
    auto& toggle = root().add<Switch>(100, 20, "jade.png");
    // The width of 100 is kept, and the height follows from the picture's proportions instead of
    // the 20 asked for. A later `setSize` does not change this.
    EXPECT_EQ(toggle.getSize(), (Size{100, 80}));
    toggle.setSize(10, 10);
    EXPECT_EQ(toggle.getSize(), (Size{100, 80}));
    EXPECT_TRUE(toggle.isChecked());
}

TEST_F(Controls, APressTogglesAtOnceOrSlidesAndSetCheckedNeverReports) {
    Switch& toggle = addSwitch();
    // Not reported, or `states` would hold more than the one false from the tap.
    toggle.setChecked(true);
    tap("switch");
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_THAT(states, ElementsAre(false));

    toggle.setNeedAnimation(true);
    tap("switch");
    // With the animation on, the tap merely starts the slide. The state changes, and is reported,
    // once the slide is over.
    EXPECT_FALSE(toggle.isChecked());
    advance(150ms);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_THAT(states, ElementsAre(false, true));

    tap("switch");
    ASSERT_TRUE(toggle.sliding());
    // Comes while the switch slides towards unchecked and calls that off: it stays checked,
    // nothing is reported, and its child 2 ends flush with the right edge.
    toggle.setChecked(true);
    advance(300ms);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(states.size(), 2);
    EXPECT_EQ(toggle.getChildren()[2]->getUnalignPos().x,
              toggle.getSize().width - toggle.getChildren()[2]->getSize().width);
}

TEST_F(Controls, AWaitingSwitchIgnoresEverythingUntilItIsRestored) {
    Switch& toggle = addSwitch();
    // Returning true makes the switch wait: it keeps its state, here the checked one it starts
    // with, until `restore` settles it.
    toggle.setPendingCallback([](bool) { return true; });
    tap("switch");
    EXPECT_TRUE(toggle.isPending());
    EXPECT_TRUE(toggle.isChecked());
    tap("switch");
    toggle.setChecked(false);
    EXPECT_TRUE(toggle.isChecked());
    // Settles on a state other than the one before the tap, so it is reported.
    toggle.restore(false);
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_THAT(states, ElementsAre(false));

    tap("switch");
    // The switch was unchecked before this tap, so restoring false changes nothing and adds no
    // report.
    toggle.restore(false);
    EXPECT_EQ(states.size(), 1);
}

TEST_F(Controls, TheMovingWaitStepsThroughItsFrames) {
    Switch& toggle = addSwitch();
    toggle.setNeedAnimation(true);
    toggle.setPendingCallback([](bool) { return true; });
    tap("switch");
    auto* frames = dynamic_cast<Images*>(toggle.getChildren()[3]);
    // Stops the test here if child 3 is of another type, before the pointer is used.
    ASSERT_NE(frames, nullptr);
    EXPECT_TRUE(frames->getVisible());
    std::vector<int> shown{frames->getImageIndex()};
    // There are eight frames of 60ms each, so the eighth tick is back at 0 and the ninth shows 1.
    // `advance` splits 60ms into 16, 16, 16 and 12, so the ticks do not drift.
    for (int tick = 0; tick < 9; ++tick) {
        advance(60ms);
        shown.push_back(frames->getImageIndex());
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 0, 1));
}

TEST_F(Controls, CheckBoxesReportTheirIndexAndAGroupListsTheChecked) {
    auto& group = root().add<CheckBoxGroup>();
    std::vector<std::pair<int, bool>> told;
    group.setOnChange([&](const CheckChange& change) { told.emplace_back(change.index, change.checked); });
    // Indexes in a group count from 1, so "box2" reports as 2.
    for (int box = 1; box <= 3; ++box) group.add<CheckBox>().pos(100.0F * box, 100).named("box" + std::to_string(box));
    tap("box2");
    tap("box3");
    // Unchecks box 2 again, which leaves 3 as the sole result, while the pairs still hold a value
    // for each of the three boxes.
    tap("box2");
    EXPECT_THAT(told, ElementsAre(std::pair{2, true}, std::pair{3, true}, std::pair{2, false}));
    EXPECT_THAT(group.getResult(), ElementsAre(3));
    EXPECT_THAT(group.getResultPairs(), ElementsAre(false, false, true));

    auto& alone = root().add<CheckBox>();
    alone.pos(500, 500).named("alone");
    bool aloneState = false;
    alone.setOnChange([&](bool checked) { aloneState = checked; });
    tap("alone");
    EXPECT_TRUE(aloneState);
}

TEST_F(Controls, ARadioGroupReportsTheNewAndTheFormerChoice) {
    auto& group = root().add<RadioButtonGroup>();
    std::vector<RadioChange> told;
    group.setOnChange([&](const RadioChange& change) { told.push_back(change); });
    for (int button = 1; button <= 3; ++button)
        group.add<RadioButton>().pos(100.0F * button, 100).named("radio" + std::to_string(button));
    tap("radio1");
    // Tapping the chosen button again is no change, so three taps make two reports. The first has
    // no former choice to name.
    tap("radio1");
    tap("radio3");
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0].index, 1);
    EXPECT_EQ(told[0].lastIndex, std::nullopt);
    EXPECT_EQ(told[1].index, 3);
    EXPECT_EQ(told[1].lastIndex, 1);

    auto& checked = root().add<RadioButton>();
    checked.setChecked(true);
    // A button that is already checked when it joins takes the choice over from 3 as the fourth
    // item, without a report.
    group.addChild(checked);
    EXPECT_EQ(group.getResult(), 4);
    EXPECT_EQ(group.isSelected(3), false);
    EXPECT_EQ(told.size(), 2);

    auto& lone = root().add<RadioButton>();
    lone.pos(600, 600).named("lone");
    // Without a group, a tap does not check a radio button.
    tap("lone");
    EXPECT_FALSE(lone.isChecked());
}

TEST_F(Controls, ItemsComeAndGoByIndexAndOnlyItemsAreTaken) {
    auto& group = root().add<CheckBoxGroup>();
    for (int box = 0; box < 3; ++box) group.add<CheckBox>();
    GroupItem* second = group.getItem(2);
    // Later items move up, so the next call with index 2 removes what was the third box. With
    // false the removed item is returned, with true null. Index 7 is past the end and removes
    // nothing.
    EXPECT_EQ(group.removeItemByIndex(2, false), second);
    EXPECT_EQ(group.removeItemByIndex(2, true), nullptr);
    EXPECT_EQ(group.removeItemByIndex(7), nullptr);
    EXPECT_EQ(group.itemCount(), 1);

    group.setEnable(false);
    // Disabling the group reaches the items it holds at that moment; one added afterwards stays
    // enabled.
    auto& late = group.add<CheckBox>();
    EXPECT_FALSE(group.getItem(1)->getEnable());
    EXPECT_TRUE(late.getEnable());
    // A child that is no group item is not counted, so the count stays at two.
    group.add<Image>("jade.png");
    EXPECT_EQ(group.itemCount(), 2);
}

} // namespace
} // namespace mj
