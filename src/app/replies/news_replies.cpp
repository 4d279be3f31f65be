// The lobby's notices, the update and its award, and the number of activities.
#include "app/app.h"
#include "app/replies/reply_families.h"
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

void forgetNotifiedVersion() {
    ToolKit::setDict(kUpdateDict, {{"version", ""}});
}

Notice noticeOf(const Json& entry) {
    return {.title = entry["title"].asString(),
            .content = entry["content"].asString(),
            .link_type = entry["link_type"].asInt(),
            .link_content = entry["link_content"].asString(),
            .start_time = entry["start_time"].asString()};
}

void onNoticeResponse(const Json& reply) {
    if (!App::checkResponseOk(reply, true)) return;
    NoticeData& notices = *MyNoticeData;
    notices.clear();
    for (const Json& entry : reply["data"].items()) notices.add(noticeOf(entry));
    notices.init.set(true);
    publish(NOTICE_PHP_REQUEST, reply);
}

void storeUpdate(const Json& data) {
    UpdateData& update = *MyUpdateData;
    update.award = data["award"].asInt() == 1;
    update.awardstr = data["awardstr"].asString();
    update.desc = data["desc"].asString();
    update.force = data["force"].asInt() == 1;
    update.mode = data["mode"].asInt();
    update.title = data["title"].asString();
    update.umeng = data["umeng"].asInt();
    update.update = data["update"].asInt() == 1;
    update.setUrl(data["url"].asString());
    update.verstr = data["verstr"].asString();
    update.init = true;
}

void onUpdateResponse(const Json& reply) {
    MyUpdateData->status = reply["status"].asInt();
    if (App::checkResponseOk(reply, true)) {
        storeUpdate(reply["data"]);
        publish(UPDATE_PHP_REQUEST, reply);
    }
    // The lobby goes on with its popups as if one had just closed.
    dispatch(ClosePopu{.popuId = WindowTag::UpdatePopu});
}

void onUpdateAwardResponse(const Json& reply) {
    if (succeeded(reply)) {
        MyUserData->addMoney(reply["data"]["money"].asInt64(), true);
        MyUpdateData->award = false;
        forgetNotifiedVersion();
    } else {
        toastMessage(reply);
    }
    publish(UPDATE_AWARD_PHP_REQUEST, reply);
}

void onNotifyUpdateAwardResponse(const Json& reply) {
    if (succeeded(reply)) forgetNotifiedVersion();
}

void onActivitiesResponse(const Json& reply) {
    if (App::checkResponseOk(reply, true)) MyActivitiesData->actnum.set(reply["data"]["act_num"].asInt());
}

} // namespace

void addNewsReplies(ReplyTable& table) {
    table[NOTICE_PHP_REQUEST] = onNoticeResponse;
    table[UPDATE_PHP_REQUEST] = onUpdateResponse;
    table[UPDATE_AWARD_PHP_REQUEST] = onUpdateAwardResponse;
    table[NOTIFY_UPDATE_AWARD_PHP_REQUEST] = onNotifyUpdateAwardResponse;
    table[GET_ACTRELATED_PHP_REQUEST] = onActivitiesResponse;
}

} // namespace mj::replies
