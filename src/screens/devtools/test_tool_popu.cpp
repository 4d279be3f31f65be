/*
 * Runs the window of test tools: its buttons act on the shared player data, the configuration, the
 * connection and the input recorder, and small parsers read what was typed. Filling binds the
 * buttons and listeners and takes up the state of a running recording or playback; a refill only
 * rewrites text fields. Changing the account or the server stores the new choice before the
 * connection is closed, so that the next one is made with it. Recording and playback exclude each
 * other through two flags that mirror the recorder's state.
 */
#include "screens/devtools/test_tool_popu.h"

#include "app/native/native_event.h"
#include "engine/event_dispatcher.h"
#include "model/player/base_info_data.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/settings/hall_config.h"
#include "model/social/world_chat.h"
#include "model/table/level_config_data.h"
#include "model/table/room_config.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "platform/native/native_names.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/pushes.h"
#include "screens/results/result_windows.h"
#include "screens/table/hand_record.h"
#include "screens/table/room_messages.h"
#include "screens/table/table_doors.h"
#include "ui/overlays/alarm_notice.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/message_box.h"
#include "ui/windows/window_config.h"
#include "ui/windows/window_manager.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

namespace mj {
namespace {

constexpr std::string_view kRowFolder = "popu/room/roomChat/";
constexpr float kRowGap = 20;
constexpr Color kRowTextColor{147, 71, 0};
constexpr int kFakeAnnouncements = 10;
constexpr Millis kMoneyReportTime = 5000ms;

// Strips spaces only, not tabs. Text of nothing but spaces leaves early, so the length below is
// computed from two real positions: in " 12 " they are 1 and 2, which gives a length of 2.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view serverName(ServerType type) {
    switch (type) {
    case ServerType::Normal: return "正式服";
    case ServerType::Test: return "测试服";
    case ServerType::Dev: return "开发服";
    case ServerType::Define: return "自定义";
    }
    // Reached only by a value that none of the cases names.
    return "";
}

std::string gateText() {
    const Gate& gate = HallConfig::getInstance().gate;
    return fmt::format("{}:{}", gate.ip, gate.port);
}

/// To close the connection here leaves it closed: the next request opens it, and the edition signs in again.
void closeConnection() {
    GameSocketMgr->closeSocketSync(false);
}

/// Every entry of the sample wins, with the same melds: a chow of 1 to 3 and a pung of 2.
SeatResult& sampleEntry(HandRecord& record, LocalSeat seat, Coins turn, HuType how, std::string hand,
                        std::array<int, 3> scores) {
    // The reference leads into the record, so what the caller adds to the entry afterwards shows
    // up in the result.
    SeatResult& entry = seatOf(record, seat);
    entry.iWin = true;
    entry.result.iTurnMoney = turn;
    entry.result.iHuType = how;
    entry.result.iHandCards = parseTiles(hand);
    entry.result.iCbUsers = {MyUserData->id.get()};
    // The three scores come in a fixed order, fan, gang and base, so the callers' arrays must keep
    // it.
    entry.result.iFanFen = scores[0];
    entry.result.iGangFen = scores[1];
    entry.result.iJichuFen = scores[2];
    entry.iExtraCards = {{kOpeMiddleChi, Tile{0x02}}, {kOpePeng, Tile{0x02}}};
    entry.iUserData->nick.set(MyUserData->nick.get());
    return entry;
}

} // namespace

// Above every popup of the game, so that it can be reached from any, and below the message box of its list. Shown
// before any gate is known, it shows one of the stand-in's.
const bool kTestToolRow = windowRow<TestToolPopu>({.layout = "testToolPopu", .zOrder = 190, .backHide = true}, {}, [] {
    Gate& gate = HallConfig::getInstance().gate;
    // This writes to the shared configuration, not to a copy; a gate that is already valid stays
    // untouched.
    if (!gate.valid()) gate = {"127.0.0.1", 7400};
});

// Cuts off three fields at dashes and leaves the rest whole: "1-2001-abc-Tom-X" gives "1", "2001",
// "abc" and the nickname "Tom-X". In "1-2001-abc" the third field runs to the end, the loop
// breaks, and the nickname is empty. "1-2001" has too few fields and gives nothing.
std::optional<AccountRecord> parseAccountRecord(std::string_view record) {
    std::vector<std::string> fields;
    for (std::size_t at = 0; fields.size() < 3;) {
        const auto dash = record.find('-', at);
        fields.emplace_back(record.substr(at, dash == record.npos ? record.npos : dash - at));
        if (dash == record.npos) {
            at = record.npos;
            break;
        }
        at = dash + 1;
        if (fields.size() == 3) {
            // When the record ends in its third dash, the position equals the record's size;
            // substr accepts that and the nickname is empty.
            return AccountRecord{fields[0], fields[1], fields[2], std::string(record.substr(at))};
        }
    }
    if (fields.size() < 3) return std::nullopt;
    return AccountRecord{fields[0], fields[1], fields[2], {}};
}

std::optional<std::int64_t> parseWhole(std::string_view text) {
    text = trimmed(text);
    // from_chars reads a minus sign but not a plus, so a leading plus is taken off first.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each part of the test catches a different input: empty text, text without a number or one
    // too large for 64 bits, and a number with something behind it, as in "12a", where reading
    // stops before the "a".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Splits at the first colon, so "host:7400" gives "host" and 7400. A second colon falls into the
// port part, which then is no whole number, and the text is refused.
std::optional<Gate> parseGate(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == 0 || colon == text.npos) return std::nullopt;
    const auto port = parseWhole(text.substr(colon + 1));
    // The range is checked on the 64-bit value, before the cast to int, so a huge number cannot
    // wrap round into a valid port.
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    return Gate{std::string(trimmed(text.substr(0, colon))), static_cast<int>(*port)};
}

void TestToolPopu::fill(const NoData& /*data*/) {
    bindButton("create_account", [this] { createAccount(); });
    // The suffix is the count of whole seconds since the clock's epoch, so two presses within one
    // second give the same one.
    bindButton("random_btn", [this] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        field("account_editbox").setText(std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
    });
    bindButton("history_btn", [this] { openAccountList(); });
    bindButton("normal_btn", [this] { cutServer(ServerType::Normal); });
    bindButton("test_btn", [this] { cutServer(ServerType::Test); });
    bindButton("dev_btn", [this] { cutServer(ServerType::Dev); });
    bindButton("select_server_btn", [this] { cutToTypedServer(); });
    bindButton("reconn_type_btn1", [this] { reconnectTest(false, "reconn_editbox1"); });
    bindButton("reconn_type_btn2", [this] { reconnectTest(true, "reconn_editbox2"); });
    bindButton("update_btn", [this] { pushFakeAnnouncements(); });
    bindButton("cards_btn", [this] {
        dismiss(true);
        WindowManager::getInstance().open<RobotCardsDoor>();
        // At a table the server reports the hands, which the viewer then shows.
        if (GameSocketMgr->isSocketOpen()) GameSocketMgr->sendMsg(RobotCardsReq{});
    });
    const std::array<std::pair<const char*, ChangeDeskType>, 3> changes{{{"change_btn", ChangeDeskType::Change},
                                                                         {"change_down", ChangeDeskType::Down},
                                                                         {"change_up", ChangeDeskType::Up}}};
    // The type is copied into the callback, which therefore does not depend on the local array
    // once this method returns.
    for (const auto& [name, type] : changes) {
        bindButton(name, [this, type] {
            dispatch(RequestChangeDesk{.type = type});
            dismiss(true);
        });
    }
    bindButton("share_btn", [this] { showSampleResult(); });
    bindButton("money_change_btn", [this] { changeMoney(); });
    bindButton("first_pay_btn", [this] { finishFirstPay(); });
    bindButton("record_btn", [this] { toggleRecord(); });
    bindButton("play_btn", [this] { togglePlayBack(); });
    bindButton("auto_ready_btn", [this] { toggleAutoReady(); });

    field("user_id_editbox").setText(std::to_string(MyUserData->id.get().value));
    // The user id is for reading only: no action here takes it back from the field.
    field("user_id_editbox").setEnable(false);
    showValues();
    // A recording or a playback outlasts the tools that started it; their switches take it up again.
    m_recording = NativeEvent::getInstance().recording();
    m_playingBack = NativeEvent::getInstance().playingBack();
    find<Text>("img_bg/record_btn/title_text").setText(m_recording ? "停止录制" : "开始录制");
    find<Text>("img_bg/play_btn/title_text").setText(m_playingBack ? "停止回放" : "开始回放");
    greyServerButton(HallConfig::getInstance().serverType);
    showAutoReady();

    listen<FreshMoneyRsp>(*this, [this](const FreshMoneyRsp& money) { onFreshMoneyRsp(money); });
    listen<Event::Call>(*this, [this](const Event::Call& answer) {
        // The device tells that a playback has ended; an answer without a readable status is not that.
        if (!answer.is(native::kPlayBack) || !answer.data || (*answer.data)["status"].toInt64() != 1) return;
        // Only the flag and the caption change: the device has already ended the playback, so
        // there is nothing left to stop.
        m_playingBack = false;
        find<Text>("img_bg/play_btn/title_text").setText("开始回放");
    });
}

// Buttons, listeners and flags from fill stay as they are. Text typed into the money, account or
// server field but not yet used is replaced by the current values.
void TestToolPopu::refill(const NoData& /*data*/) {
    showValues();
}

void TestToolPopu::showValues() {
    field("money_editbox").setText(std::to_string(MyUserData->money.get()));
    field("account_editbox").setText(GameConfig::getInstance().lastSuffix);
    field("server_editbox").setText(gateText());
}

// Names are relative to img_bg. The action is moved into the click callback, which owns it from
// then on.
void TestToolPopu::bindButton(std::string_view name, std::function<void()> action) {
    find<Button>(fmt::format("img_bg/{}", name)).setOnClick([action = std::move(action)] { action(); });
}

EditText& TestToolPopu::field(std::string_view name) const {
    return find<EditText>(fmt::format("img_bg/{}", name));
}

// Nothing is registered here: the suffix and the visitor type are stored for the next sign-in, and
// closing the connection brings that about. An empty suffix passes the check and is stored as it
// is.
void TestToolPopu::createAccount() {
    const std::string suffix = field("account_editbox").getText();
    // The history splits its records at "-", so a suffix holding one would read as another account.
    if (suffix.find('-') != suffix.npos) {
        AlarmTip::play("游客后缀不能包含\"-\"");
        return;
    }
    GameConfig& config = GameConfig::getInstance();
    config.lastSuffix = suffix;
    config.save();
    AlarmTip::play(fmt::format("已经使用{}{}作为游客账号, 请重新登录", PhpManager::getInstance().device_id, suffix));
    // Has to be saved before the connection closes, or a new sign-in could still go by the former
    // account type.
    config.lastUserType = UserType::Visitor;
    config.save();
    closeConnection();
    dismiss(true);
}

// Borrows a message box, hides its buttons and fills it with a scroll list, one row for each
// readable record of the current server. A tap on a row switches to that account; the small button
// on it deletes the record.
void TestToolPopu::openAccountList() {
    const ServerType server = HallConfig::getInstance().serverType;
    auto* box = WindowManager::getInstance().open<MessageBox>({.text = "", .titleText = "账号列表", .singleBtn = true});
    // Without a box there is nothing to put the list into.
    if (!box) return;
    box->hideAllBtns();
    auto& panel = box->find<DrawingBase>("img_bg");
    auto& list = panel.add<ScrollView>(0, 0, 600, 300);
    list.named("account_list");
    list.setScrollBarWidth(8);
    // Centres the list across the panel and sets its middle 40 past the panel's along y, 150 being
    // half its height. In a panel of 800 by 600 it lands at 100 and 190.
    list.setPos((panel.getSize().width - 600) / 2, panel.getSize().height / 2 + 40 - 150);
    // The click callbacks run long after this method has returned, so they hold handles, which can
    // be tested, instead of references to widgets that may be gone by then.
    Handle<ScrollView> listHandle(list);
    Handle<MessageBox> boxHandle(*box);
    float y = 10;
    for (const std::string& text : GameConfig::getInstance().getAccountList(server)) {
        const auto record = parseAccountRecord(text);
        // An unreadable record is passed over before y moves on, so it leaves no gap in the list.
        if (!record) continue;
        auto& row = list.add<Button>(std::string(kRowFolder) + "record_bg.png", "", Insets{14, 14, 14, 14});
        row.named(fmt::format("account_{}", record->userId));
        auto& caption = row.add<Text>(TextParams{
            .text = fmt::format("[{}]{}", record->userId, record->nick), .size = 24, .color = kRowTextColor});
        caption.setPos(10, 10);
        // The row grows with its caption: a caption 28 high makes a row of 48, and with the gap of
        // 20 the next one starts 68 further on, at 78 after the first at 10.
        const float height = caption.getSize().height + 20;
        row.setSize(row.getOriginSize().width, height);
        row.setPos(100, y);
        y += height + kRowGap;
        // The parsed record lives only for this turn of the loop, so the callback takes a copy of
        // it.
        row.setOnClick([this, record = *record, boxHandle] {
            switchAccount(record);
            if (boxHandle) boxHandle->dismiss(true);
        });
        auto& remove = row.add<Button>(std::string(kRowFolder) + "del_record.png");
        remove.named("delete_btn");
        remove.setPos(row.getSize().width - remove.getSize().width - 10, (height - remove.getSize().height) / 2);
        Handle<Button> rowHandle(row);
        // Captures the stored text and the server the list was read for, so the removal names the
        // very entry this row was built from, even if the server has been switched since.
        remove.setOnClick([server, text, rowHandle, listHandle, height] {
            GameConfig& config = GameConfig::getInstance();
            config.removeAccount(server, text);
            config.save();
            // The configuration is already saved at this point, so a row or list that is gone
            // costs only the redraw. The last argument is the whole room the row took, its height
            // and the gap, such as 48 and 20.
            if (rowHandle && listHandle) listHandle->removeChild(*rowHandle, true, true, height + kRowGap);
        });
    }
    // The rows are sized and placed after they join the list, which then learns how far they reach.
    list.fitContent();
}

// Stores the same two settings as createAccount, but leaves the tools open, so the account field
// is brought up to date as well. The record's own server field is not used, since the list holds
// only accounts of the server that was current when it opened.
void TestToolPopu::switchAccount(const AccountRecord& record) {
    GameConfig& config = GameConfig::getInstance();
    config.lastSuffix = record.suffix;
    config.save();
    AlarmTip::play(fmt::format("已经切换到id为{}的账号, 请重新登录", record.userId));
    config.lastUserType = UserType::Visitor;
    config.save();
    field("account_editbox").setText(record.suffix);
    closeConnection();
}

// The order matters: the level data of the former server is cleared, then the configuration takes
// the new gate, and only then does afterServerCut close the connection and show that gate.
void TestToolPopu::cutServer(ServerType type) {
    MyLevelConfigData->clear();
    HallConfig::getInstance().cutServer(type);
    afterServerCut(type);
    greyServerButton(type);
}

void TestToolPopu::cutToTypedServer() {
    // Parsed before anything is touched, so text that is refused leaves the level data, the server
    // and the connection as they were.
    const auto gate = parseGate(field("server_editbox").getText());
    if (!gate) {
        AlarmTip::play("格式有误");
        return;
    }
    MyLevelConfigData->clear();
    HallConfig::getInstance().cutServer(ServerType::Define, *gate);
    // The custom server leaves the buttons and the activity centre as they were.
    afterServerCut(ServerType::Define);
}

// Expects the configuration to hold the new gate already: both the field and the tip read it from
// there, not from the argument.
void TestToolPopu::afterServerCut(ServerType type) {
    closeConnection();
    field("server_editbox").setText(gateText());
    const Gate& gate = HallConfig::getInstance().gate;
    AlarmTip::play(fmt::format("已经切换到{}, {}:{}", serverName(type), gate.ip, gate.port));
}

// The button of the current server is greyed and disabled, the others are enabled.
// ServerType::Define matches none of them, so a window filled while a custom server is in use has
// all three enabled.
void TestToolPopu::greyServerButton(ServerType type) {
    const std::array<std::pair<const char*, ServerType>, 3> buttons{
        {{"normal_btn", ServerType::Normal}, {"test_btn", ServerType::Test}, {"dev_btn", ServerType::Dev}}};
    for (const auto& [name, server] : buttons) {
        auto& button = find<Button>(fmt::format("img_bg/{}", name));
        button.setIsGray(server == type, true);
        button.setEnable(server != type);
    }
}

// With closeFirst the connection is cut now and reopened after the delay; without it, it stays up
// until the delay ends and is then closed and reopened in one step. Text that is no whole number
// counts as 0. Zero and negative delays give no notice and a timer of 0 seconds.
void TestToolPopu::reconnectTest(bool closeFirst, std::string_view fieldName) {
    const std::int64_t seconds = parseWhole(field(fieldName).getText()).value_or(0);
    if (seconds > 0) {
        AlarmTip::play(closeFirst ? fmt::format("已断开链接，将在{}秒后重连", seconds)
                                  : fmt::format("将在{}秒后断开链接并重连", seconds));
    }
    if (closeFirst) closeConnection();
    // Both tests share this one timer, so a new press replaces a reconnect that is still waiting
    // instead of adding a second.
    if (m_reconnect) m_reconnect->destroy();
    m_reconnect = after(std::chrono::seconds(std::max<std::int64_t>(seconds, 0)), [] {
        AlarmTip::play("测试重连");
        GameSocketMgr->closeSocketSync(true);
    });
}

void TestToolPopu::pushFakeAnnouncements() {
    // The priorities fall as the numbers rise, from 9 for the first line to 0 for the tenth, so no
    // two lines are equal.
    for (int i = 1; i <= kFakeAnnouncements; ++i) {
        MsgQueue::getInstance().push({
            .type = WorldChatType::GongGao,
            .title = "系统",
            .msg = fmt::format("测试消息测试消息测试试消息测测试消息测试消息测试试消息测测试消息测试消息测试试消息测{}",
                               i),
            .userId = UserId{10005},
            .priority = kFakeAnnouncements - i,
            .area = MyUserData->area.get(),
        });
    }
}

void TestToolPopu::showSampleResult() {
    // The game type is set in the shared room configuration as well as in the record, and this
    // method does not set it back.
    G_RoomCfg->gameType.set(GameType::GBMJ);
    // The four coin changes stand in seat order and are given again in the entries below, 10000
    // for the first seat and -1,000,000 for the fourth; a change to one place needs the same in
    // the other.
    auto record = fourSeatRecord(GameType::GBMJ, 1, {10000, 0, 0, -1'000'000}, {"", "", "", ""});
    record->iResult.iHuCard = Tile{0x01};
    record->dropCoinFlag = true;
    record->maxWin = 0;
    // The three scores add up to the seat's change of coins: 4000, 2000 and 4000 make 10000.
    SeatResult& mine = sampleEntry(*record, SEAT_1, 10000, HuType::OnDiscard, "12355m", {4000, 2000, 4000});
    mine.iExtraCards.push_back({kOpePengGang, Tile{0x02}});
    mine.result.iFansTb = {{1, 29}, {3, 22}, {5, 29}, {6, 33}, {7, 22}, {8, 29}, {9, 29}};
    sampleEntry(*record, SEAT_2, 0, HuType::None, "123m 55555m", {0, 0, 0});
    sampleEntry(*record, SEAT_3, 0, HuType::None, "123m 55555m", {0, 0, 0});
    sampleEntry(*record, SEAT_4, -1'000'000, HuType::DealtIn, "123m 55555m", {-40000, -10000, -50000});
    dismiss(true);
    // The record is handed over by move, so it must not be used after this call.
    WindowManager::getInstance().open<GameOverWinDoor>(std::move(record));
}

// Unreadable text and negative numbers get tips of their own, and 0 is accepted. The method itself
// sends nothing to the server.
void TestToolPopu::changeMoney() {
    const auto coins = parseWhole(field("money_editbox").getText());
    if (!coins) {
        AlarmTip::play("输入不合法");
        return;
    }
    if (*coins < 0) {
        AlarmTip::play("金币不能低于0");
        return;
    }
    AlarmTip::play(fmt::format("修改客户端金币为{}, 请注意测试完后同步信息", *coins));
    MyUserData->setMoney(*coins);
}

void TestToolPopu::finishFirstPay() {
    AlarmTip::play("客户端已模拟完成首充(方便测试首充完成后的交互)");
    MyBaseInfoData->firstPay.set(true);
    dismiss(true);
}

void TestToolPopu::toggleRecord() {
    if (m_playingBack) {
        AlarmTip::play("回放中不能录制");
        return;
    }
    // The caption names what the next press will do, and it is chosen from the flag's old value,
    // so it has to be set before the flag turns.
    find<Text>("img_bg/record_btn/title_text").setText(m_recording ? "开始录制" : "停止录制");
    if (m_recording)
        NativeEvent::getInstance().stopRecord();
    else
        NativeEvent::getInstance().startRecord();
    m_recording = !m_recording;
}

void TestToolPopu::togglePlayBack() {
    if (m_recording) {
        AlarmTip::play("请先停止录制");
        return;
    }
    find<Text>("img_bg/play_btn/title_text").setText(m_playingBack ? "开始回放" : "停止回放");
    // Turned before the playback starts, so that a notice of its end finds the flag set and can
    // clear it.
    m_playingBack = !m_playingBack;
    // Stopping returns here and leaves the window open; only starting goes on to close it.
    if (!m_playingBack) return NativeEvent::getInstance().stopPlayBack();
    NativeEvent::getInstance().playBack();
    // The taps that are played back are meant for the screens beneath.
    dismiss(true);
}

void TestToolPopu::toggleAutoReady() {
    GameConfig& config = GameConfig::getInstance();
    config.autoReady = !config.autoReady;
    config.save();
    showAutoReady();
}

// Reads the saved setting itself, not a copy in the window, so the text cannot drift from the
// configuration.
void TestToolPopu::showAutoReady() {
    find<Text>("img_bg/ready_text").setText(GameConfig::getInstance().autoReady ? "当前自动准备" : "当前不准备");
}

void TestToolPopu::onFreshMoneyRsp(const FreshMoneyRsp& money) {
    // Any code but 0 is a failure, and the other fields are then not read. A good answer is only
    // reported: the player's own data is not changed here.
    if (money.iRet != 0) {
        AlarmTip::play("获取信息失败");
        return;
    }
    AlarmNotice::play(fmt::format("玩家{}的金币为{},经验值为{},等级为{},胜{}/负{}/平{}", money.iUserId.value,
                                  money.iMoney, money.iExp, money.iLevel, money.iWintimes, money.iLosetimes,
                                  money.iDrawtimes),
                      {.time = kMoneyReportTime});
}

} // namespace mj
