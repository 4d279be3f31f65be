// A scene with what the table's widgets draw and sound with: pictures, texts, the ui services, the sound setting and
// its player, and the room's configuration. For tests of hand panels and their kin without a room, whose host may be
// a `QuietPanelHost`.
#pragma once

#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/table/room_config.h"
#include "support/ui_scene_test.h"
#include "tools/props/quiet_panel_host.h"

namespace mj {

class TableSceneTest : public UiSceneTest {
protected:
    TableSceneTest() {
        globals.create<GameSetting>();
        globals.create(kEffectPlayer);
        globals.create(G_RoomCfg);
    }
};

} // namespace mj
