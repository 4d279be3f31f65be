#include "screens/common/lobby_cover.h"

#include "model/settings/game_setting.h"

namespace mj {
namespace {

/// Goes with its page, and shows the lobby again as it goes.
class LobbyCover final : public Owner {
protected:
    void teardown() override { GameSetting::getInstance().isSecondScene.set(false); }
};

} // namespace

void coverLobby(Owner& page) {
    GameSetting::getInstance().isSecondScene.set(true);
    create<LobbyCover>(page);
}

} // namespace mj
