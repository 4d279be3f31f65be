/*
 * Follows one room at a time, from the typed number to the friend request. A valid number in
 * onTyped enters the room; the server's report then reaches onReport, which keeps the ids and asks
 * for their details, and onMembers turns those into ticked tiles. m_number decides whether reports
 * and details are heeded at all. m_members and m_tileNodes run in parallel, one tile for each
 * member at the same index, and are emptied together in clear. Wherever a room is given up, leave
 * comes before clear, because clear forgets the number that leave sends.
 */
#include "screens/social/friends/face_room.h"

#include "app/replies/reply_messages.h"
#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "net/socket_mgr.h"
#include "protocol/packets/friend_notices.h"
#include "protocol/packets/friend_requests.h"
#include "screens/common/scroll_rows.h"
#include "screens/social/friends/add_friend_requests.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/tool_kit.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/mask.h"
#include "ui/widgets/scroll_view.h"

#include <algorithm>

namespace mj {

namespace face_room {

// The length is checked on the text, not on the value, so leading zeros count as digits: "001234"
// names room 1234, while "1234" names none. Six digits stay well within an int.
std::optional<int> roomNumber(std::string_view typed) {
    constexpr std::size_t kDigits = 6;
    if (typed.size() != kDigits || !std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    for (const char c : typed) number = number * 10 + (c - '0');
    return number;
}

// The index starts at 1, hence the subtraction. In a view of 500 by 200 a cell is 100 by 100, and
// tile 7 falls in row 1, column 1, with its centre at (150, 150). Tile 11 starts a third row at y
// 250, below the view.
Vec2 tileCentre(int index, Size view) {
    const float width = view.width / kColumns;
    const float height = view.height / 2;
    const int row = (index - 1) / kColumns;
    const int column = (index - 1) % kColumns;
    return {(static_cast<float>(column) + 0.5F) * width, (static_cast<float>(row) + 0.5F) * height};
}

} // namespace face_room

namespace {

constexpr char kWrongNumber[] = "只能输入6个数字";
constexpr char kFull[] = "人数已满，无法加入";
constexpr int kFullStatus = 1;

UserId ownId() {
    return MyUserData->id.get();
}

/// The whole nickname, made smaller where it is wider than the tile.
void showWhole(Text& text, const std::string& nick) {
    // The tile's width and position are read before the text is set, since setting it changes the
    // size measured below.
    const float room = text.getSize().width;
    const Vec2 at = text.getPos();
    text.setText(textOrSpace(nick), 0.0F);
    const Size size = text.getSize();
    if (size.width <= room) {
        text.setText(textOrSpace(nick), room);
        return;
    }
    // A name of 200 by 30 in a room of 100 is scaled by 0.5 to 100 by 15, then moved down 7.5 to
    // stay centred on its former height.
    const float scale = room / size.width;
    text.setSize(room, size.height * scale);
    text.setPos(at.x, at.y + size.height * (1 - scale) / 2);
}

} // namespace

FaceRoom::FaceRoom(DrawingBase& area, std::function<void()> onDone)
    : m_area(area), m_field(area.find<EditText>("img_face_input_bg/edit_face_input")),
      m_placeholder(area.find<Text>("img_face_input_bg/text_face_place")),
      m_alarm(area.find<Text>("text_face_input_alarm")),
      m_tiles(scrollIn<ScrollView>(area.find("img_face_room_bg/sv_face_room"))), m_onDone(std::move(onDone)) {
    m_tiles.setScrollAlways(true);
    m_field.setOnTextChange([this](const std::string&) { onTyped(); });
    area.find<Button>("btn_room_add_friend").setOnClick([this] { addFriends(); });
    listen<Friend_Enter_Friend_Channel_Rsp>(
        m_tiles, [this](const Friend_Enter_Friend_Channel_Rsp& report) { onReport(report); });
    listen<FaceMembersDescribed>(m_tiles, [this](const FaceMembersDescribed& described) { onMembers(described); });
    reset();
}

// Every change of the text gives up the current room first, so deleting one digit of a full number
// already leaves it and empties the tiles. Only a text of six digits then enters a room.
void FaceRoom::onTyped() {
    m_alarm.setText(" ");
    leave();
    clear();
    std::string typed(trim(m_field.getText()));
    if (typed.empty()) {
        m_field.setText("");
        m_placeholder.show();
        return;
    }
    m_placeholder.hide();
    if (utf8Length(typed) > face_room::kMaxTyped) {
        typed = ToolKit::subStr(typed, face_room::kMaxTyped, 1, true);
        m_field.setText(typed);
    }
    const std::optional<int> number = face_room::roomNumber(typed);
    if (!number) {
        m_alarm.setText(kWrongNumber);
        return;
    }
    // Stored before the request is sent, since onReport drops any report that does not match this
    // number.
    m_number = number;
    GameSocketMgr->sendMsg(Friend_Enter_Friend_Channel{.iUserId = ownId(), .iRoomNum = *number});
}

void FaceRoom::onReport(const Friend_Enter_Friend_Channel_Rsp& report) {
    // Another room's report, full or not, says nothing about this one.
    if (!m_number || report.iRoomNum != *m_number) return;
    if (report.iStatus == kFullStatus) {
        m_alarm.setText(kFull);
        return;
    }
    // Each report replaces the last one, and an empty list asks for no details.
    m_reported = report.iMemberList;
    if (report.iMemberList.empty()) return;
    FaceMembersRequest request;
    for (const UserId id : report.iMemberList) request.param.mids.push_back(id.value);
    GameSocketMgr->sendMsg(request, false);
}

void FaceRoom::onMembers(const FaceMembersDescribed& described) {
    if (!m_number) return;
    if (described.succeeded) {
        for (const FaceMember& member : described.members) {
            // Only the room's last report counts: details asked for before a change of room, or of its people,
            // would bring strangers in.
            if (member.id == ownId() || std::ranges::find(m_reported, member.id) == m_reported.end()) continue;
            // Each report asks for everybody again, so people already shown come back. Skipping
            // them avoids double tiles and keeps a tick that the user has removed.
            if (std::ranges::any_of(m_members, [&](const FriendPtr& shown) { return shown->id == member.id; }))
                continue;
            auto record = std::make_shared<Friend>();
            record->id = member.id;
            record->nick.set(member.nick);
            record->setSex(sexOf(member.sex));
            record->simg = member.simg;
            record->setHeadUrl(member.simg);
            // The tick and the member both go in before addTile, which reads the tick and takes
            // the member count as the new tile's index.
            m_ticked.insert(member.id);
            m_members.push_back(record);
            addTile(record);
        }
    }
    if (!described.msg.empty()) AlarmTip::play(described.msg);
}

void FaceRoom::addTile(const FriendPtr& member) {
    BaseLayer& tile = addRow(m_tiles, "faceMemberItemLayout");
    const int index = static_cast<int>(m_members.size());
    const Vec2 centre = face_room::tileCentre(index, m_tiles.getSize());
    tile.setPos(centre.x - tile.getSize().width / 2, centre.y - tile.getSize().height / 2);
    // The bottom edge of the tile's cell: half a cell, a quarter of the view, below its centre. In
    // a view 200 high, tile 11 gives 250 + 50 = 300. The maximum keeps the node from shrinking.
    const float bottom = centre.y + m_tiles.getSize().height / 4;
    m_tiles.setNodeSize({m_tiles.getSize().width, std::max(m_tiles.getNodeSize().height, bottom)});
    m_tileNodes.push_back(&tile);

    auto& frame = tile.find<Button>("btn_head_bg");
    auto& head = frame.add<Mask>("ui/blank.png", "rank/self_place/head_mask.png");
    head.setName("img_head");
    head.setSize(frame.getSize().width - 10, frame.getSize().height - 10);
    head.setPos(5, 5);
    member->bindHead(head, [&head](const std::string& file) { head.setFile(file); });
    showWhole(tile.find<Text>("text_nick"), member->nick.get());

    const bool own = member->id == ownId();
    tile.find("image_check_bg").setVisible(!own);
    tile.find("image_check").setVisible(!own && isTicked(member->id));
    frame.setEnable(!own);
    if (!own) frame.setOnClick([this, id = member->id] { toggle(id); });
}

void FaceRoom::toggle(UserId id) {
    // erase returns 0 when the member was not ticked, and only then is the id inserted.
    if (!m_ticked.erase(id)) m_ticked.insert(id);
    if (BaseLayer* tile = tileOf(id)) tile->find("image_check").setVisible(isTicked(id));
}

BaseLayer* FaceRoom::tileOf(UserId id) const {
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        if (m_members[i]->id == id) return m_tileNodes[i];
    }
    return nullptr;
}

// The request goes out before reset, which empties the ticks and leaves the room. With nobody
// ticked nothing is requested, but the room is still left and onDone still runs.
void FaceRoom::addFriends() {
    if (!m_ticked.empty()) {
        GameSocketMgr->sendMsg(Friend_Add_Channel_Friend{
            .iUserId = ownId(), .iNick = MyUserData->nick.get(), .iMemberList = {m_ticked.begin(), m_ticked.end()}});
    }
    reset();
    if (m_onDone) m_onDone();
}

void FaceRoom::reset() {
    leave();
    clear();
    m_field.setText("");
    m_placeholder.show();
    m_alarm.setText(" ");
}

// Keeps m_number, so a caller has to clear it next, or a second call would send the message again.
void FaceRoom::leave() {
    if (m_number) GameSocketMgr->sendMsg(Friend_Leave_Friend_Channel{.iUserId = ownId(), .iRoomNum = *m_number});
}

// The tile pointers go together with the children they point to; kept any longer, they would let
// tileOf return a removed tile.
void FaceRoom::clear() {
    m_number.reset();
    m_reported.clear();
    m_members.clear();
    m_tileNodes.clear();
    m_ticked.clear();
    m_tiles.removeAllChildren();
    m_tiles.setNodeSize({0, 0});
    m_tiles.gotoTop();
}

} // namespace mj
