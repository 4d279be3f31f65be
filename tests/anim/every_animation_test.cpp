/*
 * Reads the lists of tables and rows from the managers at run time and plays each entry twice, so
 * that one added later is covered without a change here. A table's completion callback must come
 * when the run is whole and must stay away when its parent is destroyed halfway. Manager rows are
 * judged by their handle alone.
 */
#include "anim/anim_manager.h"
#include "anim/keyframe/atom_anim_loader.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "anim/vector/swf_player.h"
#include "base/files.h"
#include "engine/pictures.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"

#include <gmock/gmock.h>

namespace mj {
namespace {

/// Every animation, played as the game plays it, to its end and cut short: the manager's rows, the vector frame tables
/// and the keyframe tables.
class EveryAnimation : public SceneTest {
protected:
    EveryAnimation() {
        globals.create<Pictures>(assetDirectory());
        createUiServices(globals);
        createAnimServices(globals);
    }
};

TEST_F(EveryAnimation, EachTableEndsAndDiesWithItsParent) {
    // More tables may exist, but these must, or the loop below could pass without playing
    // anything.
    ASSERT_THAT(SwfTables::names(),
                testing::IsSupersetOf({"gf_anim_swf_info", "xy_anim_swf_info", "niao_start_swf_info",
                                       "niao_end_swf_info", "niao_wei_swf_info", "niao_guang_swf_info"}));
    for (const std::string& name : SwfTables::names()) {
        for (const bool cutShort : {false, true}) {
            auto& parent = root().add<Node>();
            auto& swf = parent.add<SwfPlayer>(SwfTables::get(name));
            bool ended = false;
            swf.setCompleteEvent([&] { ended = true; });
            swf.play();
            // One frame more than fnum at the table's own rate, and 50 ms to spare: 24 frames at
            // 24 a second give 1000 * 25 / 24 + 50, about 1091 ms.
            const Millis pass{1000 * (swf.info().fnum + 1) / swf.info().fps + 50};
            if (cutShort) {
                advance(pass / 2);
                parent.destroy();
                // A full pass after the parent is gone, so that a late callback would have time to
                // show.
                advance(pass);
                EXPECT_FALSE(ended) << name;
            } else {
                advance(pass);
                EXPECT_TRUE(ended) << name;
                parent.destroy();
            }
        }
    }
    for (const auto& [tag, row] : AnimManager::getInstance().rows()) {
        for (const bool cutShort : {false, true}) {
            const Handle<AnimationBase> anim = AnimManager::getInstance().play(tag, row.sample);
            ASSERT_TRUE(anim);
            if (cutShort) {
                advance(100ms);
                AnimManager::getInstance().removeAnimByTag(tag);
            }
            // The wait ends as soon as the handle empties; 30 s is only the limit for a row that
            // does not end.
            EXPECT_TRUE(advanceUntil([&] { return !anim; }, 30s)) << static_cast<int>(tag);
        }
    }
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
                const Millis length = atom_anim_loader::firstRunLength(AtomAnimManager::getInstance().table(path));
                // The limit comes from the table's own length, so a long table is not failed
                // early.
                EXPECT_TRUE(advanceUntil([&] { return ended; }, length + 1s)) << path;
                parent.destroy();
            }
            // The parent has been destroyed in both branches, and the node must have gone by now.
            EXPECT_FALSE(node) << path;
        }
    }
}

} // namespace
} // namespace mj
