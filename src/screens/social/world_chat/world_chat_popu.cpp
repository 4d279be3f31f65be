/*
 * Fills the chat window, draws the stored history a moment later and then keeps the rows in step
 * with it. Rows are stacked by hand: m_contentHeight is both the height of the scrolled content
 * and the top of the next row, and m_rows holds the rows in the order of the history. New lines
 * are appended through addOneChatRecord, and a line that leaves the history takes row 0 with it
 * through removeChatRecord. m_init stays false until createHistoryList has run, and holds back the
 * handlers that need a drawn list. Sending passes several checks first, and the field is emptied
 * only by the WorldChatSent event.
 */
#include "screens/social/world_chat/world_chat_popu.h"

#include "app/app.h"
#include "app/replies/reply_messages.h"
#include "app/requests/lobby_requests.h"
#include "app/requests/room_requests.h"
#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "model/economy/item_data.h"
#include "model/economy/red_packet_data.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "model/social/rank_data.h"
#include "model/social/world_chat.h"
#include "net/socket_mgr.h"
#include "screens/common/announce_anim.h"
#include "screens/social/world_chat/red_packet_send_popu.h"
#include "screens/store/buy_prop_popu.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace mj {
namespace {

constexpr float kScrollBar = 8;
constexpr float kInset = 10;
constexpr float kRowPadding = 8;
/// Between the name and the first line of the message.
constexpr float kNameGap = 4;
// Taken off the width of a red packet's message, so that the button, 28 wide, fits to its right.
constexpr float kPacketRoom = 30;
constexpr Size kPacketButton{28, 35};
constexpr Color kNameColor{19, 137, 212};

/// "market#sendsouna": the line and where the player is, nested as the server wants them.
struct WorldChatRequest {
    static constexpr auto command = WebCommand::SEND_WORLD_CHAT_REQUEST;
    struct Line {
        std::string msg;
        std::string area;
        void json(auto& io) { io("msg", msg)("area", area); }
    } param;
    void json(auto& io) { io("param", param); }
};

struct RowColours {
    Color label;
    Color message;
};

RowColours coloursOf(WorldChatType type) {
    switch (type) {
    case WorldChatType::GongGao: return {{255, 10, 40}, {191, 90, 50}};
    case WorldChatType::System: return {{208, 103, 0}, {191, 90, 50}};
    case WorldChatType::Player: return {{1, 160, 1}, {20, 20, 20}};
    case WorldChatType::RedPacket: return {{255, 0, 0}, {255, 0, 0}};
    }
    // Reached only by a value that none of the cases names; such a row is still drawn, in one
    // plain colour.
    return {{191, 90, 50}, {191, 90, 50}};
}

bool isTap(const Touch& touch) {
    // Acts on release, and only over the widget, so a press that slides off it does nothing.
    return touch.action == kFingerUp && touch.inside();
}

/// "(09:05)", on the player's clock.
std::string clockOf(Timestamp time) {
    const std::time_t moment = time;
    std::tm fields{};
    // A time that cannot be converted gives an empty string, and the message then simply ends
    // without a clock.
    if (!localtime_r(&moment, &fields)) return {};
    return fmt::format("({:02}:{:02})", fields.tm_hour, fields.tm_min);
}

/// The card of a player whom only his id tells: the card asks for the rest.
void openPlayerCard(UserId player) {
    auto record = std::make_shared<Rank>();
    record->id = player;
    WindowManager::getInstance().open<RankUserDoor>({.player = std::move(record), .hasFriend = false});
}

} // namespace

// Skips handles whose row is gone, so an index into the result need not match one into m_rows.
std::vector<DrawingBase*> WorldChatPopu::rows() const {
    std::vector<DrawingBase*> shown;
    for (const Handle<DrawingBase>& row : m_rows)
        if (row) shown.push_back(row.get());
    return shown;
}

void WorldChatPopu::fill(const NoData& /*data*/) {
    // A space as it stands within a line: a text of a space alone is wider than that.
    auto& spaced = add<Text>(TextParams{.text = "中 中", .size = kTextSize});
    auto& tight = add<Text>(TextParams{.text = "中中", .size = kTextSize});
    // If the two texts measure 60 and 52, a space is 8 wide. addOneRecord divides by this to clear
    // room for the name.
    m_spaceWidth = spaced.getSize().width - tight.getSize().width;
    spaced.destroy();
    tight.destroy();

    auto& area = find("chat_listview");
    const Size size = area.getSize();
    auto& list = area.add<ScrollView>(0, 0, size.width, size.height);
    list.setScrollBarWidth(kScrollBar);
    m_list = list;

    WorldChatHistory& history = WorldChatHistory::getInstance();
    // A line that arrives before the history is drawn needs no row here: createHistoryList reads
    // the whole history when it runs. Afterwards the new line is the last one, at count() - 1.
    history.insertFlag.bind(*this, [this](bool inserted) {
        const WorldChatHistory& all = WorldChatHistory::getInstance();
        if (inserted && m_init && all.count() > 0) addOneChatRecord(*all.get(all.count() - 1));
    });
    // Row 0 is the oldest line. Before the history is drawn m_rows is empty, and removeChatRecord
    // returns at once.
    history.removeFlag.bind(*this, [this](bool removed) {
        if (removed) removeChatRecord(0);
    });

    auto& trumpets = find<Text>("num_text");
    MyPackageData->trumpetNum.bindNow(*this, [&trumpets](int count) { trumpets.setText(std::to_string(count)); });

    auto& field = find<EditText>("chat_text");
    m_field = field;
    field.setKeepSpaces(true);
    field.setHintText("点击输入聊天内容");
    field.setOnTextChange([this](const std::string& text) { onFieldConfirmed(text); });
    find("clear_btn").setVisible(false);
    find<Button>("clear_btn").setOnClick([this] { clearInput(); });
    find<Button>("red_packet").setOnClick([this] {
        dismiss(true);
        WindowManager::getInstance().open<RedPacketSendPopu>({}, WindowStyle::NORMAL);
    });
    freshChatInputView();
    find<Button>("send_btn").setOnClick([this] { send(); });
    // The text stays in the field until this event comes, so a line that did not go through need
    // not be typed again.
    listen<WorldChatSent>(*this, [this] {
        if (m_init) clearInput();
    });

    // Another server's chat is another chat: its history has been emptied.
    HallConfig::getInstance().serverCut.connect(*this, [this] { releaseWindow(true); });

    after(kHistoryDelay, [this] { createHistoryList(); });
    AnnounceAnim::getInstance().resetLevel(AnnounceAnim::kLevel);
}

void WorldChatPopu::refill(const NoData& /*data*/) {
    AnnounceAnim::getInstance().resetLevel(AnnounceAnim::kLevel);
}

void WorldChatPopu::onHidenEnd(bool isOtherDismiss) {
    GameWindow::onHidenEnd(isOtherDismiss);
    // Counterpart of the kLevel calls in fill and refill: both ways of showing the window raise
    // the level, and hiding it ends that.
    AnnounceAnim::getInstance().resetLevel();
}

void WorldChatPopu::onFieldConfirmed(const std::string& text) {
    if (utf8Length(text) > kMaxCharacters) {
        AlarmTip::play(fmt::format("最多输入{}个汉字或字符", kMaxCharacters));
        m_field->setText(ToolKit::subString(text, kMaxCharacters));
    }
    // Reads the field again instead of using `text`, which may just have been cut: 23 characters
    // typed leave 20 in the field.
    find("clear_btn").setVisible(!m_field->getText().empty());
}

void WorldChatPopu::clearInput() {
    m_field->setText("");
    find("clear_btn").setVisible(false);
}

// m_redPacketShown remembers the state that the widths now match, and is empty before the first
// call. A first call with the button shown changes no width; a first call without it widens both
// parts by 60. Later calls add or take 60 only when the state flips, so repeated calls do not add
// up.
void WorldChatPopu::freshChatInputView() {
    const bool shown = RedPacketConfig::getInstance().open.get();
    find("red_packet").setVisible(shown);
    if (m_redPacketShown == shown) return;
    // The layout leaves the button its room; without it the field takes that room too.
    if (m_redPacketShown || !shown) {
        const float change = shown ? -kRedPacketRoom : kRedPacketRoom;
        for (std::string_view path : {"input_bg", "chat_text"}) {
            DrawingBase& part = find(path);
            part.setSize(part.getSize().width + change, part.getSize().height);
        }
    }
    m_redPacketShown = shown;
}

void WorldChatPopu::send() {
    if (!app->checkCanEnter2Scene()) return;
    const auto trumpet = ItemConfig->getItemConfigById(static_cast<int>(ItemType::Trumpet));
    // The item's record supplies the price for the purchase popup below. Without it the list is
    // requested and this tap sends nothing.
    if (!trumpet) {
        AlarmTip::play("正在获取物品信息");
        globalRequestItemList(true);
        return;
    }
    if (MyPackageData->trumpetNum.get() <= 0) {
        WindowManager::getInstance().open<BuyPropPopu>(
            {.itemType = static_cast<int>(ItemType::Trumpet), .price = trumpet->price, .buyNum = 1});
        return;
    }
    const std::string text = m_field->getText();
    // A line of blanks says nothing, and would cost a trumpet.
    if (trim(text).empty()) {
        AlarmTip::play("输入为空，请重新输入");
        return;
    }
    // Only the check above trims; the line goes out with its spaces as typed.
    GameSocketMgr->sendMsg(WorldChatRequest{.param = {.msg = text, .area = MyUserData->area.get()}});
}

// Starts from nothing, dropping rows, handles and height together, so that the stacking begins at
// 0. m_init is set last, once each stored line has its row.
void WorldChatPopu::createHistoryList() {
    m_list->removeAllChildren();
    m_list->setNodeSize({m_list->getSize().width, 0});
    m_rows.clear();
    m_contentHeight = 0;
    const WorldChatHistory& history = WorldChatHistory::getInstance();
    for (std::size_t i = 0; i < history.count(); ++i) addOneChatRecord(*history.get(i));
    m_init = true;
}

void WorldChatPopu::addOneChatRecord(const WorldChatMessage& record) {
    // The old height is the new row's top: rows of 34 and 68 land at 0 and 34 and leave 102 for
    // the next one.
    m_contentHeight += addOneRecord(record, m_contentHeight);
    ScrollView& list = *m_list;
    list.setNodeSize({list.getSize().width, m_contentHeight});
    // Content that still fits the view is not scrolled.
    if (m_contentHeight > list.getSize().height) list.gotoBottom();
}

// Lays out one row: the label at the left, the message to its right, and the name, if there is
// one, drawn over spaces put before the message. Heights are known only once the wrapped text has
// been measured, so positions are set after that. The caller must add the returned height to
// m_contentHeight.
float WorldChatPopu::addOneRecord(const WorldChatMessage& record, float top) {
    ScrollView& list = *m_list;
    const float width = list.getSize().width;
    const RowColours colours = coloursOf(record.type);
    const bool redPacket = record.type == WorldChatType::RedPacket;

    auto& row = list.add<Node>();
    row.setPos(0, top);
    m_rows.emplace_back(row);

    auto& label =
        row.add<Text>(TextParams{.text = "【" + record.title + "】", .size = kTextSize, .color = colours.label});
    label.setName("label");
    const Size labelSize = label.getSize();

    float nameWidth = 0;
    Text* name = nullptr;
    std::string message = record.msg;
    if (!record.name.empty()) {
        name = &row.add<Text>(
            TextParams{.text = record.name + ":", .size = kTextSize, .color = kNameColor, .font = kFontTextUnderLine});
        name->setName("name");
        nameWidth = name->getSize().width;
        // Copied, as the touch handler runs long after the reference to the record has ended.
        const UserId sender = record.userId;
        name->setEventTouch([sender](const Touch& touch) {
            if (isTap(touch)) openPlayerCard(sender);
        });
        // A line without a name gets no clock, even if it carries a time.
        if (record.time > 0) message += clockOf(record.time);
    }

    // Enough spaces that the first line starts clear of the name, which is drawn over them.
    const int spaces =
        name && m_spaceWidth > 0 ? static_cast<int>(std::ceil((nameWidth + kNameGap) / m_spaceWidth)) : 0;
    if (spaces >= 1) message.insert(0, static_cast<std::size_t>(spaces), ' ');
    const float messageWidth = width - 2 * kInset - labelSize.width - (redPacket ? kPacketRoom : 0);
    auto& text = row.add<Text>(
        TextParams{.text = message, .size = kTextSize, .width = messageWidth, .color = colours.message, .wrap = true});
    text.setName("msg");
    const Size textSize = text.getSize();
    // The label is a single line of the same text size, so its height serves as the measure: a
    // text 90 high beside a label of 30 counts as 3 lines. Both lower bounds of 1 keep the
    // divisions valid.
    const float lines = std::max(1.0F, std::round(textSize.height / std::max(1.0F, labelSize.height)));
    const float lineHeight = textSize.height / lines;
    const float height = textSize.height + kRowPadding;
    row.setSize(width, height);

    const float textTop = kRowPadding / 2;
    text.setPos(labelSize.width + kInset, textTop);
    // The label and the name are centred on the first line of the message, not on the whole row.
    label.setPos(kInset, textTop + (lineHeight - labelSize.height) / 2);
    if (name) name->setPos(kInset + labelSize.width, textTop + (lineHeight - name->getSize().height) / 2);

    if (redPacket) {
        const auto packetId = record.packetId;
        const auto fromId = record.fromId;
        const auto grab = [packetId, fromId](const Touch& touch) {
            if (isTap(touch)) globalAwardRedPacket(packetId, fromId);
        };
        // The message and the button share one handler, so a tap on either grabs the packet.
        text.setEventTouch(grab);
        auto& button = row.add<Image>("redPacket/rp_small.png");
        button.setName("grab");
        button.setSize(kPacketButton);
        button.setPos(labelSize.width + kInset + textSize.width, textTop + (lineHeight - kPacketButton.height) / 2);
        button.setEventTouch(grab);
    }
    return height;
}

// Closes the gap that a row leaves. With rows of 40, 30 and 50, removing the first moves the
// others from 40 and 70 to 0 and 30, and the content shrinks from 120 to 80.
void WorldChatPopu::removeChatRecord(std::size_t index) {
    if (index >= m_rows.size()) return;
    const Handle<DrawingBase> gone = m_rows[index];
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(index));
    // A row already destroyed has no height left to read, so only its entry is dropped.
    if (!gone) return;
    const float height = gone->getSize().height;
    for (std::size_t later = index; later < m_rows.size(); ++later)
        if (m_rows[later]) m_rows[later]->setY(m_rows[later]->getPos().y - height);
    gone->destroy();
    m_contentHeight = std::max(0.0F, m_contentHeight - height);
    ScrollView& list = *m_list;
    list.setNodeSize({list.getSize().width, 0});
    list.setNodeSize({list.getSize().width, m_contentHeight});
}

} // namespace mj
