/*
 * Lists, shows, deletes and pays out the caller's own mail. Each method drops outdated mail before
 * it looks at the rest, so a letter that was listed a moment ago may be refused as gone. The
 * methods for a single letter share findMail and change the account's letter in place through its
 * pointer. The isCollected flag ties them together: it lets a gift be credited once, and a letter
 * with an uncollected gift cannot be deleted.
 */
#include "base/saturating.h"
#include "standin/server.h"
#include "standin/web/subjects.h"

#include <ranges>

namespace mj::standin {
namespace {

/// The caller's mail that the request names under "param", as the client nests it. Mail ids are unique across
/// accounts, so another player's id finds nothing here.
Mail* findMail(const WebCall& call) {
    Account& account = call.account();
    account.dropOldMail(call.server.unixTime());
    const int id = call.params["param"]["id"].asInt();
    const auto found = std::ranges::find(account.mails, id, &Mail::id);
    // The pointer leads into account.mails itself, so it holds only until that container is
    // changed.
    return found == account.mails.end() ? nullptr : &*found;
}

// Item numbers become text keys: three trumpets give one entry, with the trumpet's number as key
// and 3 as value.
Json giftOf(const Mail& mail) {
    Json gift = Json::object();
    for (const auto& [item, amount] : mail.gift) gift.set(std::to_string(static_cast<int>(item)), amount);
    return gift;
}

/// The newest first.
void listMails(const WebCall& call) {
    Account& account = call.account();
    account.dropOldMail(call.server.unixTime());
    Json list = Json::array();
    for (const Mail& mail : account.mails | std::views::reverse) {
        // The gift field stays 1 after collection, and award tells whether it was taken.
        list.push(Json::object({{"id", mail.id},
                                {"title", mail.title},
                                {"desc", mail.summary},
                                {"time", mail.time},
                                {"status", mail.isRead ? 1 : 0},
                                {"gift", mail.gift.empty() ? 0 : 1},
                                {"award", mail.isCollected ? 1 : 0}}));
    }
    call.reply(std::move(list));
}

void showMail(const WebCall& call) {
    const Account& account = call.account();
    Mail* mail = findMail(call);
    if (!mail) return call.refuse("该信件已不存在");
    mail->isRead = true;
    // A collected letter shows an empty giftArr, though the stored gift remains.
    call.reply(Json::object({{"id", mail->id},
                             {"title", mail->title},
                             {"receive", "亲爱的" + account.nick + "："},
                             {"status", 1},
                             {"content", mail->content},
                             {"send", mail->sender},
                             {"giftArr", mail->isCollected ? Json::object() : giftOf(*mail)}}));
}

void deleteMail(const WebCall& call) {
    Account& account = call.account();
    const Mail* mail = findMail(call);
    if (!mail) return call.refuse("该信件已不存在");
    if (!mail->gift.empty() && !mail->isCollected) return call.refuse("请先领取信件中的奖励");
    // Copied because erase_if may overwrite or destroy the letter that mail points to while the
    // ids are still being compared.
    const int id = mail->id;
    std::erase_if(account.mails, [id](const Mail& each) { return each.id == id; });
    call.reply(Json::object({{"id", id}}), "删除成功");
}

void collectMail(const WebCall& call) {
    Account& account = call.account();
    Mail* mail = findMail(call);
    if (!mail) return call.refuse("该信件已不存在");
    if (mail->gift.empty()) return call.refuse("这封信没有奖励");
    if (mail->isCollected) return call.refuse("奖励已经领取过了");

    // Collecting also counts as reading, so a letter never opened stops showing as unread.
    mail->isCollected = mail->isRead = true;
    for (const auto& [item, amount] : mail->gift) {
        if (item == ItemId::Money) account.money += amount;
        // Trumpets stop at the top of their type's range instead of overflowing.
        if (item == ItemId::Trumpet) addSaturating(account.trumpets, amount);
        if (item == ItemId::HuaFee) account.huaFee += amount;
    }
    call.reply(Json::object({{"id", mail->id}, {"gift", giftOf(*mail)}}), "领取成功");
}

void addMailMethods(WebApi& api) {
    api.on("mail#getlist", listMails);
    api.on("mail#view", showMail);
    api.on("mail#del", deleteMail);
    api.on("mail#award", collectMail);
}

} // namespace

const bool kMailSubject = webSubject("mail", addMailMethods);

} // namespace mj::standin
