/*
 * Sells a broadcast to everyone online for one trumpet from the caller's account. The message is
 * checked first, then the trumpet is taken, the notice goes out through the server, and the reply
 * carries the number of trumpets left.
 */
#include "protocol/packets/pushes.h"
#include "standin/plain_text.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

namespace mj::standin {
namespace {

// Counted in bytes, so a text of three-byte Chinese characters may hold 40 of them.
constexpr std::size_t kMaxWords = 120;
/// The marquee's kind for what a player says, and the label that it shows before the speaker.
constexpr int kPlayerWords = 3;
constexpr std::string_view kChannel = "世界";

/// Costs a trumpet, and reaches everyone online.
void speakToAll(const WebCall& call) {
    Account& account = call.account();
    const Json& param = call.params["param"];
    const std::string words = param["msg"].asString();
    if (words.empty()) return call.refuse("输入为空，请重新输入");
    if (words.size() > kMaxWords) return call.refuse("说的话太长了");
    if (!isPlainText(words)) return call.refuse(kNotPlainText);
    if (account.trumpets <= 0) return call.refuse("您没有喇叭了");

    // Taken only after the last check, so a refused message costs nothing.
    --account.trumpets;
    // The same words travel twice: plain in iMsg, and in this record with the speaker's name and
    // id, encoded into iJsonStr.
    const Json said = Json::object({{"title", kChannel},
                                    {"name", account.nick},
                                    {"msg", words},
                                    {"uid", account.id.value},
                                    {"area", param["area"].asString()},
                                    {"timestamp", call.server.unixTime()}});
    call.server.pushToAll(
        GlobalNotice{.iType = kPlayerWords, .iPlayTimes = 1, .iMsg = words, .iPriority = 1, .iJsonStr = said.encode()});
    call.reply(Json::object({{"num", account.trumpets}}), "发送成功");
}

void addChatMethods(WebApi& api) {
    api.on("market#sendsouna", speakToAll);
}

} // namespace

const bool kChatSubject = webSubject("chat", addChatMethods);

} // namespace mj::standin
