/*
 * Wires up the ways of gaining a friend and swaps the contacts for the face-to-face room on
 * request. The id search and a contact's add button both send FriendProfileRequest and are
 * answered in onProfile, where m_pendingAdd tells them apart: if set, the player is asked to be a
 * friend; if empty, the profile opens. Contacts arrive through bindings on MyContactData that call
 * drawContacts, which copies the rows and lets addContactRows make them in batches. The way back
 * from the room is closeFaceRoom, which needs m_faceRoom to exist.
 */
#include "screens/social/friends/add_friends_page.h"

#include "app/app.h"
#include "app/native/native_event.h"
#include "app/platform/platform_manager.h"
#include "app/replies/reply_messages.h"
#include "app/requests/friend_requests.h"
#include "base/json_fields.h"
#include "base/text.h"
#include "engine/event_dispatcher.h"
#include "model/player/user_data.h"
#include "model/settings/hall_config.h"
#include "model/social/invitations.h"
#include "net/socket_mgr.h"
#include "screens/common/scroll_rows.h"
#include "screens/social/friends/add_friend_requests.h"
#include "screens/social/player_profile.h"
#include "ui/layers/scene_loader.h"
#include "ui/overlays/alarm_tip.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/window_manager.h"

#include <limits>

namespace mj {

namespace add_friends {

// The largest id, 2147483647, has ten digits, so the length check also keeps the sum far inside 64
// bits. "2147483648" passes the loop and fails the last comparison, "007" gives 7, and a sign or a
// space is refused.
std::optional<UserId> playerIdOf(std::string_view typed) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
    if (typed.empty() || typed.size() > 10) return std::nullopt;
    std::int64_t id = 0;
    for (const char c : typed) {
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    if (id > kLargest) return std::nullopt;
    return UserId{static_cast<std::int32_t>(id)};
}

} // namespace add_friends

namespace {

constexpr char kWrongId[] = "请输入正确的玩家ID";
constexpr char kInvitationSent[] = "成功发送好友邀请，请耐心等待";
constexpr char kGreen[] = "common/buttons/green_big.png";
constexpr char kRed[] = "common/buttons/red_big.png";
constexpr char kGray[] = "common/buttons/gray_big.png";

/// The invitation's texts, read as the screen opens.
struct Invitation {
    std::string title;
    std::string content;
    std::string url;
};

// Each text falls back by itself, so a configured title can go out with the default content and a
// link built from the hall's domain.
Invitation invitationTexts() {
    const AddFriendShareConfig& config = *MyAddFriendShareConfig;
    Invitation texts{config.title, config.content, config.url};
    if (texts.title.empty()) texts.title = "一起玩麻将";
    if (texts.content.empty())
        texts.content = "快来跟我一起玩这款可以 赢手机话费 的麻将吧，话费实时到账，游戏非常过瘾！";
    if (texts.url.empty()) texts.url = HallConfig::getInstance().getDomain() + HallConfig::shareSuffix;
    return texts;
}

void share(const Invitation& texts, ShareType type) {
    ShareRecord record{.title = texts.title, .content = texts.content, .image_type = "local", .target_url = texts.url};
    record.shareType = type;
    record.friends = kIsFriends;
    NativeEvent::getInstance().GameShare(record);
}

UserId ownId() {
    return MyUserData->id.get();
}

} // namespace

AddFriendsPage::AddFriendsPage(FriendPopu& popup, DrawingBase& view)
    : FriendPage(popup, view), m_page(SceneLoader::load(view, "friendAddPage")) {
    setUpInvitations();

    auto& field = m_page.find<EditText>("input_bg/input_edittext");
    field.setOnTextChange([this](const std::string&) { onIdTyped(); });
    m_page.find<Button>("search_btn").setOnClick([this] { search(); });
    listen<FriendProfileLoaded>(m_page, [this](const FriendProfileLoaded& loaded) { onProfile(loaded); });

    DrawingBase& area = m_page.find("view_sousuo");
    m_contacts = &scrollIn<ScrollViewEx>(area.find("sv_sg"));
    m_contacts->setScrollAlways(true);
    area.find<EditText>("view_sousuo_contact/img_sousuo_bg/edit_sousuo_input")
        .setOnTextChange([this](const std::string&) { onContactSearchTyped(); });
    area.find<Button>("view_unauthorized/btn_authorize").setOnClick([] {
        NativeEvent::getInstance().GetContacts(ContactsReason::kGetContactsOnAuthorizeBtnClicked);
    });
    ContactData& contacts = *MyContactData;
    // Two observed values share one list: init draws the phone's contacts, searchList draws a
    // search result over them, and whichever changed last is what shows.
    contacts.init.bind(*m_contacts, [this](bool) { drawContacts(Shown::Contacts); });
    contacts.searchList.bind(*m_contacts,
                             [this](const std::vector<ContactInfo>&) { drawContacts(Shown::SearchResult); });

    m_faceRoom = std::make_unique<FaceRoom>(m_page.find("view_face_room"), [this] { closeFaceRoom(); });
    // Comes after the room is stored, since it dereferences m_faceRoom. It sets the starting
    // state: contacts shown, room hidden, button green and enabled.
    closeFaceRoom();
}

AddFriendsPage::~AddFriendsPage() = default;

void AddFriendsPage::setUpInvitations() {
    const Invitation texts = invitationTexts();
    DrawingBase& buttons = m_page.find("img_invite_bg");
    // The click handler copies the texts and the type, because both locals are gone by the time of
    // a tap. The outer lambda may capture by reference, as it runs only inside this function.
    const auto bind = [&](const char* name, ShareType type) {
        buttons.find<Button>(name).setOnClick([texts, type] { share(texts, type); });
    };
    bind("btn_apply_weixin", ShareType::kSHARE_WECGAR_URL);
    bind("btn_apply_qq", ShareType::kSHARE_QQ_URL);
    bind("btn_apply_contact", ShareType::kSHARE_PHONE_SMS);
    buttons.find<Button>("btn_apply_face").setOnClick([this] { openFaceRoom(); });
    const std::array<DrawingBase*, 4> order{&buttons.find("btn_apply_weixin"), &buttons.find("btn_apply_qq"),
                                            &buttons.find("btn_apply_contact"), &buttons.find("btn_apply_face")};
    PlatformManager::getInstance().friendInviteAdapter(order);
}

void AddFriendsPage::onShown() {
    // The phone book is read afresh at every visit; what the last reading found shows meanwhile.
    MyContactData->init.set(false);
    NativeEvent::getInstance().GetContacts(ContactsReason::kGetContactsOnFriendTabOpen);
}

void AddFriendsPage::onHidden() {
    closeFaceRoom();
}

// Wrong text clears the whole field, not just the last character: "12a" leaves nothing. Empty text
// passes without a tip, or deleting the last digit would raise one. The placeholder follows a
// fresh read of the field, which may just have been cleared.
void AddFriendsPage::onIdTyped() {
    auto& field = m_page.find<EditText>("input_bg/input_edittext");
    const std::string typed = field.getText();
    if (!typed.empty() && !add_friends::playerIdOf(typed)) {
        field.setText("");
        AlarmTip::play(kWrongId);
    }
    m_page.find("input_bg/place_text").setVisible(field.getText().empty());
}

void AddFriendsPage::search() {
    const auto id = add_friends::playerIdOf(m_page.find<EditText>("input_bg/input_edittext").getText());
    if (!id) {
        AlarmTip::play(kWrongId);
        return;
    }
    GameSocketMgr->sendMsg(FriendProfileRequest{.mid = *id});
}

void AddFriendsPage::onProfile(const FriendProfileLoaded& loaded) {
    const PlayerProfileLoaded& profile = loaded.profile;
    // Taking the id also empties it, whatever the answer says, so a later search result is not
    // mistaken for the add.
    const std::optional<UserId> pending = std::exchange(m_pendingAdd, std::nullopt);
    if (!profile.succeeded) {
        // A refusal ends a contact's add too, so that the next search is not taken for it.
        AlarmTip::play(profile.msg.empty() ? std::string(kWrongId) : profile.msg);
        return;
    }
    auto record = std::make_shared<Friend>();
    record->id = profile.id;
    takeProfile(*record, profile);
    if (pending) {
        // An answer about another player must neither send a friend request nor open a profile
        // here.
        if (*pending != profile.id) return;
        // The record must have taken the profile by now, since packFriendInfo supplies what the
        // request carries. The tip shows only when the call returns true.
        if (globalRequestAddFriend(record->id, toJson(record->packFriendInfo()).encode()))
            AlarmTip::play(kInvitationSent);
        return;
    }
    if (profile.id == ownId()) {
        AlarmTip::play("不能添加自己为好友");
        return;
    }
    WindowManager::getInstance().open<RankUserDoor>({.player = record, .hasFriend = true});
}

// Starts the list over from its own copy of the rows, so that later batches keep to one list even
// if ContactData changes. The counter, the old rows and the node's size are reset together,
// because addContactRows places each row by the counter.
void AddFriendsPage::drawContacts(Shown shown) {
    const ContactData& contacts = *MyContactData;
    m_contactRows = shown == Shown::Contacts ? contacts.getData() : contacts.searchList.get();
    m_rowsMade = 0;
    m_contacts->removeAllChildren();
    m_contacts->setOnReachBottom();
    m_contacts->setNodeSize({0, 0});
    m_contacts->gotoTop();

    // An empty phone book is treated as a missing permission and brings up the authorize button.
    // An empty search result keeps the search box in view, so that another text can be typed.
    const bool unauthorized = shown == Shown::Contacts && m_contactRows.empty();
    DrawingBase& area = m_page.find("view_sousuo");
    area.find("view_unauthorized").setVisible(unauthorized);
    area.find("view_sousuo_contact").setVisible(!unauthorized);
    addContactRows();
    if (m_rowsMade < m_contactRows.size()) m_contacts->setOnReachBottom([this] { addContactRows(); });
}

// Makes rows up to the end of the next batch: 23 contacts take three calls, ending at 10, 20 and
// 23. Row n, counted from 0, stands n heights down, and the node grows to n + 1 heights, so the
// list scrolls just as far as the rows made.
void AddFriendsPage::addContactRows() {
    const std::size_t end = std::min(m_contactRows.size(), m_rowsMade + add_friends::kContactBatch);
    for (; m_rowsMade < end; ++m_rowsMade) {
        BaseLayer& row = addRow(*m_contacts, "contactItemLayout");
        const float height = row.getSize().height;
        row.setPos(0, static_cast<float>(m_rowsMade) * height);
        m_contacts->setNodeSize({row.getSize().width, static_cast<float>(m_rowsMade + 1) * height});
        fillContact(row, m_contactRows[m_rowsMade]);
    }
    if (m_rowsMade == m_contactRows.size()) m_contacts->setOnReachBottom();
}

void AddFriendsPage::fillContact(BaseLayer& row, const ContactInfo& contact) {
    row.find<Text>("text_name").setText(textOrSpace(contact.name));
    row.find<Text>("text_tel").setText(textOrSpace(contact.tel));
    auto& button = row.find<Button>("btn_apply");
    auto& title = button.find<Text>("text_apply_title");
    // Without a valid id the button sends a text-message invitation. Its handler copies the name
    // and number, as m_contactRows is replaced at the next drawing.
    if (!contact.id.valid()) {
        // A contact who does not play can be invited again and again.
        button.setOnClick([name = contact.name, tel = contact.tel] {
            GameSocketMgr->sendMsg(ContactInvitationRequest{.param = {.name = name, .phone = tel}});
        });
        return;
    }
    title.setText("添 加");
    // The capture reaches the widget itself, not the local reference, so the copy held by the
    // click handler works as long as the button exists.
    const auto greyOut = [&button] {
        button.setFile(kGray);
        button.setEnable(false);
    };
    if (contact.isFriend) return greyOut();
    button.setFile(kRed);
    button.setOnClick([this, id = contact.id, greyOut] {
        // Noted before the request goes out, so that onProfile takes the answer for an add and not
        // for a search.
        m_pendingAdd = id;
        GameSocketMgr->sendMsg(FriendProfileRequest{.mid = id});
        greyOut();
    });
}

void AddFriendsPage::onContactSearchTyped() {
    DrawingBase& box = m_page.find("view_sousuo/view_sousuo_contact/img_sousuo_bg");
    auto& field = box.find<EditText>("edit_sousuo_input");
    // Spaces alone count as empty; they are then removed from the field, so that the placeholder
    // does not stand over them.
    const std::string text(trim(field.getText()));
    // An emptied search leaves the last result in the list.
    if (text.empty()) {
        field.setText("");
        box.find("text_sousuo_place").show();
        return;
    }
    box.find("text_sousuo_place").hide();
    MyContactData->searchContact(text);
}

void AddFriendsPage::openFaceRoom() {
    auto& button = m_page.find<Button>("img_invite_bg/btn_apply_face");
    button.setFile(kRed);
    button.setEnable(false);
    m_page.find("view_sousuo").hide();
    m_page.find("view_face_room").show();
}

// Runs from the constructor, from onHidden and as the room's onDone, so it has to work on a room
// already left: reset sends a leave message only while a number is held.
void AddFriendsPage::closeFaceRoom() {
    m_faceRoom->reset();
    auto& button = m_page.find<Button>("img_invite_bg/btn_apply_face");
    button.setFile(kGreen);
    button.setEnable(true);
    m_page.find("view_face_room").hide();
    m_page.find("view_sousuo").show();
}

// The view's visibility is the state itself, set by openFaceRoom and closeFaceRoom; no separate
// flag has to be kept in step.
bool AddFriendsPage::faceRoomOpen() const {
    return m_page.find("view_face_room").getVisible();
}

std::size_t AddFriendsPage::contactRows() const {
    return m_rowsMade;
}

} // namespace mj
