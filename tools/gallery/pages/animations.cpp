// A filmstrip of every animation: the manager's kinds with their sample parameters, the vector frame tables and the
// keyframe tables, each on a fresh stage.
#include "anim/anim_manager.h"
#include "anim/keyframe/atom_anim_loader.h"
#include "anim/keyframe/atom_anim_manager.h"
#include "anim/particle/particle_kinds.h"
#include "anim/vector/swf_player.h"
#include "engine/screen_metrics.h"
#include "main/registries.h"
#include "screens/boxes/box_windows.h"
#include "screens/common/animation_particles.h"
#include "screens/rules/sichuan/big_fan_anim.h"
#include "screens/table/anim/add_money_anim.h"
#include "screens/table/anim/chat_anim.h"
#include "screens/table/anim/expression_anim.h"
#include "screens/table/anim/face_anim.h"
#include "screens/table/anim/seat_badges.h"
#include "screens/table/anim/shake_anim.h"
#include "screens/table/anim/upgrade_coin_show.h"
#include "screens/table/anim/win_game_anim.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "ui/ui_services.h"
#include "ui/widgets/image.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace mj {
namespace {

// Pictures in each strip, which fill four rows of three. A strip covers twelve intervals, so 150
// ms between pictures makes 1.8 s.
constexpr int kFrames = 12;

/// An emitter of one particle kind, as someone might use it.
struct ParticleSample {
    std::string name;
    ParticleImage image;
    ParticleKind kind;
    // Decides how the sample is filmed: one that lasts forever runs for a while before its strip,
    // a blast is filmed from its first moment.
    int type = kParticleTypeForever;
    double maxNum = 40;
    // Handed to the emitter when it is created, whereas `at` places the emitter's node on the
    // stage.
    Vec2 origin{};
    Vec2 at{};
    ParticleData data;
};

/// The size the game gives a keyframe table, so that it stands where it would.
Size gameSizeOf(const std::string& path) {
    // Keyed by the table's full path, as the manager lists it. The side player's size is the
    // opposite player's at 0.7: 512 by 369 becomes 358.4 by 258.3.
    static const std::map<std::string, Size, std::less<>> sizes{{"atomAnimTable/grade", {1280, 720}},
                                                                {"atomAnimTable/guangDong", {1280, 720}},
                                                                {"atomAnimTable/guobiao", {1280, 720}},
                                                                {"atomAnimTable/hebei", {1280, 720}},
                                                                {"atomAnimTable/lucky_bag", {400, 360}},
                                                                {"atomAnimTable/moneybag", {160, 180}},
                                                                {"atomAnimTable/shake", {248, 350}},
                                                                {"atomAnimTable/shanghai", {1280, 720}},
                                                                {"atomAnimTable/shine", {120, 120}},
                                                                {"atomAnimTable/shine_seq", {120, 120}},
                                                                {"atomAnimTable/startGameBtnMagnify", {300, 140}},
                                                                {"keyframes/flower", {850, 400}},
                                                                {"keyframes/left_oppo", {512, 369}},
                                                                {"keyframes/left_side", {358.4F, 258.3F}},
                                                                {"keyframes/resultless", {280, 160}},
                                                                {"keyframes/lose", {800, 600}},
                                                                {"keyframes/upgrade", {600, 150}}};
    const auto found = sizes.find(path);
    // A table without an entry still plays, with a default size.
    return found == sizes.end() ? Size{} : found->second;
}

std::vector<ParticleSample> particleSamples() {
    // The display is measured at each call, so the samples fit the screen of the studio that is
    // running, wide or not. This is why they are made by a function and not kept as constants. The
    // flower's box, 800 by 400, is centred by placing it 400 left of the centre and 200 above it.
    const float w = display::width();
    const float h = display::height();
    const Vec2 centre{display::cx(), display::cy()};
    return {
        {"bubble",
         "animation/particle/bubble.png",
         particleKind<ParticleBubble>(),
         kParticleTypeForever,
         30,
         {},
         {},
         {{"w", w}, {"h", h}, {"scaleFlag", 1}}},
        {"firework",
         "animation/particle/spark.png",
         particleKind<ParticleFireWork>(),
         kParticleTypeBlast,
         60,
         centre,
         {},
         {{"w", 420}, {"h", 300}}},
        {"flower",
         "animation/particle/flower.png",
         particleKind<ParticleFlower>(),
         kParticleTypeForever,
         24,
         {},
         {centre.x - 400, centre.y - 200},
         {{"w", 800}, {"h", 400}, {"rotation", 3}}},
        {"leaf",
         "animation/particle/leaf.png",
         particleKind<ParticleLeaf>(),
         kParticleTypeForever,
         40,
         {},
         {},
         {{"w", w}, {"h", 300}, {"rotation", 2}}},
        {"radial_line",
         "animation/particle/ray.png",
         particleKind<ParticleRadialLine>(),
         kParticleTypeBlast,
         24,
         centre,
         {},
         {{"r", 260}}},
        {"rain",
         "animation/particle/drop.png",
         particleKind<ParticleRain>(),
         kParticleTypeForever,
         90,
         {},
         {},
         {{"w", w}, {"h", h}}},
    };
}

const GalleryPage animations("animations", [](Studio& studio) {
    // Declared first, so it is destroyed last of the script's locals, after the handles and
    // players below. The services must stand before the manager is filled and anything is put on
    // the stage.
    PageServices services;
    createUiServices(services);
    createAnimServices(services);
    services.create<AnimationParticles>();
    registerAnimations(AnimManager::getInstance());
    addBackdrop();

    // Walks what registerAnimations() put in the manager, so an animation registered there gets
    // its strip with no change here. Each is removed by its tag before the next one plays, which
    // keeps it out of the next strip.
    for (const auto& [tag, row] : AnimManager::getInstance().rows()) {
        // The shake needs something to shake: a banner's plate.
        Handle<DrawingBase> shaken;
        if (tag == AnimShake::kTag) {
            shaken = stageRoot().add<Image>("animation/roomAnim/commonMojiBg.png").align(kAlignCenter, 0, 0);
            AnimManager::getInstance().play<AnimShake>(shaken);
        } else {
            AnimManager::getInstance().playSample(tag);
        }
        studio.filmstrip(kFrames, 150ms, fmt::format("tag{}", static_cast<int>(tag)));
        AnimManager::getInstance().removeAnimByTag(tag);
        // The plate goes after the animation that moves it. For other tags the handle was never
        // filled.
        shaken.destroy();
    }

    // Those that their seats play directly.
    const Handle<AnimAddMoney> money = stageRoot().add<AnimAddMoney>();
    money->play(AddMoneyParams{.money = -128000, .pos = {display::cx(), display::cy()}});
    studio.filmstrip(kFrames, 130ms, "add_money");
    // The strip lets 1560 ms pass, in which the animation may have ended and gone, so the handle
    // is tested before it is used. The same holds for the handles below.
    if (money) money->destroy();
    const Handle<AnimChat> chat = stageRoot().add<AnimChat>();
    chat->play(ChatParams{.pos = {display::cx() - 150, display::cy() - 50},
                          .chatInfo = "打得真好！下一局我可不会让着你了，看我的厉害吧，哈哈哈哈",
                          .seat = 2,
                          .isGame = true});
    studio.filmstrip(kFrames, 450ms, "chat");
    if (chat) chat->destroy();
    // Each fan value gets an animation and a strip of its own, with the value in the file's name.
    for (const int fan : {88, 64}) {
        const Handle<AnimationBigFan> wings = stageRoot().add<AnimationBigFan>(fan);
        wings->play();
        studio.filmstrip(kFrames, 190ms, fmt::format("big_fan_{}", fan));
        if (wings) wings->destroy();
    }

    // An opened box's reveal, until its buttons wait.
    const Handle<AnimBoxAward> reveal = stageRoot().add<AnimBoxAward>();
    reveal->play(sampleBoxReveal());
    studio.filmstrip(kFrames, 250ms, "box_award");
    // The strip has already moved the stage on by 3 s, one interval past its last picture at 2.75
    // s, so this shot shows a later moment than the strip does.
    studio.shoot("box_award_waiting");
    if (reveal) reveal->destroy();

    // The badge of the player's own auto-play slides into the corner; another seat's robot blinks.
    auto& corner = stageRoot().add<Node>();
    // The badge is a child of this node, so it is placed from the screen's bottom right corner,
    // and destroying the node takes the badge with it.
    corner.setPos(display::right(), display::bottom());
    corner.add<AnimAi>().play(true);
    auto& robot = stageRoot().add<AnimRobot>();
    robot.setPos(display::cx(), display::cy());
    robot.play(RobotParams{.flag = true, .seat = 3});
    // One strip serves both, as the badge and the robot stand in different places.
    studio.filmstrip(kFrames, 160ms, "auto_play");
    corner.destroy();
    robot.destroy();

    // A win zooms the table and shakes it.
    auto& room = stageRoot().add<Node>();
    room.setSize(display::width(), display::height());
    for (const bool right : {false, true}) {
        auto& half = room.add<Image>("room/table.png");
        half.setSize(display::width() / 2, display::height());
        half.setPos(right ? display::cx() : 0, 0);
        // The picture holds the left half of the table. The right half is the same picture
        // mirrored about its own centre by a horizontal scale of -1.
        if (right) half.addPropScaleSolid(0, -1, 1, kCenterDrawing);
    }
    // The effect works on the node it is given, so both halves hang under one node and move
    // together.
    AnimationWinGame::playOn(room);
    studio.filmstrip(kFrames, 140ms, "win_game");
    room.destroy();

    // The face player of its own, at the first seat's place.
    {
        // The block ends the player's life as soon as its strip is saved, before the next effects
        // are filmed.
        ExpressionAnim faces;
        constexpr int kFace = 14;
        // Two rounds of 1400 ms last 2.8 s, longer than the strip's 2.4 s, so the face is still
        // playing in the last picture.
        stageRoot().addChild(*faces.play(
            1, {.format = faceFrameFormat(kFace), .count = faceRow(kFace)->imgCount, .cycle = 1400ms, .playCount = 2}));
        studio.filmstrip(kFrames, 200ms, "expression");
    }

    // The effects over the whole screen, and every other kind of particle in an emitter of its own.
    AnimationParticles::play(AnimationParticles::DropCoin);
    studio.filmstrip(kFrames, 200ms, "coin_rain");
    // There may be no emitter left once the strip is over, so the pointer is asked for afresh and
    // tested.
    if (ParticleNode* rain = AnimationParticles::coinEmitter()) rain->destroy();
    AnimationParticles::play(AnimationParticles::DropSnow);
    // The snow gets time to come down, so that the strip does not begin with an almost empty
    // screen.
    studio.advance(6s);
    studio.filmstrip(kFrames, 300ms, "snow");
    AnimationParticles::stopDropSnow();
    for (ParticleSample& sample : particleSamples()) {
        ParticleNode* emitter = ParticleSystem::getInstance().create(
            sample.image, sample.kind, sample.origin.x, sample.origin.y, true, sample.type, sample.maxNum, sample.data);
        stageRoot().addChild(*emitter);
        emitter->setPos(sample.at);
        emitter->start();
        emitter->resume();
        // A lasting emitter fills its area first. A blast would be partly or wholly over by then,
        // so it gets no such wait.
        if (sample.type == kParticleTypeForever) studio.advance(1500ms);
        studio.filmstrip(kFrames, 120ms, "particle_" + sample.name);
        emitter->destroy();
    }

    // The level gained, with its coins, as the end of a hand plays it.
    if (const Handle<AtomAnimNode> upgrade =
            AtomAnimManager::getInstance().playAnim("keyframes/upgrade", {.width = 600, .height = 150})) {
        // The coins are added to the running animation, so both appear in one strip.
        playUpgradeCoins(*upgrade, 12);
        studio.filmstrip(kFrames, 180ms, "upgrade_coins");
        if (upgrade) upgrade->release();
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
        // The interval is rounded up so that the strip covers a whole pass: 45 frames at 24 a
        // second last 1875 ms, a twelfth is 156.25, and twelve steps of 157 make 1884 ms.
        studio.filmstrip(kFrames, Millis{static_cast<Millis::rep>(std::ceil(passMillis / kFrames))}, name);
        player.destroy();
    }

    for (const std::string& path : AtomAnimManager::getInstance().tablePaths()) {
        const Size size = gameSizeOf(path);
        // Without automatic release the node stays after its run, so the late pictures still have
        // something to show. It must then be released by hand, as is done after the strip.
        const Handle<AtomAnimNode> node = AtomAnimManager::getInstance().playAnim(
            path, {.width = size.width, .height = size.height, .autoRelease = false});
        // The wait before the animation starts is passed over, so the first picture is not spent
        // on it.
        studio.advance(AtomAnimManager::kStartDelay);
        const Millis length = atom_anim_loader::firstRunLength(AtomAnimManager::getInstance().table(path));
        // A run of 1000 ms gives steps of 83 ms. A run of 300 ms would give 25, which is raised to
        // 50, so its strip goes on past the end of the run. The file is named by what follows the
        // path's last slash: "keyframes/flower" becomes "flower".
        studio.filmstrip(kFrames, std::max(length / kFrames, 50ms), path.substr(path.rfind('/') + 1));
        if (node) node->release();
    }
});

} // namespace
} // namespace mj
