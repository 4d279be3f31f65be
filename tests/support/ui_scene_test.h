// A scene with what widgets draw with: the game's pictures, the texts' defaults and the ui services over the game's
// layouts.
#pragma once

#include "engine/pictures.h"
#include "engine/res_text.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"

namespace mj {

class UiSceneTest : public SceneTest {
protected:
    UiSceneTest() {
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        createUiServices(globals);
    }
};

} // namespace mj
