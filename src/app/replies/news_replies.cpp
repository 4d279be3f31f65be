// The lobby's notices, the update and its award, and the number of activities.
#include "app/replies/reply_families.h"
#include "app/replies/reply_messages.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/welfare/lobby_news.h"
#include "ui/tool_kit.h"
#include "ui/windows/game_window.h"

namespace mj::replies {
namespace {

using enum WebCommand;

/// The version of the last lobby login, kept until the server has answered for it.
constexpr char kUpdateDict[] = "UPDATE";

// The entry stays in the dictionary with an empty version. Both award handlers come here, and only
// after a status of 1, so a refused request keeps the stored version.
void forgetNotifiedVersion() {
    ToolKit::setDict(kUpdateDict, {{"version", ""}});
}

struct UpdateOffer {
    int award = 0;
    std::string awardstr;
    std::string desc;
    int force = 0;
    int mode = 0;
    std::string title;
    int umeng = 0;
    int update = 0;
    std::string url;
    std::string verstr;
    void json(auto& io) {
        io("award", award)("awardstr", awardstr)("desc", desc)("force", force)("mode", mode)("title", title)(
            "umeng", umeng)("update", update)("url", url)("verstr", verstr);
    }
};

// Copies the offer into the shared record. The server's flags are numbers, and only exactly 1
// counts as true: a `force` of 2 is stored as false. `init` is set last, when the other fields are
// filled.
void storeUpdate(const UpdateOffer& data) {
    UpdateData& update = *MyUpdateData;
    update.award = data.award == 1;
    update.awardstr = data.awardstr;
    update.desc = data.desc;
    update.force = data.force == 1;
    update.mode = data.mode;
    update.title = data.title;
    update.umeng = data.umeng;
    update.update = data.update == 1;
    update.setUrl(data.url);
    update.verstr = data.verstr;
    update.init = true;
}

void onUpdateResponse(const WebAnswer<UpdateOffer>& reply) {
    // The status is kept for refusals too, while the rest of the record changes only with an
    // accepted answer.
    MyUpdateData->status = reply.status;
    // Status 1 alone is not enough: without data the offer would be all defaults and would
    // overwrite the record. A refusal passes without a message.
    if (reply.ok(true)) {
        storeUpdate(reply.data);
        dispatch(UpdateOffered{});
    }
    // The lobby goes on with its popups as if one had just closed.
    dispatch(ClosePopu{.popuId = WindowTag::UpdatePopu});
}

struct MoneyGiven {
    std::int64_t money = 0;
    void json(auto& io) { io("money", money); }
};

void onUpdateAwardResponse(const WebAnswer<MoneyGiven>& reply) {
    // Only the status is judged here. An answer with status 1 but no amount adds 0 coins and still
    // marks the award as taken.
    if (reply.succeeded()) {
        MyUserData->addMoney(reply.data.money, true);
        // The flag falls before the dispatch, so a listener that reads the record finds the award
        // gone.
        MyUpdateData->award = false;
        forgetNotifiedVersion();
        dispatch(UpdateAwardClaimed{});
    } else {
        reply.toast();
    }
}

void onNotifyUpdateAwardResponse(const WebAnswer<NoFields>& reply) {
    if (reply.succeeded()) forgetNotifiedVersion();
}

struct Activities {
    int act_num = 0;
    void json(auto& io) { io("act_num", act_num); }
};

void onActivitiesResponse(const WebAnswer<Activities>& reply) {
    // A refusal or an answer without data leaves the last number standing. Data that lacks
    // "act_num" sets it to 0, the struct's default.
    if (reply.ok(true)) MyActivitiesData->actnum.set(reply.data.act_num);
}

} // namespace

void addNewsReplies(ReplyTable& table) {
    // Quiet, so a refused notice list shows no message and the notices already held stay.
    table.onList(NOTICE_PHP_REQUEST, MyNoticeData, /*quiet=*/true);
    table.on(UPDATE_PHP_REQUEST, onUpdateResponse);
    table.on(UPDATE_AWARD_PHP_REQUEST, onUpdateAwardResponse);
    table.on(NOTIFY_UPDATE_AWARD_PHP_REQUEST, onNotifyUpdateAwardResponse);
    table.on(GET_ACTRELATED_PHP_REQUEST, onActivitiesResponse);
}

} // namespace mj::replies
