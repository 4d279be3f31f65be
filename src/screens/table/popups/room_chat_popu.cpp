/*
 * Collects what the player wants to say, as a typed line, a ready phrase or a face, and dispatches
 * it as SendChatWord or SendChatFace; sending is left to whoever listens. The phrase list and the
 * faces are built on opening, the record list on the first visit to its tab. Later tab changes
 * only switch which list is visible. The record rows in m_records run parallel to the room's chat
 * history, and a deletion must keep the two in step.
 */
#include "screens/table/popups/room_chat_popu.h"

#include "app/native/pack_request.h"
#include "app/popup_doors.h"
#include "engine/event_dispatcher.h"
#include "model/table/room_config.h"
#include "screens/table/operate_functions.h"
#include "screens/table/room_messages.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/image.h"
#include "ui/widgets/node.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/text.h"
#include "ui/windows/window_manager.h"

#include <fmt/core.h>

namespace mj {
namespace {

constexpr int kTextSize = 24;
constexpr float kRowWiden = 76;
constexpr float kTextInset = 10;
constexpr float kScrollBar = 8;
constexpr Insets kRecordGrid{20, 20, 20, 20};

/// The grid is a little wider than its three cells, so that the last column's faces stand clear of the scroll bar.
constexpr float kFaceGridWidth = 384;

// Text made up of blanks alone comes out empty, which sendChatWord relies on to refuse it.
std::string_view withoutLeadingBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string picture(std::string_view name) {
    return std::string(RoomChatPopu::kFolder) + std::string(name);
}

/// The frame of a face's button in the face atlas.
std::string faceButton(int face) {
    return fmt::format("faceq_res/expression{}.png", face);
}

/// A list that fills its area in the layout.
ScrollView& listIn(DrawingBase& area) {
    const Size size = area.getSize();
    auto& list = area.add<ScrollView>(0, 0, size.width, size.height);
    list.setScrollBarWidth(kScrollBar);
    return list;
}

} // namespace

// The phrases are shown through initChatView and not selectTab, so the tab buttons keep the
// pictures and colours of the layout until one is tapped.
void RoomChatPopu::fill(const Data& /*data*/) {
    find<Button>("img_bg/word_btn").enableAnim(false);
    find<Button>("img_bg/record_btn").enableAnim(false);
    find<Button>("img_bg/word_btn").setOnClick([this] { selectTab(kPhraseTab); });
    find<Button>("img_bg/record_btn").setOnClick([this] { selectTab(kRecordTab); });
    find<Button>("img_bg/send_btn").setOnClick([this] { sendChatWord(); });
    find<Button>("img_bg/trumpet_btn").setOnClick([] {
        // The world chat opens without dismissing this popup.
        WindowManager::getInstance().open<WorldChatDoor>({}, WindowStyle::NORMAL);
    });
    auto& field = find<EditText>("img_bg/input_bg/input_text");
    field.setHintText("说点什么吧");
    field.setOnTextChange([this](const std::string&) { checkLength(); });
    initFaceView();
    initChatView();
}

void RoomChatPopu::selectTab(int tab) {
    const std::array<std::pair<std::string_view, std::string_view>, 2> tabs{
        {{"img_bg/word_btn", "img_bg/word_btn/word_title"}, {"img_bg/record_btn", "img_bg/record_btn/record_title"}}};
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        // Tabs are numbered from 1 and the array from 0, so index 0 is lit for tab 1. A tab other
        // than kPhraseTab shows the records.
        const bool chosen = static_cast<int>(index) + 1 == tab;
        find<Button>(tabs[index].first).setFile(picture(chosen ? "chat_selected.png" : "chat_unselected.png"));
        find<Text>(tabs[index].second).setTextColor(chosen ? kBrown : kWhite);
    }
    if (tab == kPhraseTab) {
        initChatView();
    } else {
        initRecordView();
    }
}

void RoomChatPopu::initChatView() {
    find("img_bg/list_bg/record_list").setVisible(false);
    find("img_bg/list_bg/word_list").setVisible(true);
    // The handle doubles as the mark that the list was built; without this test each return to the
    // tab would add another list on top.
    if (!m_phrases) createWordView(chatPhrases());
}

void RoomChatPopu::initRecordView() {
    find("img_bg/list_bg/word_list").setVisible(false);
    find("img_bg/list_bg/record_list").setVisible(true);
    if (!m_recordList) createRecordNode();
}

void RoomChatPopu::createWordView(const std::vector<std::string>& phrases) {
    ScrollView& list = listIn(find("img_bg/list_bg/word_list"));
    m_phrases = list;
    float y = kTextInset;
    for (const std::string& phrase : phrases) {
        auto& button = list.add<Button>(picture("record_bg.png"), "", kRecordGrid);
        button.setSize(button.getSize().width + kRowWiden, button.getSize().height);
        button.enableAnim(false);
        button.setPos(0, y);
        auto& text = button.add<Text>(TextParams{.text = phrase, .size = kTextSize, .color = kBrown});
        text.setAlign(kAlignLeft);
        text.setPos(kTextInset, 0);
        // The phrase is captured by copy, since the vector passed in is a temporary of
        // initChatView. It goes out unchanged, because playChatSound finds the voice by comparing
        // the text with the same list.
        button.setOnClick([this, phrase] {
            EventDispatcher::getInstance().dispatch(SendChatWord{phrase});
            dismiss(true);
        });
        y += kPhraseStep;
    }
    list.setNodeSize({list.getSize().width, y});
}

void RoomChatPopu::createRecordNode() {
    ScrollView& list = listIn(find("img_bg/list_bg/record_list"));
    m_recordList = list;
    float y = kTextInset;
    float rowWidth = 0;
    for (const ChatRecord& record : G_RoomCfg->chatHistory.get()) {
        auto& row = list.add<Image>(picture("record_bg.png"), kRecordGrid);
        // Every row is as wide as the first.
        if (rowWidth == 0) rowWidth = row.getSize().width + kRowWiden;
        auto& remove = row.add<Button>(picture("del_record.png"));
        // The line wraps short of the delete button, which stands at its right.
        const float wrap = rowWidth - 40 - remove.getSize().width;
        auto& text = row.add<Text>(TextParams{.text = fmt::format("[{}]{}", record.nick, record.chatInfo),
                                              .size = kTextSize,
                                              .width = wrap,
                                              .color = kBrown,
                                              .wrap = true});
        text.setPickable(false);
        text.setPos(kTextInset, kTextInset);
        // The height follows from the wrapped text, with 10 units above and 10 below, so it can be
        // set only once the text exists.
        const float height = text.getSize().height + 20;
        row.setSize(rowWidth, height);
        row.setPos(0, y);
        remove.setAlign(kAlignRight);
        remove.setPos(kTextInset, 0);
        // The handler looks its row up by address, because an index fixed now would go stale: once
        // row 0 is deleted, row 2 stands at index 1. It returns straight after the deletion, since
        // m_records has changed under the loop.
        remove.setOnClick([this, &row] {
            for (std::size_t index = 0; index < m_records.size(); ++index)
                if (m_records[index].get() == &row) return deleteRecord(index);
        });
        m_records.emplace_back(row);
        y += height + kRecordGap;
    }
    list.setNodeSize({list.getSize().width, y});
}

// Removes entry `index` from m_records and from the history together, so that the rows that remain
// still match their records. The row pointer is read before the erase, which would drop it. The
// history has a bounds check of its own, as it belongs to the room and may differ in length.
void RoomChatPopu::deleteRecord(std::size_t index) {
    if (index >= m_records.size() || !m_recordList) return;
    DrawingBase* row = m_records[index].get();
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(index));
    auto& history = G_RoomCfg->chatHistory.edit();
    if (index < history.size()) history.erase(history.begin() + static_cast<std::ptrdiff_t>(index));
    if (!row) return;
    // This is the distance that createRecordNode gave the row, its height plus the gap, so it is
    // the space that the removal frees.
    const float step = row->getSize().height + kRecordGap;
    m_recordList->removeChild(*row, true, true, step);
}

void RoomChatPopu::initFaceView() {
    createFaceNode();
}

void RoomChatPopu::createFaceNode() {
    ScrollView& list = listIn(find("img_bg/face_bg/face_list"));
    constexpr int kColumns = 3;
    // Rounds up, so that a last line that is only partly filled still counts: 20 faces in 3
    // columns make 22 / 3 = 7 lines.
    constexpr int kRows = (kFaceCount + kColumns - 1) / kColumns;
    const float width = kFaceGridWidth;
    const float height = kFaceCellHeight * kRows;
    for (int face = 1; face <= kFaceCount; ++face) {
        // Faces count from 1 and cells from 0, hence the - 1: face 5 gives 4 % 3 = 1 and 4 / 3 =
        // 1, the middle of the second line. The number itself names the picture and is what onFace
        // sends.
        const int column = (face - 1) % kColumns;
        const int line = (face - 1) / kColumns;
        auto& button = list.add<Button>(faceButton(face));
        button.setPos(kFaceCellWidth * static_cast<float>(column) + kFaceInset,
                      kFaceCellHeight * static_cast<float>(line));
        button.setOnClick([this, face] { onFace(face); });
    }
    // Both loops start at 1, so lines are drawn between cells only and none along the outer edge.
    for (int column = 1; column < kColumns; ++column) {
        auto& line = list.add<Image>(picture("face_sep_v.png"));
        line.setSize(line.getSize().width, height);
        line.setPos(kFaceCellWidth * static_cast<float>(column), 0);
    }
    for (int line = 1; line < kRows; ++line) {
        auto& separator = list.add<Image>(picture("face_sep_h.png"));
        separator.setSize(width, separator.getSize().height);
        separator.setPos(0, kFaceCellHeight * static_cast<float>(line));
    }
    list.setNodeSize({width, height});
}

void RoomChatPopu::onFace(int face) {
    // When the pack isn't ready, the face is not sent, yet the popup closes in either case.
    if (packReadyOrFetch(NativePack::Faces, "开始下载表情资源", "表情正在下载中，请稍后"))
        EventDispatcher::getInstance().dispatch(SendChatFace{face});
    dismiss(true);
}

std::optional<std::string> RoomChatPopu::cutLine(const std::string& text) {
    // Leading blanks don't count towards the limit, since sendChatWord strips them. No value means
    // that the line fits, so checkLength leaves the field alone while the player types.
    if (withoutLeadingBlanks(text).size() <= kMaxLineBytes) return std::nullopt;
    return ToolKit::getSubStr(text, kMaxLineBytes);
}

void RoomChatPopu::checkLength() {
    auto& field = find<EditText>("img_bg/input_bg/input_text");
    if (const auto cut = cutLine(field.getText())) {
        AlarmTip::play("聊天内容不超过36个字符");
        field.setText(*cut);
    }
}

void RoomChatPopu::sendChatWord() {
    // Only blanks at the front are removed; those at the end are sent. The length isn't tested
    // here, as checkLength deals with it whenever the text changes.
    const std::string text(withoutLeadingBlanks(find<EditText>("img_bg/input_bg/input_text").getText()));
    if (text.empty()) {
        AlarmTip::play("输入内容为空");
        return;
    }
    EventDispatcher::getInstance().dispatch(SendChatWord{text});
    dismiss(true);
}

// May be called once initChatView has run, which fill sees to.
ScrollView& RoomChatPopu::phraseList() const {
    return *m_phrases;
}

// Needs the record tab to have been opened before, since the list doesn't exist until then.
ScrollView& RoomChatPopu::recordList() const {
    return *m_recordList;
}

} // namespace mj
