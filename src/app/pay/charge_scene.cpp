/*
 * Builds the part of the scene report that tells where the player was when paying. The charge type
 * and game state give a first guess, which an open window can replace. `createOrder` merges the
 * result into its report.
 */
#include "app/pay/charge_scene.h"

#include "app/app.h"
#include "engine/state_machine.h"
#include "model/settings/game_setting.h"
#include "model/table/room_config.h"
#include "ui/windows/window_manager.h"

namespace mj {

Json getChargeSceneData(std::optional<ChargeType> chargeType) {
    ChargeScene scene = ChargeScene::Lobby;
    // Being in the room outweighs the charge type.
    if (StateChange::currentState() == States::Room) {
        scene = ChargeScene::Room;
    } else if (chargeType == ChargeType::NotEnoughMoney) {
        scene = ChargeScene::LessMoney;
    } else if (chargeType == ChargeType::BrokeCharge) {
        scene = ChargeScene::Broke;
    }
    // The guess above survives only in the second scene with none of these windows open. If
    // several are open, the first one tested wins.
    if (GameSetting::getInstance().isSecondScene.get()) {
        const WindowManager& windows = WindowManager::getInstance();
        if (windows.containsWindowByTag(WindowTag::UserPopu)) {
            scene = ChargeScene::UserInfo;
        } else if (windows.containsWindowByTag(WindowTag::ShopPopu)) {
            scene = ChargeScene::Market;
        } else if (windows.containsWindowByTag(WindowTag::RechargePopu)) {
            scene = ChargeScene::Broke;
        }
    } else {
        scene = ChargeScene::Lobby;
    }
    // Outside a room the level is sent as 0 and the room configuration is not read.
    const bool inRoom = app->isInRoom();
    return Json::object({{"bankrupt", App::checkIsBroke() ? 1 : 0},
                         {"party_level", inRoom ? G_RoomCfg->level.get() : 0},
                         {"scene_id", static_cast<int>(scene)}});
}

} // namespace mj
