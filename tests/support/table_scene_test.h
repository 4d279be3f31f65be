// A scene with what the table's widgets draw and sound with: pictures, texts, the ui services, and the models (the
// sound setting and its player, and the room's configuration among them). For tests of hand panels and their kin
// without a room, whose host may be a `QuietPanelHost`.
#pragma once

#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/table/room_config.h"
#include "support/ui_scene_test.h"
#include "tools/props/quiet_panel_host.h"
#include "tools/props/sample_models.h"

namespace mj {

class TableSceneTest : public UiSceneTest {
protected:
    TableSceneTest() { createSampleModels(globals); }
};

} // namespace mj
