// Every registered popup, opened with its sample data over a plain backdrop.
#include "anim/keyframe/atom_anim_manager.h"
#include "anim/particle/particle_system.h"
#include "anim/vector/swf_table.h"
#include "app/native/native_event.h"
#include "app/pay/unite_pay.h"
#include "base/files.h"
#include "engine/game_string.h"
#include "main/registries.h"
#include "model/economy/prop_data.h"
#include "model/friend_room/bill_data.h"
#include "model/friend_room/series_end.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "model/social/contact_data.h"
#include "model/social/friend_data.h"
#include "model/social/invitations.h"
#include "model/social/mail_data.h"
#include "model/social/personal_chat_data.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "model/welfare/box_info_data.h"
#include "model/welfare/daily_gifts.h"
#include "model/welfare/lobby_news.h"
#include "model/welfare/welfare_info_data.h"
#include "net/socket_mgr.h"
#include "platform/native/native_memory.h"
#include "screens/common/animation_particles.h"
#include "screens/common/announce_anim.h"
#include "screens/friend_room/friend_room_windows.h"
#include "screens/rules/rule_sets.h"
#include "screens/social/friends/friend_windows.h"
#include "screens/social/rank_popu.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/props/quiet_devices.h"
#include "tools/props/quiet_model_host.h"
#include "tools/props/sample_edition.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

const GalleryPage popups("popups", [](Studio& studio) {
    QuietModelHost host;
    NativeMemory nativeMemory;
    PageServices services;
    createUiServices(services);
    services.create<ParticleSystem>();
    // The shop's coins sparkle.
    services.create<AtomAnimManager>(assetDirectory() + "/animations");
    // The chooser's Changsha figure is a frame of her film.
    services.create<SwfTables>(assetDirectory() + "/animations/vectors");
    createSampleModels(services, host);
    // The table's chat offers the phrases of the string table.
    GameString::load("string", "zh");
    // The edition with its adapters, over the server's switches as they stand before any answer.
    createSampleEditionAtTable(services);
    ShieldData::getInstance().mmPay.set(false);
    // What the popups show and ask for. Nothing answers here: a popup's stage plays the answer back.
    MyUserData->id.set(UserId{1001});
    services.create<AnnounceAnim>();
    // A won hand's result rains coins.
    services.create<AnimationParticles>();
    // The pages that the device would show open nothing here.
    services.create<NativeEvent>(nativeMemory, nullptr);
    // No gate, so that the connection is never opened.
    HallConfig::getInstance().gate = {};
    services.create(GameSocketMgr);
    createQuietFeedbackDesk(services);
    services.create<UnitePay>();
    registerResults();
    // The chooser's figures are the rule sets' hostesses.
    registerRuleWelcomes();
    addBackdrop();
    for (const WindowTag tag : WindowConfigMap::getInstance().tags()) {
        WindowManager::getInstance().openSample(tag);
        if (tag == WindowTag::MessageBox)
            studio.filmstrip(6, 50ms, "opening");
        else
            studio.advance(400ms);
        // A won hand's result rains coins, which the animations page shows; here each popup stands alone.
        if (ParticleNode* rain = AnimationParticles::coinEmitter()) rain->destroy();
        // Nor does the toast of a request that found no connection belong to the popup.
        if (DrawingBase* toast = stageRoot().findChildByName("alarmTip")) toast->destroy();
        studio.shoot(windowTagName(tag));
        if (tag == WindowTag::FriendRoomPopu) {
            // The page's second tab: the records and a score sheet.
            showSampleFriendRoomBills();
            studio.advance(400ms);
            studio.shoot("FriendRoomPopu-bills");
        }
        if (tag == WindowTag::RankPopu) {
            // The other two boards, whose pages the sample answered too.
            auto* page = dynamic_cast<RankPopu*>(WindowManager::getInstance().containsWindowByTag(tag));
            for (const auto& [board, name] :
                 {std::pair{RankBoard::Record, "RankPopu-record"}, std::pair{RankBoard::Wealth, "RankPopu-wealth"}}) {
                if (!page) break;
                page->choose(board);
                studio.advance(400ms);
                if (DrawingBase* toast = stageRoot().findChildByName("alarmTip")) toast->destroy();
                studio.shoot(name);
            }
        }
        if (tag == WindowTag::FriendPopu) {
            showSampleFriendRequests();
            studio.advance(400ms);
            studio.shoot("FriendPopu-requests");
            showSampleAddFriends();
            studio.advance(400ms);
            studio.shoot("FriendPopu-add");
            showSampleFaceRoom();
            studio.advance(400ms);
            // The room's packets go nowhere here, and the toast that says so is no part of the page.
            if (DrawingBase* toast = stageRoot().findChildByName("alarmTip")) toast->destroy();
            studio.shoot("FriendPopu-face");
        }
        // The announcement bar that a page placed over itself is the lobby's, not the next popup's.
        AnnounceAnim::getInstance().setVisible(false);
        WindowManager::getInstance().closeWindowByTag(tag);
        studio.advance(400ms);
    }
});

} // namespace
} // namespace mj
