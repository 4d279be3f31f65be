// The fixture of the widget tests: the services of src/ui, the layouts beside this file and a few plain pictures.
#pragma once

#include "engine/event_dispatcher.h"
#include "engine/keyboard.h"
#include "engine/pictures.h"
#include "engine/res_text.h"
#include "platform/bitmap.h"
#include "support/scene_test.h"
#include "ui/ui_services.h"

namespace mj {

inline constexpr Color kPaper{250, 240, 220};
inline constexpr Color kJade{20, 160, 100};

inline void addTestPictures() {
    Pictures::getInstance().add("paper.png", Bitmap::filled({50, 40}, kPaper));
    Pictures::getInstance().add("jade.png", Bitmap::filled({100, 80}, kJade));
}

class UiTest : public SceneTest {
protected:
    UiTest() {
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        globals.create<Keyboard>();
        createUiServices(globals, MJ_TEST_LAYOUTS);
        addTestPictures();
    }
};

} // namespace mj
