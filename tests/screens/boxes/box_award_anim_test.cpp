#include "anim/anim_manager.h"
#include "anim/vector/swf_player.h"
#include "engine/pictures.h"
#include "model/welfare/box_info_data.h"
#include "screens/boxes/box_award_anim.h"
#include "support/ui_scene_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/text.h"

namespace mj {
namespace {

class BoxReveal : public UiSceneTest {
protected:
    BoxReveal() { createAnimServices(globals); }

    static std::shared_ptr<BoxInfo> nextBox(BoxRight right, Coins fee, int type = 1) {
        auto box = std::make_shared<BoxInfo>();
        box->id = type;
        box->type = type;
        box->fee = fee;
        box->giftRight.set(right);
        return box;
    }

    /// The pictures that a node's subtree shows, in order.
    static std::vector<std::string> pictures(const DrawingBase& node) {
        std::vector<std::string> files;
        for (const DrawingBase* child : node.getChildren()) {
            if (const auto* image = dynamic_cast<const Image*>(child)) files.push_back(image->getFile());
            for (std::string& file : pictures(*child)) files.push_back(std::move(file));
        }
        return files;
    }

    static std::vector<std::string> texts(const DrawingBase& node) {
        std::vector<std::string> found;
        for (const DrawingBase* child : node.getChildren()) {
            if (const auto* text = dynamic_cast<const Text*>(child)) found.push_back(text->getText());
            for (std::string& inner : texts(*child)) found.push_back(std::move(inner));
        }
        return found;
    }

    /// Until the award has popped and the buttons have slid in.
    void playThrough() { advance(4s); }
};

TEST_F(BoxReveal, TheBoxOpensTheLightBurstsAndTheAwardPopsBeforeTheButtonsComeIn) {
    AnimBoxAward* reveal = playBoxReveal(
        {.awardType = 1, .boxType = 2, .num = 5000, .newBoxInfo = nextBox(BoxRight::CanOpen, 300), .msg = "恭喜"});
    ASSERT_NE(reveal, nullptr);
    const Handle<AnimBoxAward> held = *reveal;
    EXPECT_TRUE(AnimManager::getInstance().hasRootAnim());
    EXPECT_EQ(reveal->box()->info().imageName, "box2_open_anim");
    EXPECT_FALSE(reveal->closeButton()->getVisible());
    EXPECT_FALSE(reveal->nextButton()->getVisible());

    ASSERT_TRUE(advanceUntil([&] { return reveal->burst() != nullptr; }, 3s));
    EXPECT_EQ(reveal->box()->currentFrame() - 1, AnimBoxAward::kBurstFrame) << "the light waits for the lid";
    EXPECT_EQ(reveal->award(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return reveal->award() != nullptr; }, 3s));
    EXPECT_EQ(reveal->burst()->currentFrame() - 1, AnimBoxAward::kAwardFrame);
    EXPECT_EQ(reveal->award()->getFile(), "props/item_202_large.png");
    EXPECT_FLOAT_EQ(std::min(reveal->award()->getSize().width, reveal->award()->getSize().height),
                    AnimBoxAward::kAwardSide);
    EXPECT_EQ(
        pictures(*reveal->count()),
        (std::vector<std::string>{"room/awardNum/win+.png", "room/awardNum/win5.png", "room/awardNum/win_comma.png",
                                  "room/awardNum/win0.png", "room/awardNum/win0.png", "room/awardNum/win0.png"}));
    EXPECT_FALSE(reveal->closeButton()->getVisible()) << "the buttons wait for the pop";

    ASSERT_TRUE(advanceUntil([&] { return reveal->closeButton()->getVisible(); }, 3s));
    EXPECT_TRUE(reveal->nextButton()->getVisible());
    advance(500ms);
    EXPECT_EQ(pictures(*reveal->nextButton()), std::vector<std::string>{"box/box_open_tip.png"});
    EXPECT_TRUE(isShown("alarmTip")) << "the message is toasted";
    advance(6s);
    EXPECT_EQ(reveal->burst(), nullptr) << "the burst goes once played";
    EXPECT_TRUE(held) << "only a button ends the reveal";

    tap(*reveal->closeButton());
    EXPECT_FALSE(held);
    EXPECT_FALSE(AnimManager::getInstance().hasRootAnim());
}

TEST_F(BoxReveal, TheOpenNextButtonNamesWhatOpeningTheNextBoxTakes) {
    struct Case {
        std::shared_ptr<BoxInfo> next;
        std::vector<std::string> pictures;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases{
        {nextBox(BoxRight::TaskOpen, 0), {"box/box_quick_open_tip.png"}, {"免费"}},
        {nextBox(BoxRight::TaskOpen, 1'234'567), {"box/box_quick_open_tip.png", "box/gold_icon.png"}, {"123.5万"}},
        {nextBox(BoxRight::TaskOpen, 500, 3), {"box/box_open_tip.png"}, {}},
    };
    for (const Case& c : cases) {
        AnimBoxAward* reveal = playBoxReveal({.boxType = 1, .num = 10, .newBoxInfo = c.next});
        ASSERT_NE(reveal, nullptr);
        EXPECT_EQ(pictures(*reveal->nextButton()), c.pictures);
        EXPECT_EQ(texts(*reveal->nextButton()), c.texts);
    }
}

TEST_F(BoxReveal, WithoutANextBoxTheCloseButtonStandsAloneInTheMiddle) {
    AnimBoxAward* reveal = playBoxReveal({.awardType = 3, .boxType = 3, .num = 10});
    ASSERT_NE(reveal, nullptr);
    playThrough();
    EXPECT_EQ(reveal->nextButton(), nullptr);
    EXPECT_FLOAT_EQ(centerOf(*reveal->closeButton()).x, 640);
    EXPECT_EQ(reveal->award()->getFile(), "props/item_huafee.png");
    EXPECT_EQ(texts(*reveal->award()), std::vector<std::string>{"10"}) << "the vouchers' amount is written on them";
}

TEST_F(BoxReveal, WhileItShowsATouchReachesNothingElseOnTheScreenBelowItOrAbove) {
    int touched = 0;
    for (const int level : {50, 199}) {
        auto& other = root().add<DrawingEmpty>().level(level).setSize(200, 100);
        other.setEventTouch([&touched] { ++touched; });
    }
    AnimBoxAward* reveal = playBoxReveal({.boxType = 1, .num = 10});
    ASSERT_NE(reveal, nullptr);
    playThrough();
    tapAt({100, 50});
    EXPECT_EQ(touched, 0);

    tap(*reveal->closeButton());
    tapAt({100, 50});
    EXPECT_GT(touched, 0) << "the one on top hears the touch once the reveal has gone";
}

TEST_F(BoxReveal, ALargeCountIsShortenedWithItsUnit) {
    AnimBoxAward* reveal = playBoxReveal({.boxType = 1, .num = 1'000'000});
    ASSERT_NE(reveal, nullptr);
    playThrough();
    EXPECT_EQ(pictures(*reveal->count()),
              (std::vector<std::string>{"room/awardNum/win+.png", "room/awardNum/win1.png", "room/awardNum/win0.png",
                                        "room/awardNum/win0.png", "room/awardNum/win_point.png",
                                        "room/awardNum/win0.png", "room/awardNum/winw.png"}));
}

TEST_F(BoxReveal, AnUnknownBoxShowsNothingAndLeavesTheBackKeyFree) {
    EXPECT_EQ(playBoxReveal({.boxType = 0}), nullptr);
    EXPECT_EQ(playBoxReveal({.boxType = 7}), nullptr);
    EXPECT_FALSE(AnimManager::getInstance().hasRootAnim());
    EXPECT_FALSE(isShown("alarmTip"));
}

TEST_F(BoxReveal, ANewRevealTakesThePlaceOfOneThatStillShows) {
    const Handle<AnimBoxAward> first = *playBoxReveal({.boxType = 1, .num = 1});
    const Handle<AnimBoxAward> second = *playBoxReveal({.boxType = 2, .num = 2});
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    AnimManager::getInstance().removeRootAnimByTag(AnimationTag::BoxAwardAnim);
    EXPECT_FALSE(AnimManager::getInstance().hasRootAnim()) << "only one was registered";
}

TEST_F(BoxReveal, AnAwardsPictureFollowsItsKindAndItem) {
    struct Case {
        int awardType;
        int cid;
        AwardPicture picture;
    };
    const std::vector<Case> cases{
        {1, 0, {"props/item_202_large.png"}},          {1, 22, {"props/item_202_large.png"}},
        {2, 22, {"props/item_22_large.png"}},          {2, 503, {"props/item_503_large.png"}},
        {2, 666, {"props/item_9999_large.png", true}}, {2, 12345, {"props/item_9999_large.png"}},
        {2, -1, {"props/item_9999_large.png"}},        {3, 0, {"props/item_huafee.png", true}},
        {9, 22, {"props/item_9999_large.png"}},
    };
    for (const Case& c : cases) {
        const AwardPicture picture = awardPicture(c.awardType, c.cid);
        EXPECT_EQ(picture.file, c.picture.file) << c.awardType << " " << c.cid;
        EXPECT_EQ(picture.showsAmount, c.picture.showsAmount) << c.awardType << " " << c.cid;
        // Every picture that an award may name is drawn.
        EXPECT_TRUE(Pictures::getInstance().contains(picture.file)) << picture.file;
    }
}

} // namespace
} // namespace mj
