/*
 * Checks the animations of the table and of the rule sets: operation banners, dice, wins, money,
 * checks, shakes, big hands, autoplay marks, chat bubbles and faces. Most are started through the
 * animation manager or added to a node and played, then watched through a handle that turns empty
 * when the animation is gone. Time is advanced to just before an expected end and then just past
 * it, which pins the length from both sides. Completion callbacks are counted, so a missing or
 * repeated one shows. The dice rules and the picture names are plain functions and are tested
 * without a scene.
 */
#include "anim/anim_manager.h"
#include "base/files.h"
#include "engine/event_dispatcher.h"
#include "engine/game_random.h"
#include "screens/rules/rule_sets.h"
#include "screens/rules/sichuan/big_fan_anim.h"
#include "screens/rules/sichuan/check_anims.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/anim/chat_anim.h"
#include "screens/table/anim/face_anim.h"
#include "screens/table/anim/operate_anim.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/anim/shaizi_anim.h"
#include "screens/table/anim/shake_anim.h"
#include "screens/table/anim/table_anims.h"
#include "screens/table/anim/win_game_anim.h"
#include "screens/table/card.h"
#include "screens/table/room_messages.h"
#include "support/ui_scene_test.h"
#include "ui/widgets/images.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace mj {
namespace {

/// A motion that follows another starts on the next frame.
constexpr Millis kFrameSlack = 80ms;

class TableAnims : public UiSceneTest {
protected:
    // The services create the animation manager, so they must come before the two registrations,
    // which fill its table of rows.
    TableAnims() {
        createAnimServices(globals);
        registerTableAnims(anims());
        registerRuleAnims(anims());
    }
    static AnimManager& anims() { return AnimManager::getInstance(); }

    /// Plays a banner and counts its ends.
    OperateAnim& banner(OperateParams params) {
        // Replaces a callback the caller may have put into the parameters, so ends counts every
        // banner made here.
        params.onComplete = [this] { ++ends; };
        auto* anim = dynamic_cast<OperateAnim*>(anims().play<OperateAnim>(params));
        // Throws because an ASSERT macro returns without a value and cannot be used in a function
        // that returns a reference.
        if (!anim) throw std::logic_error("no banner");
        return *anim;
    }
    static std::vector<Tile> values(const OperateAnim& anim) {
        std::vector<Tile> found;
        for (const Handle<Card>& tile : anim.tiles()) found.push_back(tile->getValue());
        return found;
    }

    // Counts completions over a whole test, so a test with two banners expects 2.
    int ends = 0;
};

TEST_F(TableAnims, EveryRowEndsOnceByItselfAndNeverWhenCutShort) {
    std::set<AnimationTag> seen;
    for (const auto& row : anims().rows()) {
        const AnimationTag tag = row.first;
        seen.insert(tag);
        // Each row is played twice, once left to itself and once released after 100 ms. Both runs
        // must leave the handle empty within five seconds.
        for (const bool cutShort : {false, true}) {
            const Handle<AnimationBase> anim = anims().playSample(tag);
            ASSERT_TRUE(anim) << static_cast<int>(tag);
            if (cutShort) {
                advance(100ms);
                anims().releaseAnimByTag(tag);
            }
            EXPECT_TRUE(advanceUntil([&] { return !anim; }, 5s)) << static_cast<int>(tag);
        }
    }
    // Guards against an empty or half-filled table, with which the loop above would pass without
    // checking much.
    EXPECT_THAT(seen, testing::IsSupersetOf({AnimationTag::ShaiZi, AnimationTag::Operate, AnimationTag::AnimFade}));
}

// Several bits may be set at once and one banner is chosen: a kong goes before a ready call, and a
// win before a concealed kong, but a kong of the hongzhongGang kind before a win. The last two
// values have no banner at all.
TEST_F(TableAnims, TheFirstOperationBitInPrecedenceChoosesTheBanner) {
    const std::vector<std::pair<OpValue, std::optional<OperateKind>>> cases{
        {kOpeZiMo | kOpeHu, OperateKind::hu},
        {kOpePengGang | kOpeTing, OperateKind::gang},
        {kOpeHu | kOpeAnGang, OperateKind::hu},
        {kOpeTing, OperateKind::ting},
        {kOpeMiddleChi, OperateKind::chi},
        {kOpeHzGang | kOpeHu, OperateKind::hongzhongGang},
        {kOpeGameStart | kOpeKaiBao, OperateKind::gameStart},
        {kOpeHuaGang, std::nullopt},
        {kOpeBuHua, std::nullopt},
    };
    // The unary plus makes the value print as a number even if its type is a character type.
    for (const auto& [value, kind] : cases) EXPECT_EQ(operateKindOf(value), kind) << std::hex << +value;
}

TEST_F(TableAnims, AChowShowsTheClaimedTileInTheMiddleAndSlidesTogether) {
    OperateAnim& chow = banner({.opValue = kOpeLeftChi,
                                .cardValue = Tile{0x13},
                                .cards = {Tile{0x13}, Tile{0x14}, Tile{0x15}},
                                .pos = {400, 300}});
    // The claimed 0x13 is the lowest of the run but lies in the middle, with 0x14 and 0x15 on
    // either side.
    ASSERT_THAT(values(chow), testing::ElementsAre(Tile{0x14}, Tile{0x13}, Tile{0x15}));
    const float left = chow.tiles()[0]->getPos().x;
    const float middle = chow.tiles()[1]->getPos().x;
    const float right = chow.tiles()[2]->getPos().x;
    // At first the tiles stand two steps apart, so half the gap is the distance they must have
    // once they have closed up.
    const float step = (middle - left) / 2;
    EXPECT_GT(step, 0);
    EXPECT_FLOAT_EQ(right - middle, 2 * step);
    advance(500ms);
    // Side by side, one step apart.
    EXPECT_FLOAT_EQ(chow.tiles()[0]->getPos().x, middle - step);
    EXPECT_FLOAT_EQ(chow.tiles()[2]->getPos().x, middle + step);
    EXPECT_EQ(chow.getOpValue(), kOpeLeftChi);
    // The reference must not be used after the banner ends, while the handle can still be asked
    // whether it is there.
    const Handle<AnimationBase> kept = chow;
    advance(790ms);
    // The banner lasts about 1300 ms: it is there after 500 + 790 = 1290 and gone after 1310.
    EXPECT_TRUE(kept);
    EXPECT_EQ(ends, 0);
    advance(20ms);
    EXPECT_FALSE(kept);
    EXPECT_EQ(ends, 1);
    // Waits well past the end to show that the callback does not come a second time.
    advance(2s);
    EXPECT_EQ(ends, 1);
}

TEST_F(TableAnims, KongsShakeFirstAndConcealedOnesStayFaceDown) {
    // Given without cards, as a kong can be drawn from the claimed value alone. The ready bit set
    // beside it must not change the banner.
    const Handle<AnimationBase> kong = banner({.opValue = kOpePengGang | kOpeTing, .cardValue = Tile{0x21}});
    OperateAnim& concealed = banner({.opValue = kOpeAnGang, .cardValue = Tile{0x21}});
    EXPECT_THAT(values(dynamic_cast<OperateAnim&>(*kong)), testing::Each(Tile{0x21}));
    // An empty frame name means that a tile shows no face, which is how a concealed kong is told
    // from an open one here.
    for (const Handle<Card>& tile : concealed.tiles()) EXPECT_EQ(tile->getFaceFrame(), "");
    for (const Handle<Card>& tile : dynamic_cast<OperateAnim&>(*kong).tiles()) EXPECT_NE(tile->getFaceFrame(), "");
    advance(1390ms);
    EXPECT_TRUE(kong);
    // Each step starts on the frame after the last one ended.
    advance(kFrameSlack);
    EXPECT_FALSE(kong);
    EXPECT_EQ(ends, 2);
}

TEST_F(TableAnims, ATileThatNamesNoFaceShowsABareTile) {
    // The value 0x7e names no face. The two cards and the claimed tile still make up the three
    // tiles of the banner.
    OperateAnim& pung = banner({.opValue = kOpePeng, .cardValue = Tile{0x7e}, .cards = {Tile{0x7e}, Tile{0x7e}}});
    ASSERT_EQ(pung.tiles().size(), 3U);
    for (const Handle<Card>& tile : pung.tiles()) EXPECT_EQ(tile->getFaceFrame(), "");
}

TEST_F(TableAnims, ABannerWithNothingToShowEndsOnTheNextTickNotInsidePlay) {
    const Handle<AnimationBase> none = &banner({.opValue = kOpeHuaGang});
    EXPECT_TRUE(none);
    // The callback must not run inside play(), because the caller would not yet have the animation
    // in hand when it is told of the end.
    EXPECT_EQ(ends, 0);
    // A chow needs its cards to form the run, so without them it has nothing to show even though
    // its operation has a banner.
    const Handle<AnimationBase> chowWithoutTiles = &banner({.opValue = kOpeRightChi, .cardValue = Tile{0x13}});
    EXPECT_TRUE(chowWithoutTiles);
    advance(20ms);
    EXPECT_FALSE(none);
    EXPECT_FALSE(chowWithoutTiles);
    EXPECT_EQ(ends, 2);
}

TEST_F(TableAnims, ReleasingTheRoomsRangeEndsBannersWithoutTheirCallbacks) {
    banner({.opValue = kOpePeng, .cardValue = Tile{0x11}, .cards = {Tile{0x11}, Tile{0x11}, Tile{0x11}}});
    banner({.opValue = kOpeHu, .cardValue = Tile{0x11}});
    EXPECT_EQ(anims().animsOf(AnimationTag::Operate).size(), 2U);
    advance(200ms);
    // Releases by a range of tags, which takes both banners at once though neither is named.
    anims().releaseAnimByTag(AnimationTag::RoomStart, AnimationTag::RoomEnd);
    advance(3s);
    EXPECT_TRUE(anims().animsOf(AnimationTag::Operate).empty());
    // A release counts as being cut short and not as an end, so no callback may come even three
    // seconds later.
    EXPECT_EQ(ends, 0);
}

// The allowed sums follow from the seats: a sum leaves the same remainder by 4 as east - bank + 1.
// For east 0 and bank 3 that is -2, which matches 2, 6 and 10, and for east 3 and bank 0 it is 4,
// which matches 4, 8 and 12.
TEST(Dice, TheSumCountsFromTheEastSeatToTheBanker) {
    Random random{7};
    // east, bank -> the sums that may come up
    const std::vector<std::tuple<int, int, std::set<int>>> cases{
        {0, 0, {5, 9}}, {0, 3, {2, 6, 10}}, {1, 3, {3, 7, 11}}, {2, 1, {2, 6, 10}}, {3, 0, {4, 8, 12}}};
    for (const auto& [east, bank, sums] : cases) {
        std::set<int> seen;
        // The seen sums must equal the whole set, so there have to be enough rolls for the rare
        // ones to turn up as well.
        for (int roll = 0; roll < 400; ++roll) {
            const auto [a, b] =
                chooseDice({.eastSeatId = ServerSeat{east}, .bankSeatId = ServerSeat{bank}}, false, random);
            ASSERT_TRUE(a >= 1 && a <= 6 && b >= 1 && b <= 6);
            seen.insert(a + b);
        }
        EXPECT_EQ(seen, sums) << east << " " << bank;
    }
}

TEST(Dice, ShanghaiShowsTheServersDiceOnlyWhenBothAreFaces) {
    Random random{3};
    const ShaiziParams given{
        .eastSeatId = ServerSeat{0}, .bankSeatId = ServerSeat{0}, .iSH_ShaiziNum1 = 3, .iSH_ShaiziNum2 = 4};
    EXPECT_EQ(chooseDice(given, true, random), (DicePair{3, 4}));
    // Covers a zero, a number above six, a negative one and two bad numbers. None of these pairs
    // adds up to 5 or 9, so using them as they are would be noticed.
    for (const auto& [one, two] : std::vector<std::pair<int, int>>{{0, 4}, {3, 7}, {-1, 2}, {9, 9}}) {
        ShaiziParams odd = given;
        odd.iSH_ShaiziNum1 = one;
        odd.iSH_ShaiziNum2 = two;
        const auto [a, b] = chooseDice(odd, true, random);
        EXPECT_TRUE(a + b == 5 || a + b == 9) << one << " " << two;
    }
    // Elsewhere the server's dice mean nothing.
    const auto [a, b] = chooseDice(given, false, random);
    EXPECT_TRUE(a + b == 5 || a + b == 9);
}

TEST(Dice, TumblingShowsNoFaceMoreThanTwiceAndRestsOnTheResult) {
    Random random{11};
    for (int roll = 0; roll < 50; ++roll) {
        // Twelve frames in all: eleven of tumbling and a last one at rest. The second number of a
        // frame runs 1, 2, 3, 4 and starts over, and the rest frame has the rolled face with 1.
        const auto frames = diceFrames(4, random);
        std::map<int, int> faces;
        for (int i = 0; i < 11; ++i) {
            ++faces[frames[i].first];
            EXPECT_EQ(frames[i].second, i % 4 + 1);
        }
        for (const auto& [face, count] : faces) EXPECT_LE(count, 2);
        EXPECT_EQ(frames[11], (std::pair{4, 1}));
    }
}

TEST_F(TableAnims, TheDiceRestOnTheResultAndEndAfter1260ms) {
    const Handle<AnimationBase> roll = anims().play<AniShaiziAnim>(ShaiziParams{.onComplete = [this] { ++ends; }});
    ASSERT_TRUE(roll);
    const auto& dice = dynamic_cast<AniShaiziAnim&>(*roll);
    advance(670ms);
    int resting = 0;
    for (DrawingBase* die : dice.getChildren()) {
        const auto& images = dynamic_cast<Images&>(*die);
        // Index 11 is the last of the twelve frames, so the die has come to rest by 670 ms.
        EXPECT_EQ(images.getImageIndex(), 11);
        ++resting;
    }
    // Counts the dice, because the loop alone would also pass without any.
    EXPECT_EQ(resting, 2);
    advance(580ms);
    EXPECT_TRUE(roll);
    // The roll is still there after 1250 ms and gone after 1270.
    advance(20ms);
    EXPECT_FALSE(roll);
    EXPECT_EQ(ends, 1);
}

TEST_F(TableAnims, AWinZoomsTheRoomAndLeavesItAsItWas) {
    auto& room = root().add<Node>();
    room.setSize(1280, 720);
    const Handle<AnimationBase> first = AnimationWinGame::playOn(room);
    advance(250ms);
    EXPECT_TRUE(room.hasProp(AnimationWinGame::kZoomInSlot));
    // A second win at once takes over the room's slots from the first.
    const Handle<AnimationBase> second = AnimationWinGame::playOn(room);
    EXPECT_FALSE(first);
    advance(1540ms);
    EXPECT_TRUE(second);
    // The slack allows for the frames on which the parts of the win wait for one another.
    advance(kFrameSlack);
    EXPECT_FALSE(second);
    EXPECT_TRUE(room.getChildren().empty());
    // A slot left on the room would keep it zoomed or shifted after the win, so all three are
    // checked along with its position.
    for (const int slot :
         {AnimationWinGame::kZoomInSlot, AnimationWinGame::kShakeSlot, AnimationWinGame::kZoomBackSlot})
        EXPECT_FALSE(room.hasProp(slot));
    EXPECT_EQ(room.getPos(), (Vec2{0, 0}));
}

// The room is destroyed halfway through a win. The win must go with it, and the two seconds
// afterwards show that no later step still reaches for the room.
TEST_F(TableAnims, AWinEndsWithItsRoom) {
    auto& room = root().add<Node>();
    const Handle<AnimationBase> win = AnimationWinGame::playOn(room);
    advance(600ms);
    room.destroy();
    EXPECT_FALSE(win);
    advance(2s);
}

TEST(MoneyDigits, ASignThenEveryDigitInTheColourOfGainOrLoss) {
    // Zero counts as a gain and takes the plus sign.
    EXPECT_THAT(moneyDigitImages(0), testing::ElementsAre("room/awardNum/win+.png", "room/awardNum/win0.png"));
    EXPECT_THAT(moneyDigitImages(-1200),
                testing::ElementsAre("room/awardNum/lose-.png", "room/awardNum/lose1.png", "room/awardNum/lose2.png",
                                     "room/awardNum/lose0.png", "room/awardNum/lose0.png"));
    // The lowest amount has nineteen digits and a sign, which makes twenty pictures. It has no
    // positive counterpart in its type, so its digits cannot be found by simply turning the sign
    // round.
    EXPECT_EQ(moneyDigitImages(std::numeric_limits<Coins>::min()).size(), 20U);
}

TEST_F(TableAnims, MoneyRisesCentredOnItsPlaceAndGoesAfter1500ms) {
    auto& seat = root().add<Node>();
    auto& money = seat.add<AnimAddMoney>();
    money.play(AddMoneyParams{.money = -1200, .pos = {300, 200}});
    const Handle<AnimationBase> kept = money;
    const DrawingBase& row = *money.getChildren().front();
    // The sign and the four digits of 1200.
    EXPECT_EQ(row.getChildren().size(), 5U);
    // The row's left edge lies half its width left of its place, so an amount stays centred
    // however many digits it has.
    EXPECT_FLOAT_EQ(row.getUnalignPos().x + row.getSize().width / 2, 0) << "centred on its place";
    advance(1490ms);
    EXPECT_TRUE(kept);
    advance(kFrameSlack);
    EXPECT_FALSE(kept);
}

TEST_F(TableAnims, ChecksSealTheirSeatAndCallBackAt1560ms) {
    for (const AnimSCChaType kind : {AnimSCChaType::AnimChaDaJiao, AnimSCChaType::AnimChaHuaZhu}) {
        const Handle<AnimationBase> seal = anims().play<AnimSCCha>(
            SCChaParams{.animType = kind, .pos = Vec2{200, 300}, .onComplete = [this] { ++ends; }});
        ASSERT_TRUE(seal);
        const auto& frames = dynamic_cast<Images&>(*seal->getChildren().front());
        EXPECT_EQ(frames.imageCount(), AnimSCCha::kFrames);
        advance(400ms);
        // A middle frame is checked so that the pictures are known to step and not merely to
        // exist.
        EXPECT_EQ(frames.getImageIndex(), 6);
        advance(1150ms);
        // At 1550 ms the seal is still there, and it goes within the slack that follows.
        EXPECT_TRUE(seal);
        advance(kFrameSlack);
        EXPECT_FALSE(seal);
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(TableAnims, AShakeTremblesItsTargetAndPutsItBack) {
    auto& target = root().add<Node>();
    target.setPos(40, 50);
    // The target is passed as a handle, so the animation can tell when it has been destroyed.
    const Handle<AnimationBase> shake = anims().play<AnimShake>(Handle<DrawingBase>{target});
    advance(170ms);
    const Vec2 moved = target.getPos();
    // The shake stays within two units of the starting place in both directions.
    EXPECT_LE(std::abs(moved.x - 40), 2);
    EXPECT_LE(std::abs(moved.y - 50), 2);
    advance(1s);
    EXPECT_FALSE(shake);
    EXPECT_EQ(target.getPos(), (Vec2{40, 50}));

    // A drawing without a parent is not shaken, and the shake does not linger.
    auto& loose = create<Node>(root());
    const Handle<AnimationBase> none = anims().play<AnimShake>(Handle<DrawingBase>{loose});
    EXPECT_TRUE(none);
    advance(20ms);
    EXPECT_FALSE(none);
    loose.destroy();
}

TEST_F(TableAnims, BigHandWingsOpenMirroredAndGoAfter2300ms) {
    // Each kind comes once with a number and once without, so the two are shown not to depend on
    // each other.
    for (const auto& [fan, kind, number] : std::vector<std::tuple<int, int, bool>>{{88, AnimationBigFan::Long, true},
                                                                                   {1, AnimationBigFan::Long, false},
                                                                                   {64, AnimationBigFan::Feng, true},
                                                                                   {0, AnimationBigFan::Feng, false}}) {
        auto& room = root().add<Node>();
        auto& wings = room.add<AnimationBigFan>(fan);
        EXPECT_EQ(wings.kind(), kind);
        EXPECT_EQ(wings.showsNumber(), number);
        wings.play();
        const Handle<AnimationBigFan> kept = wings;
        advance(1600ms);
        const DrawingBase& drawn = *wings.getChildren().front();
        // The drawing holds the left wing, the right wing and the number in this order, and the
        // number is there even when it is hidden.
        const auto& left = dynamic_cast<const Images&>(*drawn.getChildren()[0]);
        const auto& right = dynamic_cast<const Images&>(*drawn.getChildren()[1]);
        // By 1600 ms the wings have opened fully and rest on their last picture.
        EXPECT_EQ(left.getImageIndex(), AnimationBigFan::AnimLength - 1);
        // The wings overlap by 60 at the middle.
        EXPECT_FLOAT_EQ(left.getPos().x + left.getSize().width - right.getPos().x, 60);
        EXPECT_EQ(drawn.getChildren()[2]->getVisible(), number);
        // At 2290 ms the wings are still there, so they do not leave before their 2300.
        advance(690ms);
        EXPECT_TRUE(kept);
        advance(kFrameSlack);
        EXPECT_FALSE(kept);
        room.destroy();
    }
    // Announced before the wings are built, because the error is reported while they are being
    // made.
    expectError("a big hand of fan value 7 has no wings");
    auto& odd = root().add<AnimationBigFan>(7);
    EXPECT_FALSE(odd.isValid());
    EXPECT_TRUE(odd.getChildren().empty());
}

TEST_F(TableAnims, TheAutoPlayBadgeSlidesInOnceAndAsksForTheHandBack) {
    auto& corner = root().add<Node>();
    corner.setPos(1280, 720);
    auto& badge = corner.add<AnimAi>();
    badge.play(true);
    const DrawingBase& picture = *badge.getChildren().front();
    // Slot 1 carries the sliding motion, so its presence tells whether the badge is moving.
    EXPECT_TRUE(picture.hasProp(1)) << "slides in";
    advance(350ms);
    EXPECT_FALSE(picture.hasProp(1));
    badge.play(true);
    EXPECT_FALSE(picture.hasProp(1)) << "only made sure it shows";
    EXPECT_TRUE(badge.getVisible());

    int asks = 0;
    // The subscription belongs to this node and ends with it, which keeps the local counter from
    // being written after the test.
    auto& listener = root().add<Node>();
    // A request to switch on would count 100 and one to switch off counts 1, so a total of 2 means
    // two requests to switch off and nothing else.
    EventDispatcher::getInstance().on<AskAi>(listener, [&](const AskAi& ask) { asks += ask.on ? 100 : 1; });
    tap(picture);
    tap(picture);
    EXPECT_EQ(asks, 2);
    EXPECT_TRUE(badge.getVisible()) << "waits for the seat's state";

    badge.play(false);
    // Hiding takes time as well: the badge is looked at only after it has had as long to leave as
    // it had to slide in.
    advance(350ms);
    EXPECT_FALSE(badge.getVisible());
    listener.destroy();
}

TEST_F(TableAnims, TheRobotBlinksEvery1500msOnlyWhileOn) {
    auto& seat = root().add<Node>();
    auto& robot = seat.add<AnimRobot>();
    robot.play(RobotParams{.flag = true, .seat = 2});
    const DrawingBase& body = *robot.getChildren().front();
    // The first blink starts between 1400 and 1600 ms and has ended by 2200. Slot 2 carries it.
    advance(1400ms);
    EXPECT_FALSE(body.hasProp(2));
    advance(200ms);
    EXPECT_TRUE(body.hasProp(2)) << "blinking";
    advance(600ms);
    EXPECT_FALSE(body.hasProp(2));
    robot.play(RobotParams{.flag = false, .seat = 2});
    EXPECT_FALSE(robot.getVisible());
    // Three seconds span more than one interval, so a timer that kept running would have had the
    // chance to start a blink.
    advance(3s);
    EXPECT_FALSE(body.hasProp(2));
}

TEST_F(TableAnims, AChatBubbleGoesAfterItIsReadOrScrolledThrough) {
    auto& seat = root().add<Node>();
    auto& brief = seat.add<AnimChat>();
    brief.play(ChatParams{.pos = {100, 100}, .chatInfo = "快点吧", .seat = 2, .isGame = true});
    const Handle<AnimationBase> shortOne = brief;
    advance(1490ms);
    EXPECT_TRUE(shortOne);
    advance(kFrameSlack);
    EXPECT_FALSE(shortOne);

    auto& chatty = seat.add<AnimChat>();
    // Three long words force the text onto several lines, which makes it too high for the bubble.
    chatty.play(ChatParams{.chatInfo = std::string(60, 'x') + " " + std::string(60, 'y') + " " + std::string(60, 'z')});
    const Handle<AnimationBase> longOne = chatty;
    const float height = chatty.getChildren().front()->getChildren().front()->getSize().height;
    // Makes sure that the text really is long enough to scroll, because the time worked out next
    // holds only then.
    ASSERT_GT(height, 60);
    // The bubble waits 1500 ms, scrolls at 20 ms for each unit of height and waits 1500 ms again:
    // a text 100 high takes 5000 ms.
    const Millis total{1500 + static_cast<int>(20 * height) + 1500};
    advance(total - 20ms);
    EXPECT_TRUE(longOne);
    advance(kFrameSlack);
    EXPECT_FALSE(longOne);
}

TEST(ChatFaces, TheTableNamesEveryFrameOfTheAtlas) {
    int frames = 0;
    for (int face = 1; face <= kFaceCount; ++face) {
        const FaceRow& row = *faceRow(face);
        frames += row.imgCount;
        // The table's times for one showing and for its repeats must multiply to about two
        // seconds, so no face flashes by or lingers.
        EXPECT_GE(row.ms * row.playCount, 1800ms) << face;
        EXPECT_LE(row.ms * row.playCount, 2400ms) << face;
    }
    // The sum ties the table to the number of pictures in the atlas, so a wrong count in one row
    // shows up here.
    EXPECT_EQ(frames, 145);
    // Faces are numbered from 1, so 0 has no row, and neither has the number after the last face.
    EXPECT_EQ(faceRow(0), nullptr);
    EXPECT_EQ(faceRow(28), nullptr);
    // The name is the face number, a zero and the frame in two digits: face 1 with frame 2 gives
    // 1002.
    EXPECT_EQ(faceFrameName(1, 2), "expression1002.png");
    EXPECT_EQ(faceFrameName(27, 3), "expression27003.png");
    EXPECT_EQ(FaceParams::of(10, {}).faceName, "expression100%02d.png");
}

TEST_F(TableAnims, AFaceStepsEvery120msWhateverItsTableSaysAndGoesAfterItsHold) {
    // This local counter hides the fixture's ends, and the callback below writes to this one.
    int ends = 0;
    FaceParams params = FaceParams::of(1, {300, 200});
    params.onComplete = [&] { ++ends; };
    auto* played = dynamic_cast<AnimFace*>(anims().play<AnimFace>(params));
    ASSERT_NE(played, nullptr);
    const Handle<AnimationBase> face = *played;
    // Holds the picture shown before any time has passed and then one more after each of thirteen
    // steps, fourteen in all.
    std::vector<int> shown{played->shownFrame()};
    for (int step = 1; step < 14; ++step) {
        advance(AnimFace::kStep);
        shown.push_back(played->shownFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
    // The last picture stays until the end of the 18th step.
    advance(AnimFace::kStep * 5 - 20ms);
    // Eighteen steps of 120 ms make 2160, and 20 ms before that the face still holds its second
    // picture.
    EXPECT_EQ(played->shownFrame(), 1);
    EXPECT_TRUE(face);
    advance(kFrameSlack);
    EXPECT_FALSE(face);
    EXPECT_EQ(ends, 1);

    // A face without a row still gives an animation, so the caller gets a valid handle. It draws
    // nothing and ends by itself.
    const Handle<AnimationBase> unknown = anims().play<AnimFace>(FaceParams::of(28, {}));
    ASSERT_TRUE(unknown);
    EXPECT_THAT(unknown->getChildren(), testing::IsEmpty());
    advance(kFrameSlack);
    EXPECT_FALSE(unknown);
}

} // namespace
} // namespace mj
