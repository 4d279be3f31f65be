/*
 * Shows a popup list of players that a web reply feeds. Opening the popup binds its list widget to
 * a global data list and then sends the request; the reply registered under the same command lands
 * in that list. The constants at namespace scope register model, reply and window while the
 * program starts, so this code needs no call from elsewhere to take part.
 */
#include "journeys/recent_opponents/recent_opponents_popu.h"

#include "app/replies/reply_tools.h"
#include "model/model_rows.h"
#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "screens/common/bound_list.h"
#include "ui/widgets/text.h"
#include "ui/windows/popup.h"
#include "ui/windows/window_config.h"

#include <string>

namespace mj {
namespace {

struct Opponent {
    UserId id;
    std::string nick;
    void json(auto& io) { io("mid", id.value)("nick", nick); }
};
Global<DataList<Opponent>> MyRecentOpponentData;
const bool kRecentOpponentModel = modelRow(MyRecentOpponentData, kClearedAtLogout);

struct RecentOpponentsRequest {
    static constexpr WebCommand command{0x1F901};
    static constexpr std::string_view endpoint = "recent#opponents";
    UserId mid;
    void json(auto& io) { io("mid", mid.value); }
};
const bool kRecentOpponentsReply = replyRow(RecentOpponentsRequest::command, MyRecentOpponentData);

class RecentOpponentsPopu : public Popup<RecentOpponentsPopu, RecentOpponentsDoor> {
public:
    static constexpr WindowTag kTag = RecentOpponentsDoor::kTag;
    using Popup::Popup;

protected:
    void fill(const NoData& /*data*/) override {
        // Binding comes before the request, so the rows are already tied to the data when the
        // reply arrives.
        bindList(find<ListView>("list"), *MyRecentOpponentData, "recentOpponentRow",
                 [](BaseLayer& row, const Opponent& opponent) { row.find<Text>("text_nick").setText(opponent.nick); });
        GameSocketMgr->sendMsg(RecentOpponentsRequest{.mid = MyUserData->id.get()});
    }
};
const bool kRecentOpponentsRow = windowRow<RecentOpponentsPopu>(
    {.layout = "recentOpponents", .zOrder = 30, .backHide = true, .stateRemove = true}, {}, [] {
        MyRecentOpponentData->assign({Opponent{UserId{7}, "东风不败"}});
    });

} // namespace
} // namespace mj
