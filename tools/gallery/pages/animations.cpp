// A filmstrip of every animation: the manager's kinds with their sample parameters, the vector frame tables and the
// keyframe tables, each on a fresh stage.
#include "anim/anim_manager.h"
#include "anim/keyframe/atom_anim_loader.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "anim/vector/swf_player.h"
#include "engine/screen_metrics.h"
#include "main/registries.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/anim/big_fan_anim.h"
#include "screens/table/anim/chat_anim.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace mj {
namespace {

constexpr int kFrames = 12;

const GalleryPage animations("animations", [](Studio& studio) {
    Globals services;
    createUiServices(services);
    createAnimServices(services);
    registerAnimations(AnimManager::getInstance());
    addBackdrop();

    for (const auto& [tag, row] : AnimManager::getInstance().rows()) {
        AnimManager::getInstance().play(tag, row.sample);
        studio.filmstrip(kFrames, 150ms, fmt::format("tag{}", static_cast<int>(tag)));
        AnimManager::getInstance().removeAnimByTag(tag);
    }

    // Those that their seats play directly.
    const Handle<AnimAddMoney> money = stageRoot().add<AnimAddMoney>();
    money->play(AddMoneyParams{.money = -128000, .pos = {display::cx(), display::cy()}});
    studio.filmstrip(kFrames, 130ms, "add_money");
    if (money) money->destroy();
    const Handle<AnimChat> chat = stageRoot().add<AnimChat>();
    chat->play(ChatParams{.pos = {display::cx() - 150, display::cy() - 50},
                          .chatInfo = "打得真好！下一局我可不会让着你了，看我的厉害吧，哈哈哈哈",
                          .seat = 2,
                          .isGame = true});
    studio.filmstrip(kFrames, 450ms, "chat");
    if (chat) chat->destroy();
    for (const int fan : {88, 64}) {
        const Handle<AnimationBigFan> wings = stageRoot().add<AnimationBigFan>(fan);
        wings->play();
        studio.filmstrip(kFrames, 190ms, fmt::format("big_fan_{}", fan));
        if (wings) wings->destroy();
    }

    for (const std::string& name : SwfTables::names()) {
        const SwfInfo& info = SwfTables::get(name);
        auto& player = stageRoot().add<SwfPlayer>(info);
        player.align(kAlignCenter, 0, 0);
        // A stage larger than the screen is shown whole.
        const float fit = std::min({1.0F, display::width() / info.size.width, display::height() / info.size.height});
        player.addPropScaleSolid(0, fit, fit, kCenterDrawing);
        player.play(1, true);
        const double passMillis = 1000.0 * info.fnum / info.fps;
        studio.filmstrip(kFrames, Millis{static_cast<Millis::rep>(std::ceil(passMillis / kFrames))}, name);
        player.destroy();
    }

    for (const std::string& path : AtomAnimManager::getInstance().tablePaths()) {
        const Handle<AtomAnimNode> node = AtomAnimManager::getInstance().playAnim(path, {.autoRelease = false});
        studio.advance(AtomAnimManager::kStartDelay);
        const Millis length = atom_anim_loader::firstRunLength(AtomAnimManager::getInstance().table(path));
        studio.filmstrip(kFrames, std::max(length / kFrames, 50ms), path.substr(path.rfind('/') + 1));
        if (node) node->release();
    }
});

} // namespace
} // namespace mj
