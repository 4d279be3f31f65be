// Every animation of the game, played as the game plays it, once to its end and once cut short by the loss of its
// parent: the manager's rows, the kinds that seats and rooms play themselves, the particle effects, the vector frame
// tables and the keyframe tables. Run under the sanitizers, it shows that nothing outlives what it draws into.
#include "anim/anim_manager.h"
#include "anim/keyframe/atom_anim_loader.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "anim/particle/particle_kinds.h"
#include "anim/vector/swf_player.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "engine/res_text.h"
#include "model/constants.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "screens/common/animation_particles.h"
#include "screens/rules/rule_sets.h"
#include "screens/rules/sichuan/big_fan_anim.h"
#include "screens/rules/tile_reel.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/anim/chat_anim.h"
#include "screens/table/anim/coin_fly_anim.h"
#include "screens/table/anim/expression_anim.h"
#include "screens/table/anim/face_anim.h"
#include "screens/table/anim/prop_throw_anim.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/anim/table_anims.h"
#include "screens/table/anim/upgrade_coin_show.h"
#include "screens/table/anim/win_game_anim.h"
#include "support/scene_test.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"
#include "ui/widgets/images.h"
#include "ui/widgets/node.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace mj {
namespace {

class EveryAnimation : public SceneTest {
protected:
    // The two registrations fill the manager whose `rows()` the test walks, so a kind that is not
    // registered here is not played by that loop.
    EveryAnimation() {
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        createSampleModels(globals);
        createUiServices(globals);
        createAnimServices(globals);
        globals.create<AnimationParticles>();
        registerTableAnims(AnimManager::getInstance());
        registerRuleAnims(AnimManager::getInstance());
    }
    // A derived destructor runs before the one of `SceneTest`, so the snow stops while the scene
    // still exists. The call also comes when no snow is falling, as after a test that has already
    // stopped it.
    ~EveryAnimation() override { AnimationParticles::stopDropSnow(); }
};

/// A kind that a seat or a room makes itself: started under `parent`, it either ends by itself or lives as long as
/// its parent does.
struct DirectAnimation {
    std::string name;
    // Returns a handle to the common base, so that unrelated classes fit one list. An empty handle
    // means the animation could not start, and the test stops on it.
    std::function<Handle<Owner>(DrawingBase& parent)> start;
    // When false, both rounds of the test keep the animation for 5 s and then destroy its parent,
    // since waiting for its own end would time out.
    bool endsByItself = true;
};

std::vector<DirectAnimation> directAnimations() {
    // Serves any class whose `play` takes one parameter object. The entries below capture it by
    // copy, because they are called after this function has returned and a reference to this local
    // would dangle.
    const auto played = [](auto& anim, const auto& params) {
        anim.play(params);
        return Handle<Owner>(anim);
    };
    std::vector<DirectAnimation> kinds{
        {"add money",
         [=](DrawingBase& seat) {
             return played(seat.add<AnimAddMoney>(), AddMoneyParams{-1200, {300, 200}});
         }},
        {"chat",
         [=](DrawingBase& seat) {
             return played(seat.add<AnimChat>(), ChatParams{.pos = {100, 100}, .chatInfo = "快点吧", .seat = 2});
         }},
        {"face",
         [=](DrawingBase& seat) {
             return played(seat.add<AnimFace>(), FaceParams::of(9, {200, 200}));
         }},
        {"coin fly",
         [=](DrawingBase& room) {
             return played(room.add<AnimationCoinFly>(), CoinFlyParams{{0, 500}, {900, 100}, 100ms});
         }},
        {"big hand",
         [](DrawingBase& room) {
             auto& wings = room.add<AnimationBigFan>(88);
             wings.play();
             return Handle<Owner>(wings);
         }},
        {"win", [](DrawingBase& room) { return Handle<Owner>(AnimationWinGame::playOn(room)); }},
        {"wildcard reel",
         [=](DrawingBase& seat) { return played(seat.add<AnimLaizi>(), LaiziParams{.cardValue = Tile{0x15}}); }},
        {"sea-bottom panel", [=](DrawingBase& seat) { return played(seat.add<AnimManyou>(), ManyouParams{}); }, false},
        {"auto-play badge", [=](DrawingBase& seat) { return played(seat.add<AnimAi>(), true); }, false},
        {"robot",
         [=](DrawingBase& seat) { return played(seat.add<AnimRobot>(), RobotParams{.flag = true, .seat = 3}); }, false},
        // In the level-up animation, which takes them along when it ends.
        {"level-up coins",
         [](DrawingBase& room) {
             // The coins are children of a keyframe animation, so they end when it does and the
             // entry keeps the default of ending by itself. If the keyframes can't be played, the
             // empty handle goes back to the test, which then names this kind as failed.
             const Handle<AtomAnimNode> upgrade = AtomAnimManager::getInstance().playAnim(
                 "keyframes/upgrade", {.width = 600, .height = 150, .parent = &room});
             return upgrade ? Handle<Owner>(playUpgradeCoins(*upgrade, 3)) : Handle<Owner>{};
         }},
    };
    // Each prop, from the player to the right seat's face.
    for (int prop = 1; prop <= kPropCount; ++prop)
        kinds.push_back({fmt::format("prop {}", prop), [prop](DrawingBase& seat) {
                             // The number is captured by value, as the loop is over before the
                             // entry is called. `propLook` is dereferenced unchecked, so it must
                             // have a look for each number from 1 to `kPropCount`.
                             auto& thrown = seat.add<PropThrowAnim>(
                                 *propLook(prop),
                                 PropThrow{.from = {300, 520}, .to = {1040, 260}, .sender = SEAT_1, .target = SEAT_2});
                             thrown.play();
                             return Handle<Owner>(thrown);
                         }});
    return kinds;
}

// The loops over `cutShort` play each animation twice, first to its end and then with its life cut
// off midway. All blocks share one scene, so each clears away its nodes before the next begins.
TEST_F(EveryAnimation, EachEndsOnceAndDiesWithItsParent) {
    // The manager's rows, with the parameters that the gallery films.
    std::set<AnimationTag> tags;
    for (const auto& row : AnimManager::getInstance().rows()) {
        const AnimationTag tag = row.first;
        tags.insert(tag);
        for (const bool cutShort : {false, true}) {
            const Handle<AnimationBase> anim = AnimManager::getInstance().playSample(tag);
            // An assertion rather than an expectation, because an empty handle looks just like a
            // finished animation and would satisfy every check below.
            ASSERT_TRUE(anim) << static_cast<int>(tag);
            if (cutShort) {
                advance(100ms);
                AnimManager::getInstance().removeAnimByTag(tag);
                EXPECT_FALSE(anim);
            }
            // The 30 s are a limit, not a wait. In the cut round the handle is already empty, so
            // the condition holds from the start.
            EXPECT_TRUE(advanceUntil([&] { return !anim; }, 30s)) << static_cast<int>(tag);
        }
    }
    // Keeps the loop above from passing with few or no rows registered. Further tags are allowed,
    // so a new row needs no change here.
    EXPECT_THAT(tags, testing::IsSupersetOf({AnimationTag::ShaiZi, AnimationTag::Operate, AnimationTag::AnimFade,
                                             AnimationTag::AnimShake, AnimationTag::AnimTemplate,
                                             AnimationTag::AnimSCCha, AnimationTag::ChatFace, AnimationTag::CoinFly}));

    for (const DirectAnimation& kind : directAnimations()) {
        for (const bool cutShort : {false, true}) {
            // A fresh parent for each round, so that destroying it touches nothing from another
            // round.
            auto& parent = root().add<Node>();
            parent.setSize(1280, 720);
            const Handle<Owner> anim = kind.start(parent);
            ASSERT_TRUE(anim) << kind.name;
            // A kind that ends by itself comes here only in its second round, after 200 ms; the
            // others come here in both, after 5 s. A kind that ends by itself must therefore last
            // longer than 200 ms. The coin stream, with its delay of 100 ms, does so easily.
            if (cutShort || !kind.endsByItself) {
                advance(kind.endsByItself ? 200ms : 5s);
                EXPECT_TRUE(anim) << kind.name << " lives while its parent does";
                parent.destroy();
                EXPECT_FALSE(anim) << kind.name;
                // Time goes on after the loss of the parent, so that a timer or callback left
                // behind would run and touch freed memory under the sanitizers.
                advance(5s);
                continue;
            }
            EXPECT_TRUE(advanceUntil([&] { return !anim; }, 30s)) << kind.name;
            parent.destroy();
        }
    }

    // The face player of its own, whose root its caller places.
    for (const bool cutShort : {false, true}) {
        ExpressionAnim faces;
        auto& parent = root().add<Node>();
        // `play` returns the root without placing it, and adding it to the parent is what ties the
        // face to the parent's life.
        parent.addChild(*faces.play(1, {.format = "expression20%02d.png", .count = 2, .cycle = 500ms}));
        const Handle<Images> face = faces.faceAt(1);
        if (cutShort) parent.destroy();
        EXPECT_TRUE(advanceUntil([&] { return !face; }, 2s));
        if (parent.alive()) parent.destroy();
    }

    // The effects over the whole screen: the coin rain falls out, the snow falls until it is stopped.
    AnimationParticles::play(AnimationParticles::DropCoin);
    // The emitter stays when its last coin has gone inactive, so the wait looks at the coins and
    // not at the handle. The next play replaces this emitter, which empties the handle, and the
    // replacement is then destroyed by hand.
    const Handle<ParticleNode> rain = AnimationParticles::coinEmitter();
    EXPECT_TRUE(advanceUntil(
        [&] { return std::ranges::none_of(rain->particles(), [](const auto& coin) { return coin->m_active; }); }, 20s));
    AnimationParticles::play(AnimationParticles::DropCoin);
    EXPECT_FALSE(rain);
    AnimationParticles::coinEmitter()->destroy();
    AnimationParticles::play(AnimationParticles::DropSnow);
    advance(2s);
    AnimationParticles::stopDropSnow();
    EXPECT_EQ(AnimationParticles::snowEmitters(), 0);

    // Every other kind of particle, in an emitter of its own.
    const std::vector<ParticleKind> kinds{particleKind<ParticleBubble>(),     particleKind<ParticleFireWork>(),
                                          particleKind<ParticleFlower>(),     particleKind<ParticleLeaf>(),
                                          particleKind<ParticleRadialLine>(), particleKind<ParticleRain>()};
    for (const ParticleKind& kind : kinds) {
        for (const bool cutShort : {false, true}) {
            auto& parent = root().add<Node>();
            ParticleNode& emitter = *ParticleSystem::getInstance().create(
                "animation/particle/spark.png", kind, 640, 360, true, kParticleTypeBlast, 30,
                {{"w", 1280}, {"h", 720}, {"rotation", 4}, {"r", 200}});
            // The emitter must hang under the parent before the cut round destroys that parent, or
            // it would not go with it.
            parent.addChild(emitter);
            emitter.resume();
            const Handle<ParticleNode> kept = emitter;
            if (cutShort) {
                advance(300ms);
                parent.destroy();
                EXPECT_FALSE(kept);
                continue;
            }
            // The end needs both halves: the emitter has stopped, and no particle is still active.
            // The condition reads the emitter itself, so the parent may be destroyed only after
            // the wait.
            EXPECT_TRUE(advanceUntil(
                [&] {
                    return emitter.isStopped() && std::ranges::none_of(emitter.particles(), [](const auto& particle) {
                               return particle->m_active;
                           });
                },
                60s));
            parent.destroy();
        }
    }

    // The vector frame tables.
    ASSERT_THAT(SwfTables::names(),
                testing::IsSupersetOf({"gf_anim_swf_info", "xy_anim_swf_info", "niao_start_swf_info",
                                       "niao_end_swf_info", "niao_wei_swf_info", "niao_guang_swf_info"}));
    for (const std::string& name : SwfTables::names()) {
        for (const bool cutShort : {false, true}) {
            auto& parent = root().add<Node>();
            auto& swf = parent.add<SwfPlayer>(SwfTables::get(name));
            // The callback writes to this local by reference. Both branches destroy the parent
            // before the round ends, so the player can't call back once the variable is gone.
            bool ended = false;
            swf.setCompleteEvent([&] { ended = true; });
            swf.play();
            // The time of one frame more than the table holds, plus 50 ms of slack. With 23 frames
            // at 12 a second that is 1000 * 24 / 12 + 50 = 2050 ms.
            const Millis pass{1000 * (swf.info().fnum + 1) / swf.info().fps + 50};
            if (cutShort) {
                advance(pass / 2);
                parent.destroy();
                // Half a pass went by before the cut and a whole one follows, so a surviving
                // player would have reached its end and set `ended`.
                advance(pass);
                EXPECT_FALSE(ended) << name;
            } else {
                advance(pass);
                EXPECT_TRUE(ended) << name;
                parent.destroy();
            }
        }
    }

    // The keyframe tables.
    for (const std::string& path : AtomAnimManager::getInstance().tablePaths()) {
        for (const bool cutShort : {false, true}) {
            auto& parent = root().add<Node>();
            bool ended = false;
            const auto node = AtomAnimManager::getInstance().playAnim(
                path, {.parent = &parent, .onComplete = [&](AtomAnimNode&) { ended = true; }});
            if (cutShort) {
                advance(500ms);
                parent.destroy();
                advance(20s);
                EXPECT_FALSE(ended) << path;
            } else {
                // The limit comes from the table itself, with a second to spare, so a longer table
                // needs no change here. Only the first run has to complete.
                const Millis length = atom_anim_loader::firstRunLength(AtomAnimManager::getInstance().table(path));
                EXPECT_TRUE(advanceUntil([&] { return ended; }, length + 1s)) << path;
                parent.destroy();
            }
            // Holds for both rounds, because each has destroyed the parent by now, whether or not
            // the animation had completed.
            EXPECT_FALSE(node) << path;
        }
    }
}

} // namespace
} // namespace mj
