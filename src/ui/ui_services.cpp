/*
 * Creates the shared objects of the user interface one after the other, handing the layout folder
 * to the scene loader alone.
 */
#include "ui/ui_services.h"

#include "ui/layers/scene_loader.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/game_loading.h"
#include "ui/ui_config.h"
#include "ui/widgets/text_editor.h"
#include "ui/widgets/toast.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {

void createUiServices(Globals& globals, const std::string& layoutFolder) {
    // Comes first, so that the widget defaults can already be read while the later objects are
    // made.
    globals.create<UIConfig>();
    globals.create<SceneLoader>(layoutFolder);
    globals.create<Toast>();
    globals.create<TextEditing>();
    globals.create<AlarmTip>();
    globals.create<AlarmNotice>();
    globals.create<ToastShade>();
    globals.create<WindowConfigMap>();
    globals.create<WindowManager>();
    globals.create<GameLoading>();
}

} // namespace mj
