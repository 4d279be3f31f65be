/*
 * Shows one private conversation at a time and sends what the player types. Choosing a partner
 * ties `m_following` to the friend's name and the conversation's flags, then draws the stored
 * messages; later ones pass through the same `addOneChatItem`. `m_cells` holds the cells from top
 * to bottom and `m_contentHeight` the sum of their heights, which adding and removing both have to
 * keep true. Sending draws nothing: a bubble appears only once the conversation itself gains the
 * message.
 */
#include "screens/social/friends/private_chat_panel.h"

#include "app/popup_doors.h"
#include "base/text.h"
#include "engine/effects/effect.h"
#include "model/game_types.h"
#include "model/model_host.h"
#include "model/player/user_data.h"
#include "model/settings/game_config.h"
#include "model/social/friend_data.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_chat.h"
#include "screens/common/scroll_rows.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/text.h"
#include "ui/widgets/text_view.h"
#include "ui/windows/window_manager.h"

#include <cmath>

namespace mj {

namespace private_chat {

// A row count below 1 is taken as 1. With a line height of 30, one row of width 100 gives 155 by
// 59 (35 + 24), and three rows give the full row width plus 55 by 129. At a line height of 20 one
// row would come to 49, so the least height of 54 applies.
BubbleSize bubbleSize(float width, int rows, float lineHeight) {
    constexpr float kPadding = 55;
    constexpr float kEnds = 24;
    constexpr float kLineGap = 5;
    constexpr float kLeast = 54;
    rows = std::max(rows, 1);
    return {.rows = rows,
            .width = (rows == 1 ? std::min(width, kRowWidth) : kRowWidth) + kPadding,
            .height = std::max(static_cast<float>(rows) * (lineHeight + kLineGap) + kEnds, kLeast)};
}

// The most rows whose bubble is no higher than the cell, but at least 1, even if that one does not
// fit. With a line height of 30 and a cell of 140, two rows take 94, three take 129 and four would
// take 164, so the answer is 3.
int rowsInCell(float lineHeight, float cellHeight) {
    int rows = 1;
    while (bubbleSize(kRowWidth, rows + 1, lineHeight).height <= cellHeight) ++rows;
    return rows;
}

} // namespace private_chat

namespace {

using namespace private_chat;

constexpr const char* kHint = "点这里输入";
constexpr Color kHintColor{150, 150, 150};
constexpr Color kTypedColor{70, 70, 70};
constexpr float kLineCellHeight = 40;
constexpr float kBubbleTop = 5;
/// From the cell's edge on the avatar's side to the bubble.
constexpr float kBubbleBeside = 110;
constexpr char kEllipsis[] = "…";
/// Nothing longer fits in a cell's lines, whatever the characters.
constexpr std::size_t kMostShownCharacters = 200;

// A drawing that is not a `DrawingImage` is left as it is.
void mirror(DrawingBase& drawing) {
    if (auto* image = dynamic_cast<DrawingImage*>(&drawing)) image->setEffect(MirrorEffect{.horizontal = true});
}

// Counts whole characters, not bytes, so a Chinese character of three bytes is never split. A text
// with fewer characters comes back whole.
std::string firstCharacters(std::string_view text, std::size_t count) {
    std::string kept;
    for (const std::string_view character : utf8Characters(text)) {
        if (count-- == 0) break;
        kept += character;
    }
    return kept;
}

/// The height of one line in a bubble's view of several lines.
float lineOf(TextView& lines) {
    // Measuring overwrites what the view shows, here and in `rowsOf`, so the caller has to set the
    // real text afterwards.
    lines.setText("字", kRowWidth, 0);
    return lines.getViewLength();
}

/// The lines that a text takes in a bubble's view of several lines, `oneLine` high each.
int rowsOf(TextView& lines, const std::string& text, float oneLine) {
    lines.setText(text, kRowWidth, 0);
    // Rounded, so that a small difference in the measured length does not cost a row: 88 over a
    // line of 30 is 2.93 and counts as 3. An empty text still takes one row.
    return std::max(1, static_cast<int>(std::lround(lines.getViewLength() / oneLine)));
}

/// The text as far as it fits into `rows` lines of a bubble, with an ellipsis where it was cut.
std::string fitRows(TextView& lines, const std::string& text, int rows) {
    const float oneLine = lineOf(lines);
    if (rowsOf(lines, text, oneLine) <= rows) return text;
    // These are views into `text`, which has to stay unchanged while the search runs.
    std::vector<std::string_view> characters = utf8Characters(text);
    characters.resize(std::min(characters.size(), kMostShownCharacters));
    // The ellipsis is measured along with the characters, since it takes up room of its own.
    const auto prefix = [&characters](std::size_t count) {
        std::string kept;
        for (std::size_t i = 0; i < count; ++i) kept += characters[i];
        return kept + kEllipsis;
    };
    // A binary search: `fits` is a count that fits, with 0 assumed to, and `tooMany` one that does
    // not, starting just past the end. If 6 of 10 characters fit, it goes from 0 and 11 to 5
    // (fits), 8 (does not), 6 (fits) and 7 (does not), and ends with 6.
    std::size_t fits = 0;
    std::size_t tooMany = characters.size() + 1;
    while (tooMany - fits > 1) {
        const std::size_t middle = (fits + tooMany) / 2;
        (rowsOf(lines, prefix(middle), oneLine) <= rows ? fits : tooMany) = middle;
    }
    return prefix(fits);
}

} // namespace

PrivateChatPanel::PrivateChatPanel(DrawingBase& panel)
    : m_panel(panel), m_input(panel.find<EditText>("view_chat/img_input_bg/edit_chat_input")), m_following(panel) {
    DrawingBase& chat = panel.find("view_chat");
    m_content = &scrollIn<ScrollView>(chat.find("sv_chat_content"));
    m_content->setScrollAlways(true);
    m_input.setKeepSpaces(true);
    m_input.setOnTextChange([this](const std::string&) { onTyped(); });
    chat.find<Button>("img_input_bg/btn_chat_clear").setOnClick([this] { clearInput(); });
    chat.find<Button>("btn_send_chat").setOnClick([this] {
        // Only the ends are trimmed. A text of nothing but blanks is not sent, yet the input is
        // cleared all the same.
        const std::string text(trim(m_input.getText()));
        if (!text.empty()) sendChatMsg(text);
        clearInput();
    });
    clearInput();
    showResting();
}

void PrivateChatPanel::showResting() {
    const GameType type = GameConfig::getInstance().getLastType();
    auto& girl = m_panel.find<Image>("view_no_chat/image_girl");
    // A type that is not known falls back to the first one, so that there is a row to take the
    // picture from.
    const RuleSetRow& row = ruleSetRow(isKnown(type) ? type : kFirstGameType);
    girl.setFile(std::string(row.chatHostess));
    girl.setScale(0.9F);
    if (!row.chatHostessFacesList) mirror(girl);
    mirror(m_panel.find("view_no_chat/image_qipao"));
    m_panel.find("view_no_chat").show();
    m_panel.find("view_chat").hide();
}

void PrivateChatPanel::changeChatFriend(UserId id) {
    // Choosing the same partner again keeps the cells and the place scrolled to.
    if (m_partner == id) return;
    // Has to be set before `updateChatContent`, which dereferences it.
    m_partner = id;
    m_panel.find("view_no_chat").hide();
    m_panel.find("view_chat").show();
    updateChatContent();
}

void PrivateChatPanel::updateChatContent() {
    const FriendPtr partner = MyFriendData->getFriendById(*m_partner);
    if (!partner) return;
    // Drops the bindings to the previous partner, whose messages would otherwise land in this
    // chat.
    m_following.reset();
    auto& name = m_panel.find<Text>("view_chat/text_chat_with");
    auto& tail = m_panel.find("view_chat/text_chat_tail");
    // Held by the partner's and the conversation's own properties, these run only while those live.
    const auto showName = [&name, &tail, shown = partner.get()] {
        name.setText(textOrSpace(ToolKit::subStr(shown->getShowName(), 12)), 0);
        // Follows the name's width, so it is placed again after each change: a name at 20 that is
        // 100 wide puts the tail at 128.
        tail.setX(name.getPos().x + name.getSize().width + 8);
    };
    partner->nick.bindNow(m_following, [showName](const std::string&) { showName(); });
    partner->remark.bind(m_following, [showName](const std::string&) { showName(); });

    m_content->removeAllChildren();
    // Bare pointers to the cells just removed, so they must go too, and the height starts again
    // from 0.
    m_cells.clear();
    m_contentHeight = 0;
    m_content->setNodeSize({m_content->getSize().width, 0});
    m_content->gotoTop();

    const auto chat = MyPersonalChatData->getChatNodeListById(*m_partner);
    // Reads the last message, so the flag has to fire after the message is in the list, once for
    // each. Plain `bind` does not run at once, which leaves the stored messages to the loop below.
    chat->insertFlag.bind(m_following, [this, added = chat.get()](bool) { addOneChatItem(added->getData().back()); });
    chat->removeFlag.bind(m_following, [this](bool) { removeOneChatItem(); });
    for (const PersonalChatNodeInfo& node : chat->getData()) addOneChatItem(node);
}

void PrivateChatPanel::addOneChatItem(const PersonalChatNodeInfo& node) {
    const float width = m_content->getSize().width;
    const bool bubble = node.msgType == ChatNodeType::Message && node.status == ChatDelivery::Sent;
    const bool own = node.senderId == MyUserData->id.get();
    // `addBubble` dereferences the other person's record for the avatar, so a message whose other
    // side is not among the friends gets no cell.
    if (bubble && !MyFriendData->getFriendById(own ? node.receiverId : node.senderId)) return;

    auto& cell = m_content->add<Node>();
    // A provisional height that suits a line of text; `addBubble` replaces it with its layout's,
    // which is why the height is read only after the cell is filled.
    cell.setSize(width, kLineCellHeight);
    if (bubble) {
        addBubble(cell, node);
    } else if (node.msgType == ChatNodeType::TimeStamp) {
        addLine(cell, ToolKit::getTimeMDHM(node.msgTime));
    } else {
        // A status other than sent or offline is shown as a failure.
        addLine(cell, node.status == ChatDelivery::FriendOffline ? "对方不在线，无法接受您的消息" : "发送失败");
    }
    cell.setPos(0, m_contentHeight);
    // The next cell starts where this one ends: at a height of 80, a cell of 120 is placed at 80
    // and the total becomes 200.
    m_contentHeight += cell.getSize().height;
    m_cells.push_back(&cell);
    m_content->setNodeSize({width, m_contentHeight});
    // Content that still fits the view stays at the top.
    if (m_contentHeight > m_content->getSize().height) m_content->gotoBottom();
}

void PrivateChatPanel::addBubble(DrawingBase& cell, const PersonalChatNodeInfo& node) {
    const bool own = node.senderId == MyUserData->id.get();
    const FriendPtr other = MyFriendData->getFriendById(own ? node.receiverId : node.senderId);
    auto& layout = cell.add<BaseLayer>(own ? "friendChatItemRight" : "friendChatItemLeft");
    const Size cellSize = layout.layoutRoot()->getSize();
    layout.setSize(cellSize);
    cell.setSize(cellSize.width, cellSize.height);

    auto& frame = layout.find<Button>("btn_head");
    frame.setScale(0.9F);
    const Size frameSize = frame.getSize();
    auto& head = frame.add<Mask>("ui/blank.png", "rank/self_place/head_mask.png");
    head.setSize(frameSize.width - 10, frameSize.height - 10);
    head.setPos(5, 5);
    const auto show = [&head](const std::string& file) { head.setFile(file); };
    if (own) {
        MyUserData->bindHead(head, show);
        frame.setPickable(false);
    } else {
        other->bindHead(head, show);
        frame.setOnClick(
            [other] { WindowManager::getInstance().open<RankUserDoor>({.player = other, .hasFriend = true}); });
    }

    auto& bubble = layout.find<Image>("image_chat_bg");
    auto& line = bubble.find<Text>("text_chat_content");
    auto& lines = bubble.find<TextView>("tv_chat_content");
    // One character without a set width or height gives the height of a single line.
    line.setText("字", 0, 0);
    const float lineHeight = line.getSize().height;
    // Whatever the server sent, the bubble stays within its cell.
    const std::string text = fitRows(lines, node.msgContent, rowsInCell(lineHeight, cellSize.height - kBubbleTop));
    // Set without a width, so the text's natural width can size a bubble of one row.
    line.setText(text, 0, 0);
    const BubbleSize size = bubbleSize(line.getSize().width, rowsOf(lines, text, lineOf(lines)), lineHeight);
    // The measuring above left other contents in this view, so the final text goes in last, now
    // with the bubble's height.
    lines.setText(text, kRowWidth, size.height);
    // The view centres its lines in its height, which is the bubble's.
    lines.setY(0);
    // Both widgets hold the text and one of them shows; `cellText` can therefore read the single
    // line in either case.
    line.setVisible(size.rows <= 1);
    lines.setVisible(size.rows > 1);
    bubble.setSize(size.width, size.height);
    // The player's own bubble keeps its right edge 110 from the cell's right: in a cell 600 wide,
    // a bubble of 155 starts at 335.
    const float x = own ? cellSize.width - kBubbleBeside - size.width : kBubbleBeside;
    // A bubble too high for the usual gap moves up: 97 in a cell of 100 starts at 3 instead of 5.
    bubble.setPos(x, std::min(kBubbleTop, cellSize.height - size.height));
}

void PrivateChatPanel::addLine(DrawingBase& cell, std::string text) {
    const float width = cell.getSize().width;
    cell.add<Text>(TextParams{.text = std::move(text),
                              .size = 24,
                              .width = width,
                              .height = kLineCellHeight,
                              .align = kAlignCenter,
                              .color = kBlack});
}

void PrivateChatPanel::removeOneChatItem() {
    if (m_cells.empty()) return;
    DrawingBase* first = m_cells.front();
    // Read before the cell is destroyed, as the rest moves up by it. With heights 40, 120 and 40,
    // the cells at 40 and 160 go to 0 and 120, and the total falls from 200 to 160.
    const float height = first->getSize().height;
    m_cells.erase(m_cells.begin());
    first->destroy();
    m_contentHeight -= height;
    for (DrawingBase* cell : m_cells) cell->setY(cell->getPos().y - height);
    m_content->setNodeSize({m_content->getSize().width, m_contentHeight});
}

// Gives the text as displayed, so a long message comes back cut and with its ellipsis. A cell
// without a text or a layout gives an empty string.
std::string PrivateChatPanel::cellText(const DrawingBase& cell) {
    for (const DrawingBase* child : cell.getChildren()) {
        if (const auto* text = dynamic_cast<const Text*>(child)) return text->getText();
        if (const auto* layout = dynamic_cast<const BaseLayer*>(child))
            return layout->find<Text>("image_chat_bg/text_chat_content").getText();
    }
    return {};
}

void PrivateChatPanel::sendChatMsg(const std::string& text) {
    if (!m_partner) return;
    GameSocketMgr->sendMsg(Friend_Chat_A_Send_B{.iSenderId = MyUserData->id.get(),
                                                .iReceiverId = *m_partner,
                                                .iMsgTime = modelHost().now(),
                                                .iMsgContent = text});
}

void PrivateChatPanel::onTyped() {
    const std::string typed = m_input.getText();
    if (typed.empty()) return clearInput();
    // The limit counts characters, so a Chinese one weighs as much as a letter; what goes beyond
    // it is cut from the end.
    if (utf8Length(typed) > kMaxCharacters) {
        AlarmTip::play("最多输入30个汉字或字符");
        m_input.setText(firstCharacters(typed, kMaxCharacters), {}, {}, kTypedColor);
    } else {
        // Set again although unchanged, because this is what gives the text its typed colour.
        m_input.setText(typed, {}, {}, kTypedColor);
    }
    m_panel.find("view_chat/img_input_bg/btn_chat_clear").show();
}

// Also the way back to the hint when the player deletes the last character.
void PrivateChatPanel::clearInput() {
    m_input.setText("");
    m_input.setHintText(kHint, kHintColor);
    m_panel.find("view_chat/img_input_bg/btn_chat_clear").hide();
}

} // namespace mj
