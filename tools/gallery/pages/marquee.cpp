// The announcement bar in the lobby's place, running a player's line and then a red packet.
#include "screens/common/announce_anim.h"
#include "tools/gallery/gallery.h"
#include "tools/gallery/props.h"
#include "tools/props/quiet_model_host.h"
#include "tools/props/sample_models.h"
#include "ui/ui_services.h"

namespace mj {
namespace {

// Puts two messages of different kinds in the announcement queue and photographs the bar at two
// moments of one continuous run. The services and sample models are created before the bar, and
// the bar is playing before the messages arrive.
const GalleryPage marquee("marquee", [](Studio& studio) {
    QuietModelHost host;
    PageServices services;
    createUiServices(services);
    createSampleModels(services, host);
    AnnounceAnim& bar = services.create<AnnounceAnim>();
    addBackdrop();
    bar.play(AnnounceScene::Lobby);
    MsgQueue& queue = AnnounceAnim::getQueue();
    queue.push(
        {.type = WorldChatType::Player, .title = "世界", .name = "东风不败", .msg = "今晚八点国标擂台，谁来一战？"});
    queue.push({.type = WorldChatType::RedPacket,
                .title = "红包",
                .name = "财神爷",
                .msg = "发了一个大红包，快来抢！",
                .priority = 3,
                .packetId = 1,
                .fromId = UserId{7}});
    studio.advance(2500ms);
    studio.shoot("player");
    // The clock runs on from the first shot, so this one falls 16.5 seconds after the messages
    // were queued.
    studio.advance(14000ms);
    studio.shoot("red-packet");
});

} // namespace
} // namespace mj
