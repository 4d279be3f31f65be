/*
 * Supplies the table animations with random numbers and enters them in the manager with their
 * levels and sample parameters. The sample positions are worked out from the screen's centre at
 * the time of registering, so the screen's size must be known by then.
 */
#include "screens/table/anim/table_anims.h"

#include "anim/anim_manager.h"
#include "engine/game_random.h"
#include "engine/screen_metrics.h"
#include "screens/table/anim/coin_fly_anim.h"
#include "screens/table/anim/face_anim.h"
#include "screens/table/anim/operate_anim.h"
#include "screens/table/anim/prop_throw_anim.h"
#include "screens/table/anim/shaizi_anim.h"
#include "screens/table/anim/shake_anim.h"

namespace mj {

Random& animRandom() {
    // The fallback is seeded once and lives until the program ends. The game's generator is looked
    // for on every call, so it takes over as soon as it exists.
    static Random fallback{Random::freshSeed()};
    return GameRandom ? *GameRandom : fallback;
}

void registerTableAnims(AnimManager& anims) {
    const Vec2 centre{display::cx(), display::cy()};
    // With these seats the sample dice add up to 3, 7 or 11.
    anims.registerAnim<AniShaiziAnim>({.level = 2},
                                      ShaiziParams{.eastSeatId = ServerSeat{0}, .bankSeatId = ServerSeat{2}});
    anims.registerAnim<OperateAnim>({.level = 2}, OperateParams{.opValue = kOpeLeftChi,
                                                                .cardValue = Tile{0x13},
                                                                .cards = {Tile{0x13}, Tile{0x14}, Tile{0x15}},
                                                                .pos = {centre.x, centre.y - 60}});
    // No sample target is given; played with an empty handle, the tremble releases itself on the
    // next tick.
    anims.registerAnim<AnimShake>({.level = 2});
    anims.registerAnim<AnimFace>({.level = 30}, FaceParams::of(14, centre));
    anims.registerAnim<AnimationCoinFly>({.level = 5}, CoinFlyParams{.from = {centre.x - 400, centre.y + 200},
                                                                     .to = {centre.x + 380, centre.y - 220},
                                                                     .delay = 100ms});
    registerPropThrows();
}

} // namespace mj
