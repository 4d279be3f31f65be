// The social screens as the player goes to a table while one of them is open: each goes with the lobby, and nothing of
// it stays over the table (no shade, no editor, no marquee in the lobby's place, no face-to-face room kept).
#include "app/app.h"
#include "engine/state_machine.h"
#include "model/player/user_data.h"
#include "model/settings/game_setting.h"
#include "protocol/packets/friend_notices.h"
#include "screens/common/announce_anim.h"
#include "screens/social/friends/add_friends_page.h"
#include "screens/social/friends/face_room.h"
#include "screens/social/friends/friend_popu.h"
#include "screens/table/room_controller.h"
#include "support/journey/lobby_player.h"
#include "ui/layers/base_state.h"
#include "ui/widgets/edit_text.h"
#include "ui/widgets/text_editor.h"
#include "ui/windows/window_manager.h"

#include <functional>

namespace mj {
namespace {

// The windows that must be gone once the table is up. A social window missing from this list would
// not be looked for by its tag.
constexpr std::array kSocialWindows{
    WindowTag::FriendPopu,        WindowTag::MailBoxPopu,      WindowTag::MailDetailPopu,
    WindowTag::RankPopu,          WindowTag::RankUserPopu,     WindowTag::WorldChatPopu,
    WindowTag::RedPacketSendPopu, WindowTag::RedPacketGetPopu, WindowTag::RedPacketSendDetailPopu,
};

// One way of leaving the lobby with something open. The name serves as the trace on failure and
// also decides whether a channel leave is expected.
struct Case {
    const char* name;
    std::function<void()> open;
};

class SocialScreenChange : public LobbyPlayerTest {
protected:
    SocialScreenChange() {
        // Counts the leave requests as they reach the server, so the test sees what the game
        // really sent and not just that the page closed.
        server.requested.connect(scope, [this](const Packet& packet) {
            if (packet.as<Friend_Leave_Friend_Channel>()) ++channelsLeft;
        });
    }

    static WindowManager& windows() { return WindowManager::getInstance(); }
    // Needs the friends window to be open: the result of the lookup is dereferenced at once.
    static FriendPopu& friends() {
        return dynamic_cast<FriendPopu&>(*windows().containsWindowByTag(WindowTag::FriendPopu));
    }
    // Null while the current state's controller is not a table's, which is why toTable waits for
    // this as well as for the state.
    static RoomController* room() {
        auto* state = dynamic_cast<BaseState*>(StateChange::currentStateRef());
        return state ? dynamic_cast<RoomController*>(state->getController()) : nullptr;
    }
    // A missing bar reads as the zero position. Two missing bars would therefore compare equal,
    // which the check that lobby and table positions differ rules out.
    static Vec2 marquee() {
        const DrawingBase* bar = AnnounceAnim::getInstance().getRoot();
        return bar ? bar->getAbsolutePos() : Vec2{};
    }

    void openSample(WindowTag tag) {
        ASSERT_NE(windows().openSample(tag), nullptr);
        advance(600ms);
    }
    // The window has to be open before a tab can be chosen; the second wait gives the tab's page
    // time to settle before a case touches it.
    void openFriends(FriendTab tab) {
        openSample(WindowTag::FriendPopu);
        friends().showTab(tab);
        advance(300ms);
    }

    void toTable() {
        app->rooms.requestEnterRoom(GameType::GBMJ, true);
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Room && room(); }, 5s));
        advance(1s);
    }
    // Popups are closed after the lobby has had a second to run, so that those it opens on arrival
    // do not cover the buttons the test taps next.
    void backToLobby() {
        room()->leaveToLobby();
        ASSERT_TRUE(advanceUntil([] { return StateChange::currentState() == States::Lobby; }, 5s));
        advance(1s);
        closeLobbyPopups();
        advance(500ms);
    }

    int channelsLeft = 0;
};

TEST_F(SocialScreenChange, EachSocialScreenGoesWithTheLobbyAndLeavesNothingOverTheTable) {
    signIn();
    toTable();
    // Both reference positions are taken on a first round trip with no social screen opened. They
    // must differ, or the later comparisons could not tell a marquee left in the lobby's place
    // from one that moved.
    const Vec2 tableMarquee = marquee();
    backToLobby();
    const Vec2 lobbyMarquee = marquee();
    ASSERT_NE(lobbyMarquee, tableMarquee);

    const std::vector<Case> cases{
        {"my friends with a chat being typed",
         [&] {
             openFriends(FriendTab::MyFriends);
             tap(friends().find("view_chat/img_input_bg/edit_chat_input"));
             advance(300ms);
             // Proves the editor is really open, so finding none at the table later means it was
             // closed on the way.
             ASSERT_NE(TextEditor::current(), nullptr);
         }},
        {"adding friends in a face-to-face room",
         [&] {
             openFriends(FriendTab::AddFriends);
             auto& page = friends().page<AddFriendsPage>(FriendTab::AddFriends);
             page.openFaceRoom();
             page.view().find<EditText>("edit_face_input").setText("135790");
             // The text is set by code and not typed, so the room is told of it by hand.
             page.faceRoom().onTyped();
             advance(500ms);
             // Leaves sent while the room was being opened do not count; from here the change to
             // the table should add exactly one.
             channelsLeft = 0;
         }},
        {"requests", [&] { openFriends(FriendTab::Requests); }},
        {"mail box", [&] { openSample(WindowTag::MailBoxPopu); }},
        {"mail detail over the box",
         [&] {
             openSample(WindowTag::MailBoxPopu);
             openSample(WindowTag::MailDetailPopu);
         }},
        {"rank boards with a card",
         [&] {
             openSample(WindowTag::RankPopu);
             openSample(WindowTag::RankUserPopu);
         }},
        {"world chat", [&] { openSample(WindowTag::WorldChatPopu); }},
        {"red packet to send",
         [&] {
             openSample(WindowTag::WorldChatPopu);
             openSample(WindowTag::RedPacketSendPopu);
         }},
        {"red packet grabbed", [&] { openSample(WindowTag::RedPacketGetPopu); }},
        {"red packet's takers", [&] { openSample(WindowTag::RedPacketSendDetailPopu); }},
    };
    // The cases share one game and run in order, so each must end in a usable lobby for the next
    // to start from.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_NO_FATAL_FAILURE(each.open());
        // Read after the screen is open, so that just the leaves caused by going to the table are
        // compared. For the face-to-face case this is 0 and 1 is expected afterwards; the next
        // case then starts from 1 and must stay at 1.
        const int leftBefore = channelsLeft;
        ASSERT_NO_FATAL_FAILURE(toTable());
        for (const WindowTag tag : kSocialWindows) EXPECT_EQ(windows().containsWindowByTag(tag), nullptr);
        EXPECT_FALSE(GameSetting::getInstance().isSecondScene.get());
        EXPECT_TRUE(!windows().shade() || !windows().shade()->getVisible()) << "a shade left over the table";
        EXPECT_EQ(TextEditor::current(), nullptr);
        EXPECT_EQ(marquee(), tableMarquee) << "the marquee stands where the table puts it";
        // Recognised by the start of the case's name, so renaming that case or beginning another
        // with "adding" changes what is expected here.
        const bool inFaceRoom = std::string_view(each.name).starts_with("adding");
        EXPECT_EQ(channelsLeft, leftBefore + (inFaceRoom ? 1 : 0)) << "the face-to-face room is left as the page goes";

        // The table takes taps: its chat opens over it.
        tap("chat_btn1");
        // Exactly one visible window: the chat just tapped. A social window still showing would
        // make the count two, and a tap swallowed by something on top would leave it at zero.
        EXPECT_TRUE(advanceUntil([] { return windows().getVisibleTb().size() == 1; }, 2s));
        ASSERT_NO_FATAL_FAILURE(backToLobby());

        EXPECT_EQ(marquee(), lobbyMarquee);

        // And the lobby's own buttons open the screen again.
        tapWhenShown("btn_friend");
        // Closed again before the next case, which opens its own windows and expects to find none
        // left from here.
        EXPECT_TRUE(advanceUntil([] { return windows().containsWindowByTag(WindowTag::FriendPopu) != nullptr; }));
        advance(500ms);
        windows().closeWindowByTag(WindowTag::FriendPopu);
        advance(500ms);
    }
}

} // namespace
} // namespace mj
