// The player's page beyond its profile: the best record of a won hand with its melds and patterns, and a log of
// red packets received, as they stand once the server has answered.
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/fan_xing_config.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "net/socket_mgr.h"
#include "screens/user/user_popu.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/props/quiet_model_host.h"
#include "tools/props/sample_edition.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"
#include "ui/windows/window_manager.h"

namespace mj {
namespace {

BestRecord sampleRecord() {
    const auto tiles = [](std::initializer_list<int> bytes) {
        Tiles made;
        for (const int value : bytes) made.emplace_back(value);
        return made;
    };
    return {.round = 1'024,
            .money = 1'234'567,
            .maxFan = 6,
            .hand = BestHand{.iExtraCards = {tiles({0x05, 0x05, 0x05, 0x05}), tiles({0x16, 0x17, 0x18})},
                             .iHandCards = tiles({0x21, 0x22, 0x23, 0x27, 0x27, 0x27, 0x29, 0x29}),
                             .fanXing = {{2, 2}, {5, 1}, {101, 1}}},
            .gangNum = 1,
            .genNum = 1,
            .huNum = 3};
}

/// The longest hand that a win records: four kongs, two of them concealed, a pair and the eight flowers.
BestRecord longestRecord() {
    BestHand hand{.iHandCards = {Tile(0x27), Tile(0x27)}, .fanXing = {{1, 88}}};
    for (const int kong : {0x01, 0x19, 0x25, 0x31}) hand.iExtraCards.push_back(Tiles(4, Tile(kong)));
    for (int flower = 0x51; flower <= 0x58; ++flower) hand.iExtraCards.push_back({Tile(flower)});
    return {.round = 88, .money = 99'999'999, .maxFan = 88, .hand = std::move(hand)};
}

std::vector<std::shared_ptr<RedPacketHistory>> sampleEntries() {
    std::vector<std::shared_ptr<RedPacketHistory>> entries;
    for (const char* nick : {"稳坐钓鱼台的老茶客们", "江南烟雨", "Wanderer", "小茉莉"}) {
        auto& entry = entries.emplace_back(std::make_shared<RedPacketHistory>());
        entry->nick = nick;
        entry->desc = "2026-12-29 10:08";
        entry->money = 123'456;
    }
    return entries;
}

const GalleryPage userPage("user", [](Studio& studio) {
    QuietModelHost host;
    PageServices services;
    createUiServices(services);
    createSampleModels(services, host);
    createSampleEditionAtTable(services);
    // No gate: the page's requests go nowhere, and the answers are played back below.
    HallConfig::getInstance().gate = {};
    services.create(GameSocketMgr);
    MyUserData->id.set(UserId{1001});
    MyUserData->nick.set("一二三四五六七");
    MyFanXingConfig->fill({{"28", {{"2", "清一色"}, {"5", "碰碰胡"}, {"101", "根"}}}});
    RedPacketConfig::getInstance().open.set(true);
    addBackdrop();

    auto& popup = *WindowManager::getInstance().open<UserPopu>({}, WindowStyle::NORMAL);
    const auto showBest = [&popup](GameType type, const BestRecord& record) {
        GameConfig::getInstance().setLastType(type);
        popup.showTab(UserPopu::Tab::BestGrade);
        dispatch(BestRecordLoaded{type, record});
    };
    const auto shoot = [&studio](const char* name) {
        studio.advance(400ms);
        // The toasts of the requests that found no connection do not belong to the page.
        if (DrawingBase* toast = stageRoot().findChildByName("alarmTip")) toast->destroy();
        studio.shoot(name);
    };
    showBest(GameType::SCXLMJ, sampleRecord());
    shoot("best-record");

    popup.showTab(UserPopu::Tab::ReceivedLog);
    dispatch(RedPacketLogPage{
        .log = RedPacketLog::Received, .succeeded = true, .num = 4, .money = 493'824, .entries = sampleEntries()});
    shoot("received-log");

    showBest(GameType::GBMJ, longestRecord());
    shoot("best-record-longest");
});

} // namespace
} // namespace mj
