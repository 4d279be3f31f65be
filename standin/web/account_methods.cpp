#include "base/text.h"
#include "standin/plain_text.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <span>

namespace mj::standin {
namespace {

/// The client keeps the characters of a nickname that begin within its first 20 bytes.
constexpr std::size_t kMaxNickBytes = 20;

bool nickFits(std::string_view nick) {
    std::size_t last = nick.size();
    while (last > 0 && (static_cast<unsigned char>(nick[last - 1]) & 0xC0) == 0x80) --last;
    return last == 0 || last - 1 < kMaxNickBytes;
}

/// Why the player may not take `nick` as a nickname, in words that show the player what to mend; empty when it may.
/// A mark that no one sees is named, since the field shows the nickname without it.
std::string_view nickRefusal(std::string_view nick) {
    if (nick.empty()) return "昵称不能为空";
    if (!nickFits(nick)) return "昵称太长，请重新输入";
    if (nick.find('%') != std::string_view::npos) return "输入的昵称中包含非法字符";
    switch (textFault(nick)) {
    case TextFault::None: return {};
    case TextFault::Control: return "昵称中含有控制字符，请重新输入";
    case TextFault::Invisible: return "昵称中含有看不见的字符，请重新输入";
    case TextFault::NotUtf8: break;
    }
    return "昵称不合法，请重新输入";
}

Json profile(const Account& account) {
    Json titles = Json::object();
    for (int id = 0; id < account.titlesUnlocked(); ++id) titles.set(std::to_string(id), Account::titleName(id));
    return Json::object({{"mid", account.id.value},
                         {"nick", account.nick},
                         {"sex", account.sex},
                         {"money", account.money},
                         {"level", account.level},
                         {"exp", account.exp},
                         {"exp_cur", account.expInLevel()},
                         {"exp_need", account.expToNextLevel()},
                         {"wintimes", account.wins},
                         {"drawtimes", account.draws},
                         {"losetimes", account.losses},
                         {"title", account.title()},
                         {"tid", account.titleId},
                         {"tarr", titles},
                         {"bimg", account.avatar},
                         {"simg", account.avatar}});
}

/// Of the caller, or of the player that "mid" names.
void giveProfile(const WebCall& call) {
    const UserId asked{call.params["mid"].asInt(call.account().id.value)};
    const Account* account = call.server.accounts().find(asked);
    if (!account) return call.refuse("该玩家不存在");
    call.reply(profile(*account));
}

void changeProfile(const WebCall& call) {
    Account& account = call.account();
    const Json& asked = call.params;
    Json changed = Json::object();
    if (asked.contains("nick")) {
        const std::string nick(trim(asked["nick"].asString()));
        if (const std::string_view refusal = nickRefusal(nick); !refusal.empty()) return call.refuse(refusal);
        account.nick = nick;
        changed.set("nick", nick);
    }
    if (asked.contains("sex")) {
        account.sex = asked["sex"].asInt() == 0 ? 0 : 1;
        changed.set("sex", account.sex);
    }
    if (asked.contains("tid")) {
        const int title = asked["tid"].asInt(-1);
        if (title < 0 || title >= account.titlesUnlocked()) return call.refuse("该称号尚未解锁");
        account.titleId = title;
        changed.set("tid", title);
    }
    call.reply(std::move(changed), "修改成功");
}

/// The player's record of the rule set that "gid" names, from the hands played there.
void giveBestRecord(const WebCall& call) {
    const int type = call.params["gid"].asInt(static_cast<int>(GameType::GBMJ));
    const auto found = call.account().bestRecords.find(type);
    const BestRecord record = found == call.account().bestRecords.end() ? BestRecord{} : found->second;
    call.reply(Json::object({{"gid", type},
                             {"round", record.hands},
                             {"maxwm", record.biggestWin},
                             {"maxfan", record.bestScore},
                             {"bestpx", record.bestHand},
                             {"gangsum", record.kongs},
                             {"gensum", record.gens},
                             {"husum", record.wins}}));
}

/// Nickname, sex and avatar of each player asked for: the people of a face-to-face channel, or of a friend room's
/// bill, so never more than `kMostDescribed`.
void describePlayers(const WebCall& call) {
    constexpr std::size_t kMostDescribed = 16;
    const Json& ids = call.params["param"]["mids"];
    if (ids.size() > kMostDescribed) return call.refuse("一次查询的玩家过多");
    Json described = Json::object();
    for (const Json& id : ids.items()) {
        const Account* account = call.server.accounts().find(UserId{id.asInt()});
        if (!account) continue;
        described.set(std::to_string(account->id.value),
                      Json::object({{"nick", account->nick}, {"sex", account->sex}, {"simg", account->avatar}}));
    }
    call.reply(std::move(described));
}

/// A few players at once, as a table shows them: of the ids asked for, the first `kMostAsked`.
void describeSeveral(const WebCall& call) {
    constexpr std::size_t kMostAsked = 16;
    Json list = Json::array();
    const std::vector<Json>& ids = call.params["mids"].items();
    for (const Json& id : std::span(ids).first(std::min(ids.size(), kMostAsked))) {
        const Account* account = call.server.accounts().find(UserId{id.asInt()});
        if (!account) continue;
        list.push(Json::object({{"mid", account->id.value},
                                {"nick", account->nick},
                                {"sex", account->sex},
                                {"money", account->money},
                                {"simg", account->avatar}}));
    }
    call.reply(std::move(list));
}

/// A name of two to ten bytes and a number of 15 digits, or of 17 and a digit or X, as the cards have them.
bool plausibleRealName(const std::string& name, const std::string& idcard) {
    constexpr std::size_t kShortest = 4;
    constexpr std::size_t kLongest = 10;
    if (name.size() < kShortest || name.size() > kLongest) return false;
    if (idcard.size() != 15 && idcard.size() != 18) return false;
    for (std::size_t k = 0; k < idcard.size(); ++k) {
        const char c = idcard[k];
        const bool last = k + 1 == idcard.size() && idcard.size() == 18;
        if (!(c >= '0' && c <= '9') && !(last && (c == 'X' || c == 'x'))) return false;
    }
    return true;
}

/// Only that the check was passed is kept, not the name or the number.
void checkRealName(const WebCall& call) {
    if (!plausibleRealName(call.params["name"].asString(), call.params["idcard"].asString()))
        return call.refuse("认证失败，请核对姓名和身份证号码");
    call.account().isVerified = true;
    call.reply(Json::object(), "认证成功");
}

void addAccountMethods(WebApi& api) {
    api.on("user#getinfo", giveProfile, WebApi::Access::SignedIn, WebApi::Mid::Subject);
    api.on("user#updateinfo", changeProfile);
    api.on("user#getuserbestdata", giveBestRecord);
    api.on("friend#userinfo", describePlayers);
    api.on("user#getinfos", describeSeveral);
    // Only that it was given is kept, not the name or the number.
    api.on("user#verify", checkRealName);
}

} // namespace

const bool kAccountSubject = webSubject("account", addAccountMethods);

} // namespace mj::standin
