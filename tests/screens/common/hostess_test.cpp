#include "screens/common/hostess/hostess.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "anim/vector/swf_table.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/table/room_config.h"
#include "screens/rules/guobiao/guobiao_hostess.h"
#include "support/journey/game_test.h"
#include "ui/layers/base_state.h"
#include "ui/windows/window_manager.h"

#include "screens/rules/guangdong/guangdong_hostess.h"
#include "screens/rules/hebei/hebei_hostess.h"
#include "screens/rules/shanghai/shanghai_hostess.h"
#include "screens/rules/wuhan/wuhan_hostess.h"

#include <cmath>
#include <set>

namespace mj {
namespace {

/// A table that is only there.
class TableState : public BaseState {};

class Hostess : public GameTest {
protected:
    Hostess() {
        startGame();
        advance(100ms);
        // The lobby shows her in its own holder; these tests show her in theirs.
        Hostesses::getInstance().releaseAll();
        m_holder = root().add<Node>();
        m_holder->setAlign(kAlignLeft);
        m_holder->setPos(70, 0);
    }

    static GrilEnterAnim& guobiao() { return *Hostesses::getInstance().forType(GameType::GBMJ); }
    static GrilEnterAnim& of(GameType type) { return *Hostesses::getInstance().forType(type); }
    DrawingBase& holder() { return *m_holder; }

    /// The turn of a part as drawn, in degrees, clockwise.
    static float angleOf(const DrawingBase& part) {
        const Matrix turn = part.look().transform;
        return std::atan2(turn.b, turn.a) * 180 / std::numbers::pi_v<float>;
    }
    static float opacityOf(const DrawingBase& part) {
        const Look look = part.look();
        return look.ownTint.a * look.tint.a;
    }
    /// Which of the three heads shows: "toubi", "touban" or "toukai".
    static std::string headShown() { return shownOf(guobiao(), {"toubi", "touban", "toukai"}); }
    /// The names of the parts of `group` that show.
    static std::string shownOf(const GrilEnterAnim& hostess, std::initializer_list<const char*> group) {
        std::string shown;
        for (const char* part : group)
            if (hostess.part(part)->getVisible()) shown += part;
        return shown;
    }

    Handle<Node> m_holder;
};

TEST_F(Hostess, SwaysInAndComesToRestWithHerLockTilted) {
    GrilEnterAnim& hostess = guobiao();
    ASSERT_TRUE(hostess.onDismiss());
    hostess.play(holder());
    EXPECT_FALSE(hostess.onDismiss());
    EXPECT_EQ(hostess.root()->getLevel(), GrilEnterAnim::kLevel);
    for (const char* part : {"relat", "wutai", "body", "tou", "zuobinfa", "youbinfa", "toubi", "touban", "toukai",
                             "shenti", "huogebo", "nashanshou", "shanzi"})
        EXPECT_NE(hostess.part(part), nullptr) << part;
    // The group and the picture share a name; the lookup finds the group.
    EXPECT_EQ(hostess.part("shenti")->getChildren().size(), 3U);

    advance(700ms);
    EXPECT_NEAR(angleOf(*hostess.part("zuobinfa")), -15, 0.01);
    EXPECT_NEAR(angleOf(*hostess.part("huogebo")), -2, 0.01);
    EXPECT_NEAR(angleOf(*hostess.part("body")), 0, 0.01);
    EXPECT_NEAR(angleOf(*hostess.part("tou")), 0, 0.01);
    EXPECT_NEAR(opacityOf(*hostess.part("body")), 1, 0.01);
    EXPECT_NEAR(hostess.part("wutai")->look().offset.y, -10, 0.01);

    // A second play while she shows changes nothing.
    const DrawingBase* root = hostess.root();
    hostess.play(holder());
    EXPECT_EQ(hostess.root(), root);
}

TEST_F(Hostess, BlinksFlicksHerFanAndSendsButterfliesEveryCycle) {
    GrilEnterAnim& hostess = guobiao();
    hostess.play(holder());
    advance(100ms);
    EXPECT_EQ(headShown(), "toubi");
    EXPECT_FALSE(hostess.flight()->isPlaying()) << "the flight starts 200 ms after the cycle";
    advance(150ms);
    ASSERT_NE(hostess.flight(), nullptr);
    EXPECT_TRUE(hostess.flight()->isPlaying());
    EXPECT_EQ(hostess.flight()->getParent(), hostess.part("body"));
    const Handle<AtomAnimNode> first = *hostess.flight();

    // Tick n falls n × 50 ms into the cycle.
    const std::vector<std::pair<Millis, std::string>> heads{{975ms, "toubi"},   {1025ms, "touban"}, {1075ms, "toukai"},
                                                            {1675ms, "toukai"}, {1725ms, "touban"}, {1775ms, "toubi"},
                                                            {1825ms, "toukai"}, {1925ms, "touban"}, {1975ms, "toubi"},
                                                            {2025ms, "toukai"}, {2975ms, "toukai"}};
    Millis now = 250ms;
    for (const auto& [at, head] : heads) {
        advance(at - now);
        now = at;
        EXPECT_EQ(headShown(), head) << at.count() << " ms";
        if (at == 975ms) {
            EXPECT_NEAR(angleOf(*hostess.part("shanzi")), -7.5, 0.6) << "the fan flicks from 900 ms";
        }
    }
    EXPECT_NEAR(angleOf(*hostess.part("shanzi")), 0, 0.01);

    // The next cycle closes her eyes again and replaces the flight.
    advance(100ms);
    EXPECT_EQ(headShown(), "toubi");
    EXPECT_FALSE(first);
    EXPECT_NE(hostess.flight(), nullptr);
}

TEST_F(Hostess, SlidesAwayAndCanComeBackAtOnce) {
    GrilEnterAnim& hostess = guobiao();
    hostess.play(holder());
    advance(1s);
    hostess.dismiss();
    advance(50ms);
    EXPECT_FALSE(hostess.onDismiss());
    EXPECT_TRUE(hostess.isFading());
    EXPECT_NEAR(hostess.root()->look().offset.x, -10, 1);
    advance(100ms);
    EXPECT_TRUE(hostess.onDismiss());
    EXPECT_TRUE(holder().getChildren().empty());

    // A second dismissal during the fade ends it at once; a play during a fade brings her back whole.
    hostess.play(holder());
    hostess.dismiss();
    hostess.dismiss();
    EXPECT_TRUE(hostess.onDismiss());
    hostess.play(holder());
    hostess.dismiss();
    advance(50ms);
    hostess.play(holder());
    advance(200ms);
    EXPECT_FALSE(hostess.onDismiss());
    EXPECT_EQ(holder().getChildren().size(), 1U);
    EXPECT_NEAR(opacityOf(*hostess.root()), 1, 0.01);

    Hostesses::getInstance().releaseAll();
    EXPECT_TRUE(hostess.onDismiss());
    EXPECT_TRUE(holder().getChildren().empty());
}

TEST_F(Hostess, HerTimersEndWithTheViewThatHeldHer) {
    GrilEnterAnim& hostess = guobiao();
    hostess.play(holder());
    advance(500ms);
    m_holder->destroy();
    advance(4s);
    EXPECT_TRUE(hostess.onDismiss());
    m_holder = root().add<Node>();
    hostess.play(holder());
    EXPECT_FALSE(hostess.onDismiss());
    EXPECT_EQ(holder().getChildren().size(), 1U);
}

TEST_F(Hostess, SheTakesHerDrawingWithHerWhenSheGoesFirst) {
    auto hostess = std::make_unique<GrilEnterAnim>(guobiaoHostess());
    hostess->play(holder());
    const Handle<DrawingBase> drawn = hostess->root();
    ASSERT_TRUE(drawn);
    hostess.reset();
    // Nor does an idle cycle or a tap reach her any more.
    EXPECT_FALSE(drawn);
    advance(4s);
    EXPECT_TRUE(holder().getChildren().empty());
}

TEST_F(Hostess, ATapAsksForAGameOfTheLastPlayedRuleSet) {
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    // The chooser that the lobby offers a new player would take the tap.
    advance(100ms);
    closeLobbyPopups();
    StateMachine::getInstance().registerState<TableState>(States::Room);
    GameConfig::getInstance().setLastType(GameType::GBMJ);
    GrilEnterAnim& hostess = guobiao();
    hostess.play(holder());
    advance(700ms);

    // Down on the fan and up over the stage light is no tap.
    const Vec2 fan = centerOf(*hostess.part("shanzi"));
    finger(kFingerDown, fan);
    finger(kFingerUp, {fan.x, fan.y + 400});
    advance(500ms);
    EXPECT_NE(StateChange::currentState(), States::Room);

    tap(*hostess.part("shanzi"));
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }));
    EXPECT_EQ(G_RoomCfg->gameType.get(), GameType::GBMJ);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

// The Hebei flight, which its hostesses play every cycle and the Hebei one lets release itself, plays through within
// a cycle.
TEST_F(Hostess, TheHebeiFlightPlaysThroughWithinACycle) {
    const Handle<AtomAnimNode> flight = AtomAnimManager::getInstance().playAnim(
        "keyframes/hebei_bufferly", {.x = 50, .y = 20, .parent = &holder(), .level = 55, .autoRelease = true});
    ASSERT_TRUE(flight);
    advance(1500ms);
    ASSERT_TRUE(flight);
    EXPECT_TRUE(flight->isPlaying());
    advance(1500ms);
    EXPECT_FALSE(flight) << "still playing after 3 s";
}

} // namespace
} // namespace mj

namespace mj {
namespace {

using enum GameType;

// Every figure finds each part of her table, and her entrance ends in her rest pose.
TEST_F(Hostess, EveryFigureFindsHerPartsAndComesToRest) {
    struct Rest {
        const char* part;
        float angle;
        float offsetX = 0;
    };
    struct Case {
        GameType type;
        const HostessTable& table;
        std::vector<Rest> rest;
    };
    const Case cases[] = {
        {GDMJ,
         guangdongHostess(),
         {{"skirt", 0}, {"shenti", 0}, {"rightArm", 0}, {"Node_leftArm", 0}, {"toukai", 0}, {"Node_bird", 0}}},
        {HBMJ, hebeiHostess(), {{"body", 0, 5}, {"daizi", -10}, {"zuobianzi", 0}, {"youbianzi", 0}, {"zuobinfa", 5}}},
        {SHMJ, shanghaiHostess(), {{"zuofa", -4}, {"youfa", -2}, {"bao", -1}, {"tou", 5}}},
        {WHMJ, wuhanHostess(), {{"bianzi", 0}, {"body", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule set " << static_cast<int>(c.type));
        GrilEnterAnim& hostess = of(c.type);
        hostess.play(holder());
        for (const HostessPart& part : c.table.parts) EXPECT_NE(hostess.part(part.field), nullptr) << part.field;
        // Past the Guangdong arm's bobs of the first cycle too.
        advance(1600ms);
        for (const Rest& rest : c.rest) {
            EXPECT_NEAR(angleOf(*hostess.part(rest.part)), rest.angle, 0.05) << rest.part;
            EXPECT_NEAR(hostess.part(rest.part)->look().offset.x, rest.offsetX, 0.05) << rest.part;
        }
        Hostesses::getInstance().releaseAll();
    }
    // The skirt's two stretches all but cancel.
    GrilEnterAnim& guangdong = of(GDMJ);
    guangdong.play(holder());
    advance(1400ms);
    EXPECT_NEAR(guangdong.part("skirt")->look().transform.d, 1, 0.001);
}

// Tick n of the face falls n × 50 ms into the cycle; between the listed ticks the face keeps what it showed.
TEST_F(Hostess, EveryFigureBlinksOnHerTicks) {
    struct Look {
        Millis at;
        std::string shown;
    };
    struct Case {
        GameType type;
        std::initializer_list<const char*> group;
        std::vector<Look> looks;
    };
    const Case cases[] = {
        {GDMJ,
         {"toubi", "touban", "toukai"},
         {{25ms, "toukai"},
          {1225ms, "touban"},
          {1275ms, "toubi"},
          {1375ms, "toukai"},
          {2475ms, "toubi"},
          {2575ms, "toukai"},
          {3025ms, "toukai"}}},
        {HBMJ,
         {"toubi", "touban", "toukai"},
         {{275ms, "toubi"},
          {325ms, "toukai"},
          {1375ms, "touban"},
          {1425ms, "toubi"},
          {1525ms, "toukai"},
          {2575ms, "toubi"},
          {2675ms, "toukai"},
          {3025ms, "toukai"},
          {3325ms, "toukai"}}},
        {SHMJ,
         {"toubi", "touban", "toukai"},
         {{275ms, "toubi"},
          {325ms, "toukai"},
          {925ms, "touban"},
          {1025ms, "toubi"},
          {1225ms, "toukai"},
          {1575ms, "toukai"}}},
        {SHMJ,
         {"zuibi", "zuiban", "zuikai"},
         {{75ms, "zuibi"}, {825ms, "zuiban"}, {1325ms, "zuikai"}, {1525ms, "zuikai"}, {1575ms, "zuibi"}}},
        {WHMJ,
         {"eye_bi", "eye_ban", "eye_kai"},
         {{275ms, "eye_bi"},
          {325ms, "eye_kai"},
          {1375ms, "eye_ban"},
          {1425ms, "eye_bi"},
          {1525ms, "eye_kai"},
          {1925ms, "eye_bi"},
          {2025ms, "eye_kai"},
          {4975ms, "eye_kai"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rule set " << static_cast<int>(c.type));
        GrilEnterAnim& hostess = of(c.type);
        hostess.play(holder());
        Millis now{};
        for (const Look& look : c.looks) {
            advance(look.at - now);
            now = look.at;
            EXPECT_EQ(shownOf(hostess, c.group), look.shown) << look.at.count() << " ms";
        }
        Hostesses::getInstance().releaseAll();
    }
}

TEST_F(Hostess, TheGuangdongBirdRestsItsWingUntilHalfwayThroughEachCycle) {
    GrilEnterAnim& hostess = of(GDMJ);
    hostess.play(holder());
    const DrawingBase& wing = *hostess.part("birdWing");
    advance(1450ms);
    EXPECT_NEAR(angleOf(wing), 0, 0.01) << "still in the first half";
    advance(100ms);
    EXPECT_LT(angleOf(wing), -1) << "flapping from 1500 ms";
    advance(1500ms);
    EXPECT_NEAR(angleOf(wing), 0, 0.01) << "a new cycle lets it rest again";
}

TEST_F(Hostess, TheWuhanHostessLetsHerBlossomFallOnceACycle) {
    GrilEnterAnim& hostess = of(WHMJ);
    hostess.play(holder());
    Millis now{};
    const auto until = [&](Millis at) {
        advance(at - now);
        now = at;
    };
    DrawingBase& flower = *hostess.part("right_hand_anim4");
    until(1400ms);
    EXPECT_NEAR(flower.look().offset.y, -15, 0.01) << "lifted";
    EXPECT_NEAR(angleOf(*hostess.part("right_hand_anim2")), -27, 0.01);
    until(2725ms);
    EXPECT_TRUE(flower.getVisible());
    EXPECT_EQ(hostess.part("flowerAnimImage"), nullptr);
    until(2775ms);
    // From the hand that tips over.
    EXPECT_FALSE(flower.getVisible());
    ASSERT_NE(hostess.part("flowerAnimImage"), nullptr);
    EXPECT_EQ(hostess.part("flowerAnimImage")->getParent(), hostess.part("right_hand_anim3"));
    const Handle<DrawingBase> falling = *hostess.part("flowerAnimImage");
    until(3775ms);
    EXPECT_TRUE(flower.getVisible()) << "a new blossom once the palm is back";
    EXPECT_NEAR(angleOf(*hostess.part("right_hand_anim3")), 0, 0.01);
    EXPECT_TRUE(falling);
    until(4800ms);
    EXPECT_FALSE(falling) << "landed within the cycle";
    EXPECT_EQ(hostess.part("flowerAnimImage"), nullptr);

    // A dismissal while one falls takes it with her.
    until(7800ms);
    ASSERT_NE(hostess.part("flowerAnimImage"), nullptr);
    const Handle<DrawingBase> second = *hostess.part("flowerAnimImage");
    hostess.dismiss();
    advance(150ms);
    EXPECT_FALSE(second);
    EXPECT_TRUE(holder().getChildren().empty());
}

TEST_F(Hostess, ATapOnTheHebeiHostessAlwaysAsksForHebei) {
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(100ms);
    closeLobbyPopups();
    StateMachine::getInstance().registerState<TableState>(States::Room);
    GameConfig::getInstance().setLastType(GBMJ);
    GrilEnterAnim& hostess = of(HBMJ);
    hostess.play(holder());
    advance(1400ms);
    tap(*hostess.part("daizi"));
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }));
    EXPECT_EQ(G_RoomCfg->gameType.get(), HBMJ);
}

TEST_F(Hostess, ATapOnTheGuangdongBirdAsksForTheLastPlayedRuleSet) {
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(100ms);
    closeLobbyPopups();
    StateMachine::getInstance().registerState<TableState>(States::Room);
    GameConfig::getInstance().setLastType(SHMJ);
    GrilEnterAnim& hostess = of(GDMJ);
    hostess.play(holder());
    advance(1400ms);
    tap(*hostess.part("Node_bird"));
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }));
    EXPECT_EQ(G_RoomCfg->gameType.get(), SHMJ);
}

} // namespace
} // namespace mj

namespace mj {
namespace {

using enum GameType;

/// What each depth shows after a frame of a film: its character, matrix and colour transform.
struct Standing {
    int character = 0;
    Matrix matrix;
    SwfColorTransform color;
};

std::map<int, Standing> applyFrame(std::map<int, Standing> stage, const std::vector<SwfCommand>& frame) {
    for (const SwfCommand& command : frame) {
        if (command.code == SwfCommand::Code::Remove) stage.erase(command.depth);
        if (command.code != SwfCommand::Code::Place) continue;
        Standing& standing = stage[command.depth];
        if (command.character != 0) standing.character = command.character;
        if (command.matrix) standing.matrix = *command.matrix;
        if (command.color) standing.color = *command.color;
    }
    return stage;
}

// Her film is one figure of fifteen pieces in its first frames, the lowest her shadow; every picture of her atlas
// shows at some point, and her last frame leads back into her first without a jump.
TEST_F(Hostess, TheChangshaFilmLoopsWithoutAJump) {
    const SwfInfo& film = SwfTables::get("changshaentergirl_swf_info");
    EXPECT_EQ(film.fnum, 103);
    EXPECT_EQ(film.fps, 24);
    EXPECT_NEAR(film.size.width, 414.05, 0.01);
    EXPECT_NEAR(film.size.height, 542.3, 0.01);
    ASSERT_EQ(film.frames.size(), 103U);

    std::set<int> images;
    for (const auto& frame : film.frames)
        for (const SwfCommand& command : frame)
            if (command.code == SwfCommand::Code::Define) images.insert(command.image);
    EXPECT_EQ(images.size(), 24U);

    std::vector<std::map<int, Standing>> stages;
    std::map<int, Standing> stage;
    for (const auto& frame : film.frames) stages.push_back(stage = applyFrame(stage, frame));
    EXPECT_EQ(stages.at(3).size(), 15U);
    EXPECT_EQ(stages.front().begin()->first, 1);
    EXPECT_NEAR(stages.front().at(1).color.factors.a, 0.3711, 0.0001) << "her shadow";

    // The largest step from one frame to the next, which the step from the last frame to the first must not pass.
    const auto distance = [](const Standing& from, const Standing& to) {
        const Matrix& m = from.matrix;
        const Matrix& n = to.matrix;
        return std::max(
            {std::abs(m.tx - n.tx), std::abs(m.ty - n.ty), 100 * std::abs(m.a - n.a), 100 * std::abs(m.b - n.b)});
    };
    float largest = 0;
    for (std::size_t i = 1; i < stages.size(); ++i)
        for (const auto& [depth, standing] : stages.at(i))
            if (stages.at(i - 1).contains(depth))
                largest = std::max(largest, distance(stages.at(i - 1).at(depth), standing));
    EXPECT_EQ(stages.back().size(), stages.front().size()) << "what drifts round her has gone by the last frame";
    for (const auto& [depth, standing] : stages.front()) {
        ASSERT_TRUE(stages.back().contains(depth)) << depth;
        const Standing& last = stages.back().at(depth);
        EXPECT_LE(distance(last, standing), largest) << "depth " << depth;
        EXPECT_NEAR(last.color.factors.a, standing.color.factors.a, 0.05) << "depth " << depth;
    }
}

TEST_F(Hostess, TheChangshaHostessPlaysHerFilmWithoutEndAndStopsItWhenSheGoes) {
    GrilEnterAnim& hostess = of(CSMJ);
    EXPECT_EQ(&of(SCXLMJ), &hostess) << "one hostess for both";
    hostess.play(holder());
    EXPECT_EQ(hostess.root()->getLevel(), GrilEnterAnim::kLevel);
    ASSERT_NE(hostess.film(), nullptr);
    ASSERT_NE(hostess.part(GrilEnterAnim::kLightPart), nullptr);
    // No entrance: the light stands as it is, and the first frame shows within its tick.
    advance(50ms);
    EXPECT_NEAR(opacityOf(*hostess.part(GrilEnterAnim::kLightPart)), 1, 0.001);
    EXPECT_EQ(hostess.film()->getChildren().size(), 15U);
    EXPECT_EQ(hostess.film()->currentFrame(), 2);
    // Round and round: the pass of 103 frames starts again, and a second play changes nothing.
    advance(4300ms);
    ASSERT_NE(hostess.film(), nullptr);
    EXPECT_LE(hostess.film()->currentFrame(), 4);
    EXPECT_FALSE(hostess.film()->getChildren().empty());
    hostess.play(holder());
    EXPECT_EQ(holder().getChildren().size(), 1U);

    // Her film plays on while she fades, and goes with her.
    hostess.dismiss();
    const Handle<SwfPlayer> film = *hostess.film();
    const int frame = film->currentFrame();
    advance(60ms);
    EXPECT_TRUE(hostess.isFading());
    EXPECT_NE(film->currentFrame(), frame);
    advance(100ms);
    EXPECT_TRUE(hostess.onDismiss());
    EXPECT_FALSE(film) << "stopped, and with it its frame timer";
    EXPECT_EQ(hostess.film(), nullptr);
    EXPECT_TRUE(holder().getChildren().empty());

    // Released at once too, and back whole after.
    hostess.play(holder());
    const Handle<SwfPlayer> second = *hostess.film();
    Hostesses::getInstance().switchTo(SCXLMJ, holder());
    EXPECT_FALSE(hostess.onDismiss()) << "the blood flow keeps her as she is";
    EXPECT_EQ(hostess.film(), second.get());
    Hostesses::getInstance().releaseAll();
    EXPECT_FALSE(second);
    hostess.play(holder());
    advance(50ms);
    EXPECT_EQ(hostess.film()->getChildren().size(), 15U);
}

TEST_F(Hostess, ATapOnTheBloodFlowHostessAsksForChangsha) {
    ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
    advance(100ms);
    closeLobbyPopups();
    StateMachine::getInstance().registerState<TableState>(States::Room);
    GameConfig::getInstance().setLastType(GBMJ);
    Hostesses::getInstance().switchTo(SCXLMJ, holder());
    GrilEnterAnim& hostess = of(SCXLMJ);
    advance(500ms);
    // Anywhere on her film's stage counts, also beside her, where no piece is.
    EXPECT_NEAR(hostess.film()->getSize().width, 414.05, 0.1);
    tapAt(hostess.film()->convertPointToSurface({40, 40}));
    ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room; }));
    EXPECT_EQ(G_RoomCfg->gameType.get(), CSMJ);
}

} // namespace
} // namespace mj
