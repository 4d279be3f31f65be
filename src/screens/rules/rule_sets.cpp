/*
 * Fills the registries that are looked up by game type or by animation. registerRuleSets also runs
 * registerRuleWelcomes, but the result popups and the animations each need a call of their own.
 * Room and result variants go in as factories that make a new object on each call, while tip sets
 * and hostess tables are passed ready-made.
 */
#include "screens/rules/rule_sets.h"

#include "anim/anim_manager.h"
#include "engine/screen_metrics.h"
#include "screens/common/hostess/hostess.h"
#include "screens/rules/changsha/bird_anim.h"
#include "screens/rules/changsha/changsha_hostess.h"
#include "screens/rules/changsha/changsha_variant.h"
#include "screens/rules/changsha/cs_result.h"
#include "screens/rules/guangdong/gd_result.h"
#include "screens/rules/guangdong/guangdong_guide.h"
#include "screens/rules/guangdong/guangdong_hostess.h"
#include "screens/rules/guangdong/guangdong_variant.h"
#include "screens/rules/guobiao/guobiao_guide.h"
#include "screens/rules/guobiao/guobiao_hostess.h"
#include "screens/rules/guobiao/guobiao_variant.h"
#include "screens/rules/hebei/hb_result.h"
#include "screens/rules/hebei/hebei_guide.h"
#include "screens/rules/hebei/hebei_hostess.h"
#include "screens/rules/hebei/hebei_variant.h"
#include "screens/rules/shanghai/sh_result.h"
#include "screens/rules/shanghai/shanghai_guide.h"
#include "screens/rules/shanghai/shanghai_hostess.h"
#include "screens/rules/shanghai/shanghai_variant.h"
#include "screens/rules/sichuan/check_anims.h"
#include "screens/rules/sichuan/sc_result.h"
#include "screens/rules/sichuan/sichuan_variant.h"
#include "screens/rules/wuhan/wuhan_guide.h"
#include "screens/rules/wuhan/wuhan_hostess.h"
#include "screens/rules/wuhan/wuhan_result.h"
#include "screens/rules/wuhan/wuhan_variant.h"

namespace mj {
namespace {

// For variants whose constructor takes no argument and names its own game type, as HebeiVariant
// does with HBMJ. The type given here has to be the same one, since the template does not compare
// the two.
template <class Variant>
void registerRoom(GameType type) {
    registerRoomVariant(type, [] { return std::make_unique<Variant>(); });
}

} // namespace

void registerRuleSets() {
    registerRoom<GuobiaoVariant>(GameType::GBMJ);
    registerRoom<GuangdongVariant>(GameType::GDMJ);
    registerRoom<ShanghaiVariant>(GameType::SHMJ);
    registerRoom<HebeiVariant>(GameType::HBMJ);
    registerRoom<WuhanVariant>(GameType::WHMJ);
    registerRoom<ChangshaVariant>(GameType::CSMJ);
    // One class serves both games and needs to be told which, so registerRoom does not fit. The
    // factory runs after the loop has moved on, so it captures type by value.
    for (const GameType type : {GameType::SCXZMJ, GameType::SCXLMJ})
        registerRoomVariant(type, [type] { return std::make_unique<SichuanVariant>(type); });
    registerRuleWelcomes();
}

// Hostesses cover eight game types but tips only five: CSMJ, SCXZMJ and SCXLMJ get none here.
void registerRuleWelcomes() {
    registerGuideTips(GameType::GBMJ, guobiaoGuideTips());
    registerGuideTips(GameType::GDMJ, guangdongGuideTips());
    registerGuideTips(GameType::SHMJ, shanghaiGuideTips());
    registerGuideTips(GameType::HBMJ, hebeiGuideTips());
    registerGuideTips(GameType::WHMJ, wuhanGuideTips());
    registerHostess(GameType::GBMJ, guobiaoHostess());
    registerHostess(GameType::GDMJ, guangdongHostess());
    registerHostess(GameType::HBMJ, hebeiHostess());
    registerHostess(GameType::SHMJ, shanghaiHostess());
    // The Wuhan hostess greets the blood battle's players too, and stays as she is between the two.
    registerHostess(GameType::WHMJ, wuhanHostess());
    registerHostess(GameType::SCXZMJ, wuhanHostess());
    // The Changsha one greets the blood flow's players, and stays as she is between the two.
    registerHostess(GameType::CSMJ, changshaHostess());
    registerHostess(GameType::SCXLMJ, changshaHostess());
}

// GBMJ gets no entry here.
void registerRuleResults() {
    registerResultVariant(GameType::GDMJ, [] { return std::make_unique<GuangdongResultVariant>(); });
    registerResultVariant(GameType::SHMJ, [] { return std::make_unique<ShanghaiResultVariant>(); });
    registerResultVariant(GameType::HBMJ, [] { return std::make_unique<HebeiResultVariant>(); });
    registerResultVariant(GameType::WHMJ, [] { return std::make_unique<WuhanResultVariant>(); });
    registerResultVariant(GameType::CSMJ, [] { return std::make_unique<ChangshaResultVariant>(); });
    // Unlike SichuanVariant, the popup's variant is built without the game type, so both games get
    // the same behaviour from its constructor.
    for (const GameType type : {GameType::SCXZMJ, GameType::SCXLMJ})
        registerResultVariant(type, [] { return std::make_unique<ScResultVariant>(); });
}

void registerRuleAnims(AnimManager& anims) {
    registerGuangdongAnims(anims);
    anims.registerAnim<AnimSCCha>({.level = 3}, SCChaParams{.animType = AnimSCChaType::AnimChaHuaZhu});
    // birdFlightTo gives the flight to SEAT_4; the status and the tile have to be filled in before
    // registerAnim receives the parameters.
    ZhaNiaoParams bird = birdFlightTo(SEAT_4);
    bird.zhaNiaoStatus = true;
    bird.zhaNiaoCard = Tile{0x15};
    anims.registerAnim<AnimZhaNiao>({.level = 99}, bird);
}

} // namespace mj
