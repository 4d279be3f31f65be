#include "screens/common/hostess/hostess.h"

#include "anim/keyframe/atom_anim_manager.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/table/room_config.h"
#include "screens/rules/guobiao/guobiao_hostess.h"
#include "support/journey/game_test.h"
#include "ui/layers/base_state.h"
#include "ui/windows/window_manager.h"

#include <cmath>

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
    static std::string headShown() {
        std::string shown;
        for (const char* head : {"toubi", "touban", "toukai"})
            if (guobiao().part(head)->getVisible()) shown += head;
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
