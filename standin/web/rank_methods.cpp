#include "standin/server.h"
#include "standin/web/subjects.h"

#include <algorithm>

namespace mj::standin {
namespace {

constexpr std::size_t kBoardSize = 50;

enum class Board { Peak = 1, Record = 2, Wealth = 3 };

/// People and bots alike, the best first.
std::vector<const Account*> ranked(Server& server, Board board, int today) {
    std::vector<const Account*> all;
    for (const auto& [id, account] : server.accounts().all()) all.push_back(&account);
    const auto score = [&](const Account* account) -> Coins {
        switch (board) {
        case Board::Peak: return account->winningsOn(today);
        case Board::Record: return account->wins;
        case Board::Wealth: return account->money;
        }
        return 0;
    };
    std::ranges::stable_sort(all, std::greater{}, score);
    if (all.size() > kBoardSize) all.resize(kBoardSize);
    return all;
}

Json rankRow(const Account& account, int place, int today) {
    return Json::object({{"mid", account.id.value},
                         {"level", account.level},
                         {"nick", account.nick},
                         {"sex", account.sex},
                         {"simg", account.avatar},
                         {"bimg", account.avatar},
                         {"rank", place},
                         {"winstr", account.winningsOn(today)},
                         {"playstr", account.record()},
                         {"money", account.money},
                         {"title", account.title()},
                         {"winpro", account.winRate()}});
}

void listBoard(const WebCall& call) {
    const Board board = static_cast<Board>(std::clamp(call.params["type"].asInt(1), 1, 3));
    const int today = call.server.today();
    const auto all = ranked(call.server, board, today);
    const int first = std::max(1, call.params["pstart"].asInt(1));
    const int last = std::max(first, call.params["pend"].asInt(first + 9));

    Json list = Json::array();
    for (int place = first; place <= last && place <= std::ssize(all); ++place) {
        list.push(rankRow(*all[place - 1], place, today));
    }
    const Account& me = call.account();
    const auto mine = std::ranges::find(all, &me);
    Json info = rankRow(me, mine == all.end() ? 0 : static_cast<int>(mine - all.begin()) + 1, today);
    info.set("Bimg", me.avatar).set("award", 0);
    call.reply(Json::object({{"hours", board == Board::Peak ? std::to_string(today) : ""},
                             {"pstart", first},
                             {"next", last < std::ssize(all) ? 1 : 0},
                             {"info", std::move(info)},
                             {"list", std::move(list)}}));
}

} // namespace

void addRankMethods(WebApi& api) {
    api.on("ranking#getlist", listBoard);
    api.on("ranking#peakaward", [](const WebCall& call) { call.refuse("暂时没有可以领取的巅峰奖励"); });
}

} // namespace mj::standin
