#include "journeys/recent_opponents/recent_opponents_popu.h"

#include "app/replies/reply_tools.h"
#include "model/model_rows.h"
#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "screens/common/bound_list.h"
#include "ui/widgets/table_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_config.h"

#include <vector>

namespace mj {

Global<RecentOpponentData> MyRecentOpponentData;
const bool kRecentOpponentModel = modelRow(MyRecentOpponentData, kClearedAtLogout);

namespace {

struct OpponentEntry {
    UserId mid;
    std::string nick;
    void json(auto& io) { io("mid", mid.value)("nick", nick); }
};

void onRecentOpponents(const WebAnswer<std::vector<OpponentEntry>>& reply) {
    if (!reply.ok()) return; // the server's message has been shown
    std::vector<std::shared_ptr<Opponent>> opponents;
    for (const OpponentEntry& entry : reply.data)
        opponents.push_back(std::make_shared<Opponent>(Opponent{entry.mid, entry.nick}));
    MyRecentOpponentData->assign(std::move(opponents)); // the list tells whoever follows it
    MyRecentOpponentData->init.set(true);
}
const bool kRecentOpponentsReply = replyRow(RecentOpponentsRequest::command, onRecentOpponents);

} // namespace

void RecentOpponentsPopu::fill(const NoData& /*data*/) {
    bindList(find<ListView>("list"), *MyRecentOpponentData, "recentOpponentRow",
             [](BaseLayer& row, const std::shared_ptr<Opponent>& opponent) {
                 row.find<Text>("text_nick").setText(opponent->nick);
             });
    GameSocketMgr->sendMsg(RecentOpponentsRequest{.mid = MyUserData->id.get()});
}

void registerRecentOpponentsWindows(WindowConfigMap& windows) {
    windows.add<RecentOpponentsPopu>({.layout = "recentOpponents", .zOrder = 30}, {}, [] {
        MyRecentOpponentData->assign({std::make_shared<Opponent>(Opponent{UserId{7}, "东风不败"})});
    });
}

} // namespace mj
