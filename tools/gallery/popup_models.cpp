#include "tools/gallery/popup_models.h"

#include "model/game_types.h"
#include "model/help/help_texts.h"
#include "model/settings/deployment.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/table/level_config_data.h"

namespace mj {

void createPopupModels(Globals& services) {
    services.create<Deployment>();
    services.create<GameConfig>();
    services.create<GameSetting>();
    services.create(GameSupportStateMap, kGameTypes.begin(), kGameTypes.end());
    services.create(MyLevelConfigData);
    services.create(MyHelpTexts);
}

} // namespace mj
