/*
 * Answers the calls about the game as a whole: the base information, notices, updates and a few
 * fixed replies. The base information is the one that reads the account: the client sends two bit
 * masks, and each goes through a `MaskedReply` that keeps the values asked for. The methods reach
 * the API through the subject registered at the end.
 */
#include "standin/server.h"
#include "standin/web/subjects.h"
#include "standin/web/welfare.h"

namespace mj::standin {
namespace {

/// Each bit of a mask asks for one value, which the reply names by the bit's decimal value.
class MaskedReply {
public:
    explicit MaskedReply(const Json& mask) : m_mask(mask.asInt64()) {}

    // Mask 5 has bits 1 and 4, so of the values added only those for 0x1 and 0x4 stay, under the
    // keys "1" and "4". The value is worked out by the caller even when its bit is not set, so it
    // should be cheap and change nothing.
    MaskedReply& add(std::int64_t bit, Json value) {
        if (m_mask & bit) m_reply.set(std::to_string(bit), std::move(value));
        return *this;
    }
    // Moves the reply out, so it is called once, after the last `add`.
    Json take() { return std::move(m_reply); }

private:
    std::int64_t m_mask;
    Json m_reply = Json::object();
};

void giveBaseInfo(const WebCall& call) {
    const Account& account = call.account();
    const Json& masks = call.params["cfgParam"];

    const Json share =
        Json::object({{"title", "来打麻将"}, {"desc", "和我一起搓几圈"}, {"logo", ""}, {"url", "http://127.0.0.1/"}});
    MaskedReply common(masks["s1"]);
    common.add(0x1, "绑定手机号，账号更安全").add(0x2, "").add(0x4, kBrokenLine).add(0x8, 0).add(0x100, share);

    // Mail older than the time it is kept does not count as unread, and the friends' gifts below
    // are held to the same limit.
    const std::int64_t oldest = call.server.unixTime() - kMailKeptSeconds;
    const int unread = static_cast<int>(std::ranges::count_if(
        account.mails, [oldest](const Mail& mail) { return !mail.isRead && mail.time >= oldest; }));
    const Json items = Json::object({{std::to_string(static_cast<int>(ItemId::Trumpet)), account.trumpets}});
    // The keys are decimal while the bits here are in hex: a mask of 0x240 is answered under "64"
    // with tomorrow's sign-in coins and under "512" with the unread mail.
    MaskedReply mine(masks["d1"]);
    mine.add(0x1, account.phone.empty() ? 0 : 1)
        .add(0x2, account.hasPaid ? 1 : 0)
        .add(0x4, 0)
        .add(0x8, peakAwardFor(call.server, account))
        .add(0x10, 0)
        .add(0x20, account.isVerified ? 1 : 0)
        .add(0x40, tomorrowsSignReward(account, call.server.today()))
        .add(0x80, account.biggestWin)
        .add(0x100, items)
        .add(0x200, unread)
        .add(0x400, newGiftOpen(account) ? 1 : 0)
        .add(0x800, static_cast<int>(std::ranges::count_if(
                        account.gifts, [oldest](const FriendGift& gift) { return gift.time >= oldest; })))
        .add(0x1000, account.huaFee)
        .add(0x2000, anyBoxReady(account, call.server.today()) ? 1 : 0)
        .add(0x4000, 1)
        .add(0x8000, 1);
    call.reply(Json::object({{"s1", common.take()}, {"d1", mine.take()}}));
}

void listNotices(const WebCall& call) {
    const Json welcome = Json::object({{"title", "欢迎来到麻将馆"},
                                       {"content", "这里有八种地方玩法，新手场的底注最低。\n祝您手气长红！"},
                                       {"link_type", 0},
                                       {"link_content", ""},
                                       {"start_time", "2026-01-01"}});
    call.reply(Json::array({welcome}));
}

/// This is the newest version there is, so there is no offer: a refusal, which the settings tell as "暂无版本更新" and
/// the lobby's start-up popups pass over.
void tellUpdate(const WebCall& call) {
    call.refuse("已是最新版本");
}

// The methods open to anyone must not ask for the caller's account, since nobody may be signed in
// yet. The others keep the default access, on which `giveBaseInfo` relies.
void addSystemMethods(WebApi& api) {
    api.on("baseinfo#index", giveBaseInfo);
    api.on("system#notices", listNotices, WebApi::Access::Anyone);
    api.on("system#update", tellUpdate, WebApi::Access::Anyone);
    // The version that a player updated to has no award of its own.
    api.on("system#upnotice", [](const WebCall& call) { call.reply(Json::object()); });
    api.on("system#upaward", [](const WebCall& call) { call.refuse("没有可以领取的更新奖励"); });
    api.on("activity#actrelated", [](const WebCall& call) { call.reply(Json::object({{"act_num", 0}})); });
    api.on("apple#push", [](const WebCall& call) { call.reply(Json::object()); });
}

} // namespace

// Initialising this constant is what registers the subject; its value is not read here.
const bool kSystemSubject = webSubject("system", addSystemMethods);

} // namespace mj::standin
