#include "tools/gallery/popup_models.h"

#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/economy/shop_data.h"
#include "model/game_types.h"
#include "model/help/help_texts.h"
#include "model/player/shield_data.h"
#include "model/settings/deployment.h"
#include "model/settings/fan_xing_config.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/settings/guide_config.h"
#include "model/social/world_chat.h"
#include "model/table/level_config_data.h"

namespace mj {

void createPopupModels(Globals& services) {
    services.create<Deployment>();
    services.create<GameConfig>();
    services.create<GameSetting>();
    services.create<GuideConfig>();
    services.create(GameSupportStateMap, kGameTypes.begin(), kGameTypes.end());
    services.create(MyLevelConfigData);
    services.create(MyHelpTexts);
    services.create<ShieldData>(false);
    services.create(MyFanXingConfig);
    services.create<RedPacketConfig>();
    services.create<RedPacketData>();
    services.create<WorldChatHistory>();
    services.create(MyPackageData);
    services.create(MyPayData);
    services.create(MyFirstPayBagData);
    services.create(ItemConfig);
    services.create(ExchangeItemConfig);
    services.create(MyExchangeRecData);
}

} // namespace mj
