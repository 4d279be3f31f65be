#include "net/common_php_processer.h"

#include "base/log.h"
#include "protocol/packets/web_tunnel.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/overlays/game_loading.h"

namespace mj {
namespace {

constexpr Logger logger = overridePrint("CommonPhpProcesser");
constexpr int kStatusUnreachable = 404;

} // namespace

CommonPhpProcesser::CommonPhpProcesser() {
    on<PhpResponse>(m_scope, [this](const PhpResponse& response) { onPhpResponse(response); });
    // The server gave up on the web service; the request runs into the shade's own time-out.
    passThrough<PhpTimeout>();
}

void CommonPhpProcesser::onWeb(const Owner& owner, WebCommand command, WebHandler handler) {
    m_handlers.insert_or_assign(command, WebEntry{owner.life(), std::move(handler)});
}

bool CommonPhpProcesser::hasHandler(WebCommand command) const {
    const auto found = m_handlers.find(command);
    return found != m_handlers.end() && found->second.life;
}

void CommonPhpProcesser::onPhpResponse(const PhpResponse& response) {
    const Json& envelope = response.data;
    logger.printInfo("web reply {:#x} status {}", static_cast<int>(response.cmd), envelope["status"].asString());
    if (envelope.exists() && envelope["status"].asInt() == kStatusUnreachable) {
        // Not acknowledged: the shade waits out its time-out and then tells the command's tip.
        AlarmTip::play(envelope["msg"].asString());
        return;
    }
    if (hasHandler(response.cmd)) {
        // A copy, since the handler may register handlers in turn.
        const WebHandler handler = m_handlers.at(response.cmd).handler;
        if (envelope.exists()) {
            handler(envelope);
        } else {
            const std::string text = fmt::format("0x{:04X}数据异常, 请稍后重试", static_cast<int>(response.cmd));
            logger.printInfo("{}", text);
            AlarmTip::play(text);
        }
    }
    GameLoading::getInstance().onCommandResponse(response.cmd);
}

} // namespace mj
