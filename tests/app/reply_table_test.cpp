#include "app/replies/reply_handlers.h"
#include "app/reply_test.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "protocol/web_reply.h"
#include "ui/overlays/alarm_tip.h"

namespace mj {
namespace {

using enum WebCommand;

/// What a refused answer does: the toast with and without a message of the server, and whether the popups see it.
struct Refusal {
    WebCommand command;
    bool showsMessage;
    const char* withoutMessage;
    bool published;
};

constexpr Refusal kRefusals[] = {
    {LOGIN_PHP_REQUEST, true, "", false},
    {USERINFO_PHP_REQUEST, false, "", true},
    {USERINFO_FRIEND_PHP_REQUEST, false, "", true},
    {BATCH_USERINFO_PHP_REQUEST, false, "", true},
    {REGISTER_SECURITY_CODE_PHP_REQUEST, false, "", true},
    {FORGOT_PASSWORD_PHP_REQUEST, false, "", true},
    {ANTI_ADDICTION_PHP_REQUEST, false, "", true},
    {USER_BEST_DATA_REQUEST, false, "", true},
    {USER_INFO_BY_ID_REQUEST, false, "", true},
    {MODIFY_USERINFO_PHP_REQUEST, true, "", false},
    {GET_BASEINFO_PHP_REQUEST, false, "", true},
    {BASEINFO_BOX_PHP_REQUEST, false, "", false},
    {GET_BASECONFIG_PHP_REQUEST, false, "", false},
    {ONEKEY_HIDE_PHP_REQUEST, false, "", false},
    {IOS_MUTI_PAY_PHP_REQUEST, false, "", false},
    {ROOM_CONFIG_PHP_REQUEST, true, "", false},
    {PROP_PHP_REQUEST, true, "", false},
    {NOTICE_PHP_REQUEST, false, "", false},
    {UPDATE_PHP_REQUEST, false, "", false},
    {UPDATE_AWARD_PHP_REQUEST, true, "", true},
    {NOTIFY_UPDATE_AWARD_PHP_REQUEST, false, "", false},
    {GET_ACTRELATED_PHP_REQUEST, false, "", false},
    {FIRST_PAY_BAG_PHP_REQUEST, true, "", false},
    {PAY_RECOMMEND_PHP_REQUEST, true, "", false},
    {ITEM_LIST_PHP_REQUEST, false, "", false},
    {BUY_ITEM_PHP_REQUEST, true, "购买失败", false},
    {EXCHANGE_ITEM_REC_REQUEST, false, "", true},
    {SIGN_AWARD_PHP_REQUEST, true, "", false},
    {SIGN_GETAWARD_PHP_REQUEST, true, "", false},
    {PO_CHAN_PHP_REQUEST, false, "", false},
    {BANKRUPT_INFO_PHP_REQUEST, true, "", false},
    {NEW_GIFT_INFO_PHP_REQUEST, false, "", false},
    {NEW_GIFT_AWARD_PHP_REQUEST, true, "领取失败", false},
    {FLAUNT_INFO_PHP_REQUEST, true, "", false},
    {FLAUNT_AWARD_PHP_REQUEST, true, "奖励领取失败", false},
    {REPORT_SHARE_PHP_REQUEST, false, "", false},
    {COMMENT_INFO_PHP_REQUEST, true, "", false},
    {COMMENT_SUCC_PHP_REQUEST, true, "", false},
    {COMMENT_AWARD_PHP_REQUEST, true, "奖励领取失败", false},
    {BOX_INFO_PHP_REQUEST, true, "", false},
    {MAIL_LIST_PHP_REQUEST, true, "您的信件列表为空", false},
    {MAIL_VIEW_PHP_REQUEST, true, "信件列表获取失败", false},
    {MAIL_DEL_PHP_REQUEST, true, "删除信件失败", false},
    {MAIL_AWARD_PHP_REQUEST, true, "领取失败", false},
    {GET_FRIEND_LSIT_PHP_REQUEST, true, "", false},
    {FRIEND_SHENQING_LIST_REQUEST, true, "", false},
    {FRIEND_SUGGEST_LIST_REQUEST, true, "", false},
    {GET_FRIEND_AWARD_PHP_REQUEST, true, "您的好友信件列表为空", false},
    {SEND_FRIEND_GIFT_MONEY_REQUEST, true, "", false},
    {AWARD_FRIEND_GIFT_MONEY_REQUEST, true, "", false},
    {MODIFY_REMARK_REQUEST, false, "", false},
    {CONTACTS_ID_DATA_REQUEST, true, "", false},
    {INVITE_CONTACT_FRIEND_REQUEST, true, "", false},
    {SEND_WORLD_CHAT_REQUEST, true, "", false},
    {SEND_RED_PACKET_PHP_REQUEST, true, "发送失败", false},
    {RANK_DIANFENG_GET_AWARD_PHP_REQUEST, true, "", true},
    {RED_PACKET_GETLOG_PHP_REQUEST, false, "", true},
    {RED_PACKET_SENDLOG_PHP_REQUEST, false, "", true},
    {RED_PACKET_SENDDETAIL_PHP_REQUEST, false, "", true},
    {RANK_DIANFENG_PHP_REQUEST, false, "", true},
    {RANK_ZHANSHEN_PHP_REQUEST, false, "", true},
    {RANK_TUHAO_PHP_REQUEST, false, "", true},
    {FRIEND_ROOM_BILL_LIST_REQUEST, true, "", false},
    {FRIEND_ROOM_BILL_INFO_REQUEST, true, "", false},
    {FRIEND_ROOM_REWARD_MASTER_REQUEST, true, "", false},
    {Friend_Room_CONFIG_REQUEST, false, "", true},
    {FRIEND_ROOM_INVITE_CONTENT_REQUEST, false, "", true},
};

class Refusals : public ReplyTest {
protected:
    Refusals() {
        listen<WebReply>(scope, [this](const WebReply& reply) { published.push_back(reply.command); });
    }

    std::vector<WebCommand> published;
};

TEST_F(Refusals, EveryHandlerTellsOfARefusalAsItsCommandAsks) {
    EXPECT_EQ(std::size(kRefusals), replyHandlers().size());
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(static_cast<int>(refusal.command));
        AlarmTip::stop();
        published.clear();
        // The box list names the act that it answers.
        reply(refusal.command, R"({"status": -1, "msg": "服务器拒绝了", "act": "detail"})");
        EXPECT_EQ(toast(), refusal.showsMessage ? "服务器拒绝了" : "");
        EXPECT_EQ(published, refusal.published ? std::vector{refusal.command} : std::vector<WebCommand>{});

        AlarmTip::stop();
        reply(refusal.command, R"({"status": 0})");
        EXPECT_EQ(toast(), refusal.withoutMessage);
    }
}

TEST_F(Refusals, ASuccessWithoutDataOrWithDataOfTheWrongShapeIsPassedOver) {
    signIn(7, 900);
    for (const auto& [command, handler] : replyHandlers()) {
        SCOPED_TRACE(static_cast<int>(command));
        for (const char* odd : {R"({"status": 1, "act": "award"})", R"({"status": 1, "act": "detail", "data": 5})",
                                R"({"status": 1, "data": {"list": 3, "gif": [1], "money": "many", "next": {}}})"}) {
            handler(Json::decode(odd));
        }
    }
    EXPECT_GE(MyUserData->money.get(), 0);
}

TEST_F(Refusals, TheServersMessageIsNeverAFormat) {
    reply(BUY_ITEM_PHP_REQUEST, R"({"status": 0, "msg": "100%s {} %d"})");
    EXPECT_EQ(toast(), "100%s {} %d");
}

} // namespace
} // namespace mj
