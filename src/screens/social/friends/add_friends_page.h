// The friends screen's page for gaining friends: invitation links shared through WeChat, QQ or a text message, a
// search by player id, the phone's contacts looked up on the server (an add button for those who play, a text-message
// invitation for the others), and the face-to-face room, which takes the place of the contacts while it is open.
#pragma once

#include "model/social/contact_data.h"
#include "screens/social/friends/face_room.h"
#include "screens/social/friends/friend_popu.h"

#include <memory>
#include <optional>

namespace mj {

class BaseLayer;
class Button;
class ScrollViewEx;
struct FriendProfileLoaded;

namespace add_friends {

/// Contact rows are made this many at a time, as the list is scrolled to its end.
constexpr std::size_t kContactBatch = 10;

/// The player id that a typed text names: digits only, within the 32 bits of an id.
std::optional<UserId> playerIdOf(std::string_view typed);

} // namespace add_friends

class AddFriendsPage : public FriendPage {
public:
    AddFriendsPage(FriendPopu& popup, DrawingBase& view);
    ~AddFriendsPage() override;

    /// Reads the phone's contacts again, drawing those of the last reading meanwhile.
    void onShown() override;
    /// Leaves the face-to-face room and shows the search area again.
    void onHidden() override;

    /// "面对面加好友": the face-to-face room takes the place of the search area.
    void openFaceRoom();
    FaceRoom& faceRoom() { return *m_faceRoom; }
    bool faceRoomOpen() const;
    /// The contact whose add waits for the profile asked for.
    std::optional<UserId> pendingContactAdd() const { return m_pendingAdd; }
    /// The contact rows made so far.
    std::size_t contactRows() const;

private:
    enum class Shown { Contacts, SearchResult };

    void setUpInvitations();
    void onIdTyped();
    void search();
    void onProfile(const FriendProfileLoaded& loaded);
    void drawContacts(Shown shown);
    void addContactRows();
    void fillContact(BaseLayer& row, const ContactInfo& contact);
    void onContactSearchTyped();
    void closeFaceRoom();

    DrawingBase& m_page;
    ScrollViewEx* m_contacts = nullptr;
    std::vector<ContactInfo> m_contactRows;
    std::size_t m_rowsMade = 0;
    std::optional<UserId> m_pendingAdd;
    std::unique_ptr<FaceRoom> m_faceRoom;
};

} // namespace mj
