// A scene with what the table's widgets draw and sound with: pictures, texts, the ui services, the sound setting and
// its player, and the room's configuration. For tests of hand panels and their kin without a room.
#pragma once

#include "engine/pictures.h"
#include "engine/res_text.h"
#include "model/settings/game_setting.h"
#include "model/sound/game_sound.h"
#include "model/table/room_config.h"
#include "screens/table/hand/card_panel.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"

namespace mj {

class TableSceneTest : public SceneTest {
protected:
    TableSceneTest() {
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        createUiServices(globals);
        globals.create<GameSetting>();
        globals.create(kEffectPlayer);
        globals.create(G_RoomCfg);
    }
};

/// A hand panel's host that asks for nothing.
struct QuietPanelHost : CardPanelHost {
    void requestOutCard(Tile, bool) override {}
    void showTableCardUpTip(std::optional<Tile>) override {}
    void showOutCardFinger(Vec2) override {}
    void showTingTipView(const std::vector<TingHint>&) override {}
    void hideTingTipView() override {}
    void forceReconnect() override {}
    void playOutCardSound(Tile) override {}
    void playOperateSound(OpValue) override {}
    void playFlowerAnim(Vec2) override {}
};

} // namespace mj
