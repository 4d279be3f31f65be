// The face-to-face room of the add page: players who sit together type the same six digits, see one another there as
// avatar tiles, untick whom to leave out and become friends with the rest in one step. The room lives on the server;
// the page only enters it, leaves it and shows what the server reports.
#pragma once

#include "model/social/friend.h"
#include "platform/geometry.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mj {

class BaseLayer;
class DrawingBase;
class EditText;
class ScrollView;
class Text;
struct FaceMembersDescribed;
struct Friend_Enter_Friend_Channel_Rsp;

namespace face_room {

/// The tiles stand five to a row, and two rows fill the view.
constexpr int kColumns = 5;
/// The longest text that the field keeps, in bytes.
constexpr int kMaxTyped = 10;

/// The room that a typed text names: exactly six digits, read as a number.
std::optional<int> roomNumber(std::string_view typed);
/// The centre of tile `index` (from 1) in a member view of `view`: its cell is a fifth of the width wide and half
/// the height high.
Vec2 tileCentre(int index, Size view);

} // namespace face_room

class FaceRoom {
public:
    /// Over `area`, the layout's "view_face_room", whose drawings its callbacks end with. `onDone` runs after
    /// "互加麻友" has left the room, to show the search area again.
    FaceRoom(DrawingBase& area, std::function<void()> onDone);

    /// Whatever the field now holds, as the editor hands it back.
    void onTyped();
    /// "互加麻友": adds the ticked members, leaves the room and hands back to the search area.
    void addFriends();
    /// A tap on a member's avatar: ticks or unticks the member.
    void toggle(UserId id);
    /// Leaves the room, if in one, and empties what it showed; the field, its placeholder and its warning start
    /// afresh. As the area closes, the page changes or the screen goes.
    void reset();

    std::optional<int> number() const { return m_number; }
    /// The members shown, in the order of their tiles.
    const std::vector<FriendPtr>& members() const { return m_members; }
    bool isTicked(UserId id) const { return m_ticked.contains(id); }
    /// The tile of a member, or null.
    BaseLayer* tileOf(UserId id) const;

private:
    void onReport(const Friend_Enter_Friend_Channel_Rsp& report);
    void onMembers(const FaceMembersDescribed& described);
    void addTile(const FriendPtr& member);
    void leave();
    /// No number, no members, no ticks, no tiles.
    void clear();

    DrawingBase& m_area;
    EditText& m_field;
    Text& m_placeholder;
    Text& m_alarm;
    ScrollView& m_tiles;
    std::function<void()> m_onDone;

    std::optional<int> m_number;
    /// The ids of the room's last report: member details of anyone else come too late.
    std::vector<UserId> m_reported;
    std::vector<FriendPtr> m_members;
    std::vector<BaseLayer*> m_tileNodes;
    std::set<UserId> m_ticked;
};

} // namespace mj
