/*
 * Checks the table of reply handlers as one whole. Two features declared at the top add their rows
 * while the file's static objects are initialised, just as a real feature would, so the tests meet
 * them among the game's own handlers. A table of expected toasts is then played against each
 * handler with refused answers, and odd answers are fed to all of them. The last tests look at
 * joining tables, at a list filled straight from an answer and at messages that look like format
 * strings.
 */
#include "app/replies/reply_handlers.h"
#include "app/reply_test.h"
#include "engine/event_dispatcher.h"
#include "model/data_list.h"
#include "model/model_rows.h"
#include "model/player/user_data.h"
#include "net/web_endpoints.h"
#include "ui/overlays/alarm_tip.h"

namespace mj {
namespace {

using enum WebCommand;

/// A handler that its feature declares beside itself, as a popup of its own folder would.
constexpr WebCommand kVisitorsCommand{0x1F101};
// Starts at -1 so that a handler that never ran can be told from one that received a count of 0.
int visitorsShown = -1;
struct Visitors {
    int count = 0;
    void json(auto& io) { io("count", count); }
};
// A refused answer leaves visitorsShown untouched and shows nothing itself, yet kRefusals expects
// the server's message for this command. That toast therefore comes from the table's own treatment
// of refusals, not from the handler.
void onVisitors(const WebAnswer<Visitors>& reply) {
    if (!reply.ok()) return;
    visitorsShown = reply.data.count;
}
// The constant exists for its initialiser: the call adds the row before the tests of this file
// run, so no list elsewhere has to name the handler.
const bool kVisitorsReply = replyRow(kVisitorsCommand, onVisitors);

/// A model list that its feature's answer gives whole.
constexpr WebCommand kGuestsCommand{0x1F102};
struct Guest {
    std::string nick;
    void json(auto& io) { io("nick", nick); }
};
Global<DataList<Guest>> MyGuests;
// The list needs a row among the models as well as one among the replies: this one ties it to the
// models' life, the next one to its command.
const bool kGuestsModel = modelRow(MyGuests, kClearedAtLogout);
// Here the list itself stands where a function would. The answer's data then becomes its records,
// with no handler to write.
const bool kGuestsReply = replyRow(kGuestsCommand, MyGuests);

/// What a refused answer does: the toast with and without a message of the server.
struct Refusal {
    WebCommand command;
    // True when the toast repeats the server's msg after a refusal with status -1; false when the
    // handler stays silent.
    bool showsMessage;
    // The toast after status 0 without a msg. It is empty both for silent handlers and for those
    // that have no words of their own.
    const char* withoutMessage;
};

// Holds one row for each registered handler, in any order. A new handler needs a row here, or the
// comparison of sizes in the first test fails.
constexpr Refusal kRefusals[] = {
    {LOGIN_PHP_REQUEST, true, ""},
    {MODIFY_USERINFO_PHP_REQUEST, true, ""},
    {USERINFO_PHP_REQUEST, false, ""},
    {USERINFO_FRIEND_PHP_REQUEST, false, ""},
    {USER_BEST_DATA_REQUEST, false, ""},
    {ANTI_ADDICTION_PHP_REQUEST, true, "认证失败"},
    {REGISTER_SECURITY_CODE_PHP_REQUEST, true, "获取验证码失败，请重新获取"},
    {FORGOT_PASSWORD_PHP_REQUEST, true, "找回密码失败"},
    {GET_BASEINFO_PHP_REQUEST, false, ""},
    {BASEINFO_BOX_PHP_REQUEST, false, ""},
    {GET_BASECONFIG_PHP_REQUEST, false, ""},
    {ONEKEY_HIDE_PHP_REQUEST, false, ""},
    {IOS_MUTI_PAY_PHP_REQUEST, false, ""},
    {ROOM_CONFIG_PHP_REQUEST, true, ""},
    {PROP_PHP_REQUEST, true, ""},
    {NOTICE_PHP_REQUEST, false, ""},
    {UPDATE_PHP_REQUEST, false, ""},
    {UPDATE_AWARD_PHP_REQUEST, true, ""},
    {NOTIFY_UPDATE_AWARD_PHP_REQUEST, false, ""},
    {GET_ACTRELATED_PHP_REQUEST, false, ""},
    {NEW_PAY_PHP_REQUEST, true, ""},
    {FIRST_PAY_BAG_PHP_REQUEST, true, ""},
    {PAY_RECOMMEND_PHP_REQUEST, true, ""},
    {PAY_CONFIG_PHP_REQUEST, true, ""},
    {PAY_CONFIG_LIMIT_PHP_REQUEST, true, ""},
    {NEW_ORDER_PHP_REQUEST, true, "创建订单失败"},
    {ITEM_LIST_PHP_REQUEST, false, ""},
    {BUY_ITEM_PHP_REQUEST, true, "购买失败"},
    {EXCHANGE_ITEM_REC_REQUEST, false, ""},
    {SIGN_AWARD_PHP_REQUEST, true, ""},
    {SIGN_GETAWARD_PHP_REQUEST, true, ""},
    {PO_CHAN_PHP_REQUEST, false, ""},
    {BANKRUPT_INFO_PHP_REQUEST, true, ""},
    {NEW_GIFT_INFO_PHP_REQUEST, false, ""},
    {NEW_GIFT_AWARD_PHP_REQUEST, true, "领取失败"},
    {FLAUNT_INFO_PHP_REQUEST, true, ""},
    {FLAUNT_AWARD_PHP_REQUEST, true, "奖励领取失败"},
    {REPORT_SHARE_PHP_REQUEST, false, ""},
    {COMMENT_INFO_PHP_REQUEST, true, ""},
    {COMMENT_SUCC_PHP_REQUEST, true, ""},
    {COMMENT_AWARD_PHP_REQUEST, true, "奖励领取失败"},
    {BOX_INFO_PHP_REQUEST, true, ""},
    {MAIL_LIST_PHP_REQUEST, true, "您的信件列表为空"},
    {MAIL_VIEW_PHP_REQUEST, true, "信件列表获取失败"},
    {MAIL_DEL_PHP_REQUEST, true, "删除信件失败"},
    {MAIL_AWARD_PHP_REQUEST, true, "领取失败"},
    {GET_FRIEND_LSIT_PHP_REQUEST, true, ""},
    {FRIEND_SHENQING_LIST_REQUEST, true, ""},
    {FRIEND_SUGGEST_LIST_REQUEST, true, ""},
    {GET_FRIEND_AWARD_PHP_REQUEST, true, "您的好友信件列表为空"},
    {SEND_FRIEND_GIFT_MONEY_REQUEST, true, ""},
    {AWARD_FRIEND_GIFT_MONEY_REQUEST, true, ""},
    {MODIFY_REMARK_REQUEST, false, ""},
    {CONTACTS_ID_DATA_REQUEST, true, ""},
    {USER_INFO_BY_ID_REQUEST, false, ""},
    {INVITE_CONTACT_FRIEND_REQUEST, true, ""},
    {SEND_WORLD_CHAT_REQUEST, true, ""},
    {SEND_RED_PACKET_PHP_REQUEST, true, "发送失败"},
    {RED_PACKET_GETLOG_PHP_REQUEST, false, ""},
    {RED_PACKET_SENDLOG_PHP_REQUEST, false, ""},
    {RED_PACKET_SENDDETAIL_PHP_REQUEST, true, "获取详情失败"},
    {RANK_DIANFENG_PHP_REQUEST, false, ""},
    {RANK_ZHANSHEN_PHP_REQUEST, false, ""},
    {RANK_TUHAO_PHP_REQUEST, false, ""},
    {RANK_DIANFENG_GET_AWARD_PHP_REQUEST, true, ""},
    {Friend_Room_CONFIG_REQUEST, true, ""},
    {FRIEND_ROOM_BILL_LIST_REQUEST, true, ""},
    {FRIEND_ROOM_BILL_INFO_REQUEST, true, ""},
    {FRIEND_ROOM_REWARD_MASTER_REQUEST, true, ""},
    // The share buttons keep what they had.
    {FRIEND_ROOM_INVITE_CONTENT_REQUEST, false, ""},
    {BATCH_USERINFO_PHP_REQUEST, true, "获取玩家信息失败，请稍后重试！"},
    {kVisitorsCommand, true, ""},
    {kGuestsCommand, true, ""},
};

using Refusals = ReplyTest;

// The sizes reveal a handler without a row, and reply() reveals a row without a handler. Each row
// is then refused twice, with and without a message. BUY_ITEM_PHP_REQUEST, for example, must show
// the server's words first and "购买失败" the second time.
TEST_F(Refusals, EveryHandlerTellsOfARefusalAsItsCommandAsks) {
    EXPECT_EQ(std::size(kRefusals), replyHandlers().size());
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(static_cast<int>(refusal.command));
        // Takes away the toast of the row before; otherwise a silent handler would seem to show
        // it.
        AlarmTip::stop();
        // The box list names the act that it answers.
        reply(refusal.command, R"({"status": -1, "msg": "服务器拒绝了", "act": "detail"})");
        EXPECT_EQ(toast(), refusal.showsMessage ? "服务器拒绝了" : "");

        // The first refusal's toast must go too, or a row that expects no text here would find the
        // server's message still up.
        AlarmTip::stop();
        reply(refusal.command, R"({"status": 0})");
        EXPECT_EQ(toast(), refusal.withoutMessage);
    }
}

TEST_F(Refusals, EveryCommandThatIsAnsweredHasAnEndpoint) {
    // Walks the registered handlers rather than kRefusals, so a command is checked even if its row
    // above was forgotten.
    for (const auto& [command, handler] : replyHandlers()) {
        if (command == kVisitorsCommand || command == kGuestsCommand) continue; // sent by nothing here
        EXPECT_TRUE(webEndpoint(command)) << static_cast<int>(command);
    }
}

// Handlers are called directly, without the checks in reply(). There is no expectation inside the
// loop: an exception that escapes from a handler is what fails the test, and the trace names its
// command.
TEST_F(Refusals, ASuccessWithoutDataOrWithDataOfTheWrongShapeIsPassedOver) {
    signIn(7, 900);
    for (const auto& [command, handler] : replyHandlers()) {
        SCOPED_TRACE(static_cast<int>(command));
        // The three answers all claim success: one has no data, one has a number where an object
        // belongs, and one has an object whose members are of the wrong kind, such as a text for
        // money.
        for (const char* odd : {R"({"status": 1, "act": "award"})", R"({"status": 1, "act": "detail", "data": 5})",
                                R"({"status": 1, "data": {"list": 3, "gif": [1], "money": "many", "next": {}}})"}) {
            handler(Json::decode(odd));
        }
    }
    // The balance began at 900. A handler may have set it while reading odd data, but it must not
    // have gone below zero.
    EXPECT_GE(MyUserData->money.get(), 0);
}

TEST_F(Refusals, AFeaturesOwnHandlerJoinsTheTableAndNoCommandHasTwo) {
    reply(kVisitorsCommand, R"({"status": 1, "data": {"count": 4}})");
    EXPECT_EQ(visitorsShown, 4);

    // The tables are local, so the clash provoked here leaves the one that replyHandlers() returns
    // as it was. Taking an empty table passes; taking one that shares a command throws, even
    // though both name the same function.
    ReplyTable one;
    one.on(MAIL_LIST_PHP_REQUEST, onVisitors);
    ReplyTable other;
    other.on(MAIL_LIST_PHP_REQUEST, onVisitors);
    one.take(ReplyTable());
    EXPECT_THROW(one.take(other), std::logic_error);
}

TEST_F(Refusals, AListThatTheAnswerGivesWholeTakesItsRecordsAndIsAnsweredOnlyThen) {
    const auto nicks = [] {
        std::vector<std::string> held;
        for (const Guest& guest : MyGuests->getData()) held.push_back(guest.nick);
        return held;
    };
    // Puts in an old record by hand, so the test can tell a list left alone from one that was
    // emptied.
    MyGuests->add({"旧客"});
    // The refusal carries a usable record on purpose: the status decides, not the presence of
    // data.
    reply(kGuestsCommand, R"({"status": -1, "msg": "稍后再试", "data": [{"nick": "甲"}]})");
    EXPECT_EQ(nicks(), std::vector<std::string>{"旧客"});
    EXPECT_FALSE(MyGuests->init.get());

    // The old guest goes, as the answer replaces the list instead of adding to it. Records are
    // read leniently: the number 7 becomes the text "7", and a record without nick stays in the
    // list with an empty one.
    reply(kGuestsCommand, R"({"status": 1, "data": [{"nick": "甲"}, {"nick": 7}, {}]})");
    EXPECT_EQ(nicks(), (std::vector<std::string>{"甲", "7", ""}));
    EXPECT_TRUE(MyGuests->init.get());
}

// The message holds printf and fmt placeholders. Were it used as a format, it would come out
// changed or raise an error, so it has to reach the toast as plain text.
TEST_F(Refusals, TheServersMessageIsNeverAFormat) {
    reply(BUY_ITEM_PHP_REQUEST, R"({"status": 0, "msg": "100%s {} %d"})");
    EXPECT_EQ(toast(), "100%s {} %d");
}

} // namespace
} // namespace mj
