/*
 * Builds the client's services for each test and stands between the test and the simulated
 * network. Answers skip the network and go straight to the registered handler, while whatever the
 * client sends is collected from the link and sorted into web requests and other packets.
 */
#include "app/reply_test.h"
#include "app/pay/unite_pay.h"

#include "app/login_method.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_handlers.h"
#include "model/player/user_data.h"
#include "net/php_manager.h"
#include "support/ui_scene_test.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/widgets/text.h"

namespace mj {

// Models come first and outlive the services. The socket has to be open before a test can see
// requests, and whatever was sent while opening it is collected and dropped, so each test starts
// with nothing sent.
ReplyTest::ReplyTest() {
    m_models.emplace(Deployment(), host).loadSettings();
    m_connection.create<PhpManager>(Json::object(), kPlatformAndroid);
    m_connection.create(GameSocketMgr);
    m_connection.create<LoginMethod>();
    m_connection.create<PlatformManager>(1, LoginMethod::getInstance());
    m_connection.create<UnitePay>();
    installReplyHandlers();
    GameSocketMgr->openSocket();
    EXPECT_TRUE(advanceUntil([] { return GameSocketMgr->isSocketOpen(); }));
    takeSent();
    m_web.clear();
    m_packets.clear();
}

// Takes down in reverse order: services go while the models still exist.
ReplyTest::~ReplyTest() {
    m_connection.clear();
    m_models.reset();
}

void ReplyTest::restartKeepingFiles() {
    m_connection.clear();
    m_models.reset();
    m_models.emplace(Deployment(), host).loadSettings();
}

// The ASSERT leaves only this function, so a test goes on after an unknown command, already marked
// as failed.
void ReplyTest::reply(WebCommand command, std::string_view envelope) {
    const Json decoded = Json::decode(envelope);
    EXPECT_TRUE(decoded.exists()) << envelope;
    ASSERT_TRUE(replyHandlers().has(command)) << static_cast<int>(command);
    replyHandlers().handle(command, decoded);
}

std::string ReplyTest::toast() {
    return isShown("alarmTip/text") ? find<Text>("alarmTip/text").getText() : "";
}

std::string ReplyTest::notice() {
    return isShown("alarmNotice/text") ? find<Text>("alarmNotice/text").getText() : "";
}

// Keeps both kinds of frame, so asking for web requests does not lose packets that a later
// sentPackets() wants.
void ReplyTest::takeSent() {
    machine.poll();
    // link() needs a link, and after restartKeepingFiles() or before connecting there may be none.
    if (machine.network.links().empty()) return;
    for (const Frame& frame : machine.network.link().takeFrames()) {
        if (frame.command == Command::PHP_CMD_REQUEST) {
            const auto request = decode<PhpRequest>(frame.body);
            m_web.push_back({request.cmd, request.envelope["api"]});
        } else {
            m_packets.push_back(frame);
        }
    }
}

std::vector<ReplyTest::WebRequest> ReplyTest::sentWeb() {
    takeSent();
    return std::exchange(m_web, {});
}

// Empties the same store as sentWeb(): after one of them, the other finds nothing until more is
// sent.
std::vector<WebCommand> ReplyTest::sentCommands() {
    std::vector<WebCommand> commands;
    for (const WebRequest& request : sentWeb()) commands.push_back(request.command);
    return commands;
}

std::vector<Frame> ReplyTest::sentPackets() {
    takeSent();
    return std::exchange(m_packets, {});
}

void ReplyTest::signIn(int userId, Coins coins) {
    MyUserData->initUserInfo({.mid = userId, .nick = "阿明", .money = coins, .sess_id = "s"});
}

} // namespace mj
