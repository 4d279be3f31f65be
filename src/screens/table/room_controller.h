// The table's screen: it binds the rule set of its table, turns every table packet into calls on the four seats, and
// holds what belongs to no seat. The steps of a hand are its collaborators': the seating between hands, the dealer
// during one and the hand ending after it.
#pragma once

#include "screens/table/room_clock.h"
#include "screens/table/room_seat.h"
#include "screens/table/room_variant.h"
#include "ui/layers/base_controller.h"

#include <array>
#include <memory>
#include <vector>

namespace mj {

class Dealer;
class FriendTable;
class HandEnding;
class PageReader;
class Seating;
class TableChrome;
class Card;

/// How the table was last entered.
enum class EnterType { ET_NORMAL = 1, ET_RECONN = 2 };

/// A seat's data, which the seat objects show. They outlive the objects, which a reconnect makes afresh.
struct SeatModel {
    std::shared_ptr<UserData> user;
    std::shared_ptr<GameData> game = std::make_shared<GameData>();
};

class RoomController : public BaseController {
public:
    /// `entry` is the login-room reply or the reconnect snapshot that seated the player.
    RoomController(BaseState& state, const Bundle& entry);
    ~RoomController() override;

    void initView() override;
    void resume(const Bundle& bundle) override;
    void onBack() override;

    /// The Sichuan rule set's checks at a hand's end are playing; Back waits for them.
    bool isChaAnimPlaying = false;

    /// The table has been confirmed by the server, by a login-room reply or a snapshot.
    void onEnsureGameType(const Bundle& entry);

    // Seats

    /// The seat object, made when missing; none while the rule set has no seats.
    RoomSeat* _initPlayer(LocalSeat seat);
    RoomSeat* getPlayer(LocalSeat seat) const;
    RoomSeat* mySelf() const { return getPlayer(SEAT_1); }
    SeatModel& seatModel(LocalSeat seat) { return m_models[seat.index()]; }
    /// Where the user sits, or else last sat; none for a user never seated.
    std::optional<LocalSeat> _converUserToSeat(UserId user) const;
    RoomSeat* getPlayerById(UserId user) const;
    /// The player's own seat is playing a hand.
    bool isPlaying() const;
    /// The player still takes part in the hand: a winner of a rule set where he stops is out of it, and may go, while
    /// the others play on.
    bool isInHand() const;

    // The rule set

    GameType gameType() const;
    RoomVariant* variant() const { return m_variant.get(); }
    EnterType enterType() const { return m_enterType; }
    /// The wall of the rule set, at a deal.
    void resetRemainCards();
    /// The banker's wind from the bank and east seats.
    void freshJuType();

    // The clock

    RoomClock* clock() const { return m_clock.get(); }
    /// Lights `seat`, or no seat when none is given.
    void playClock(ClockKind kind, std::optional<LocalSeat> seat, std::chrono::seconds time);
    void stopClock();
    /// An Operate wait for the rule sets.
    void playWait(std::chrono::seconds time);
    /// The player chose to declare a ready hand.
    void onSelectTing();
    /// The player sent an operation: no more warnings for this countdown.
    void overOperate();
    /// The countdown has reached its end, and a second later is over.
    void onTimerClockEnd(ClockKind kind);
    void onTimerClockOver(ClockKind kind, std::optional<LocalSeat> seat);

    // What the seats and the rule sets call

    Dealer& dealer() { return *m_dealer; }
    Seating& seating() { return *m_seating; }
    HandEnding& handEnding() { return *m_handEnding; }
    FriendTable& friendTable() { return *m_friendTable; }
    TableChrome& chrome() { return *m_chrome; }
    void setEnterType(EnterType type) { m_enterType = type; }
    void showCardUpTip(std::optional<Tile> tile);
    void showOutCardFinger(Vec2 pos);
    void hideOutCardFinger();
    void showBigOutCard(Tile tile, LocalSeat seat);
    void hideBigOutCard(bool fade);
    /// Hides the table-wide marks of a hand and stops the clock.
    void clearTableForGame();
    /// `resetGameTable` of the room and of every seat.
    void resetGameTable();
    /// The player goes while the hand plays on without him: nothing that it still had to show follows him to the next
    /// table.
    void leaveHandInPlay();
    /// Leaves for the lobby and asks for the player's base information.
    void leaveToLobby(Bundle bundle = {});

private:
    void bindMethodByGameType(GameType type);
    void coverSocketTool(GameType type);
    void unCoverSocketTool();
    void _initAllPlayers();
    void _removeAllPlayers();
    void adapterGameView();
    void initCommandFuncMap();
    void initMessageFuncMap();
    void onReconnSuccess(const ReconnSuccess& snapshot);
    void onBgTouch(const Touch& touch);
    void initTalkCommands();
    void teardown() override;
    /// Ends the animations that the manager plays for this table: the dice, fades, banners and checks.
    void releaseRoomAnims();
    /// Lets go of what was read ahead for the guide's tips and not drawn.
    void forgetGuidePictures();

    Bundle m_pendingEntry;
    std::unique_ptr<RoomVariant> m_variant;
    std::optional<GameType> m_socketType;
    EnterType m_enterType = EnterType::ET_NORMAL;
    std::array<SeatModel, PLAYER_COUNT> m_models;
    std::array<Handle<RoomSeat>, PLAYER_COUNT> m_players;
    Handle<RoomClock> m_clock;
    Handle<DrawingBase> m_gameIcon;
    Handle<DrawingBase> m_bigOutCard;
    Handle<Card> m_bigOutCardFace;
    Handle<Timer> m_bigOutCardFade;
    Handle<DrawingBase> m_outCardFinger;
    Handle<Timer> m_outCardFingerBob;

    std::unique_ptr<TableChrome> m_chrome;
    std::unique_ptr<Seating> m_seating;
    std::unique_ptr<Dealer> m_dealer;
    std::unique_ptr<HandEnding> m_handEnding;
    std::unique_ptr<FriendTable> m_friendTable;
    /// The pages that the screen before the table showed.
    std::vector<std::weak_ptr<PageReader>> m_pagesBefore;
    /// What the guide's tips still due here may show, read ahead.
    std::vector<std::string> m_guidePictures;
    /// The command map: rebuilt at every ensure.
    Scope m_commands{*this};
};

} // namespace mj
