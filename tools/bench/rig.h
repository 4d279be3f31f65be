// The game and the stand-in in one process, joined by the in-memory network, on a display of the caller's and a clock
// that the caller moves: virtual for a hand that takes a fraction of a second, real for the start.
#pragma once

#include "main/game.h"
#include "standin/server.h"
#include "support/fake_machine.h"
#include "support/journey/standin_plug.h"

#include <functional>

namespace mj {

class RoomController;

class BenchRig {
public:
    static constexpr Millis kFrame = 16ms;

    /// With no `audio` the sounds are only recorded.
    explicit BenchRig(Display& display, Audio* audio = nullptr, std::uint64_t seed = 1);
    ~BenchRig();

    void startGame();
    Game& game() { return *m_game; }

    /// The stand-in, the links and the game, in this order. A failure of the game is thrown on.
    void runFrame(FineMillis elapsed);
    /// The game's share of the last frame, in real time.
    FineMillis gameTime() const { return m_gameTime; }
    /// Frames of `kFrame` until `done`; false when `limit` of virtual time has passed first.
    bool runUntil(const std::function<bool()>& done, Millis limit);
    void run(Millis duration);

    // Where the game is

    static bool signedInLobby();
    static bool atTable();
    static bool playing();
    /// The result popup of the hand, if one is open.
    static bool resultShown();
    /// How many deals the game has been dealt since it started: a deal is told by its packet, which may come in the
    /// same poll as the first draw after it.
    int deals() const { return m_deals; }
    static void closeResult();
    /// Closes whatever popups are open, such as those the lobby opens for a new player.
    static void closePopups();
    /// The room the player is in, if any.
    static RoomController* room();
    /// Sends the player from the lobby to a table of these rules, and returns once a hand is being dealt there.
    bool sitDown(GameType rules);
    /// Gives the player a new player's coins again when he has fewer, as many hands lost would leave him unable to
    /// play on.
    void topUpCoins();
    /// Lets the running hand end, and takes the player from the table back to the signed-in lobby.
    bool leaveTable();

    standin::Server server;

private:
    FakeMachine m_machine;
    Display& m_display;
    Audio* m_audio;
    StandinPlug m_plug;
    Launch m_launch;
    std::optional<Game> m_game;
    FineMillis m_gameTime{};
    int m_deals = 0;
    Scope m_listeners;
};

} // namespace mj
