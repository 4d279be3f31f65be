#include "model/models.h"

#include "engine/system.h"
#include "model/economy/item_data.h"
#include "model/economy/prop_data.h"
#include "model/economy/red_packet_data.h"
#include "model/economy/shop_data.h"
#include "model/friend_room/bill_data.h"
#include "model/friend_room/series_end.h"
#include "model/game_types.h"
#include "model/help/help_texts.h"
#include "model/model_host.h"
#include "model/player/base_info_data.h"
#include "model/player/shield_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/settings/game_config.h"
#include "model/settings/game_setting.h"
#include "model/settings/guide_config.h"
#include "model/settings/hall_config.h"
#include "model/settings/record_data.h"
#include "model/social/contact_data.h"
#include "model/social/feedback_data.h"
#include "model/social/friend_data.h"
#include "model/social/invitations.h"
#include "model/social/mail_data.h"
#include "model/social/personal_chat_data.h"
#include "model/social/world_chat.h"
#include "model/sound/game_sound.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "model/welfare/box_info_data.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/lobby_news.h"

namespace mj {

Global<std::reference_wrapper<ModelHost>> CurrentModelHost;

Models::Models(const Deployment& deployment, ModelHost& host) {
    m_globals.create(CurrentModelHost, host);
    m_globals.create<Deployment>(deployment);
    m_globals.create(GameSupportStateMap, kGameTypes.begin(), kGameTypes.end());
    m_globals.create(kMusicPlayer);
    m_globals.create(kEffectPlayer);

    m_globals.create<WorldChatHistory>();
    m_globals.create<WorldChatGongGao>();
    m_globals.create<MsgQueue>();
    m_globals.create<GameConfig>().load();
    m_globals.create<GuideConfig>();
    m_globals.create(MyHelpTexts);
    createLobbyModels();
    createSocialModels();
    createRewardModels();
    m_globals.create<HallConfig>();
    m_globals.create(G_RoomCfg);
    m_globals.create<GameSetting>();
}

void Models::createLobbyModels() {
    m_globals.create(MyUserData);
    m_globals.create(MyPackageData);
    m_globals.create(MyNoticeData);
    m_globals.create(MyPayData);
    m_globals.create(MyUpdateData);
    m_globals.create(MyFirstPayBagData);
    m_globals.create(MySignAwardData);
    m_globals.create(MyMoneyRecommendData);
    m_globals.create(MyLevelConfigData);
    m_globals.create(MyPropData);
    m_globals.create(MyActivitiesData);
    m_globals.create(MyBaseInfoData);
    m_globals.create(MyBaseConfigData);
}

void Models::createSocialModels() {
    m_globals.create(MyAddFriendShareConfig);
    m_globals.create(MyMailData);
    m_globals.create(MyFeedbackData);
    m_globals.create(MyFriendData);
    m_globals.create(MyFriendAddData);
    m_globals.create(MyFriendAwardData);
    m_globals.create(MyFriendInviteData);
    m_globals.create(MyFriendSuggestData);
    m_globals.create(MyPersonalChatData);
    m_globals.create(MyContactData);
    m_globals.create(MyFriendRoomBillData);
    m_globals.create(MyFriendRoomOverResultData);
    m_globals.create(MyFriendRoomLeaveApplyData);
    m_globals.create(MyFriendRoomRewardMasterData);
    m_globals.create(MyRecordData);
    m_globals.create(MyFanXingConfig);
    m_globals.create(MyExchangeRecData);
    m_globals.create(GlobalFriendInviteTable);
    m_globals.create<GameInviteData>();
}

void Models::createRewardModels() {
    m_globals.create(ItemConfig);
    m_globals.create<ShieldData>(System::getPlatform() == kPlatformIOS);
    m_globals.create<NewGiftInfo>();
    m_globals.create(ExchangeItemConfig);
    m_globals.create<BoxInfoData>();
    m_globals.create<WelfareInfoData>();
    m_globals.create<RedPacketConfig>();
    m_globals.create<RedPacketData>();
}

void Models::loadSettings() {
    HallConfig::getInstance().load();
    GameSetting& setting = GameSetting::getInstance();
    setting.load();
    kMusicPlayer->setVolume(setting.musicVolume.get());
    kEffectPlayer->setVolume(setting.soundVolume.get());
}

void Models::clearForLogout() {
    MyUserData->clear();
    MyPackageData->clear();
    MySignAwardData->clear();
    MyMoneyRecommendData->clear();
    MyPayData->clear();
    MyBaseInfoData->clear();
    MyBaseConfigData->clear();
    MyFirstPayBagData->clear();
    MyMailData->clear();
    MyFeedbackData->clear();
    MyActivitiesData->clear();
    MyFriendData->clear();
    MyFriendAddData->clear();
    MyFriendSuggestData->clear();
    MyFriendAwardData->clear();
    NewGiftInfo::getInstance().clear();
    WelfareInfoData::getInstance().clear();
    MyPersonalChatData->clear();
    MyContactData->clear();
    MyFriendRoomBillData->clear();
    MyFriendRoomOverResultData->clear();
}

} // namespace mj
