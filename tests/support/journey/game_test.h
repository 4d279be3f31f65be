// The real game and the real stand-in in one process, on a virtual clock, joined by the in-memory network.
//
//     TEST_F(GameTest, SignsInAsAGuest) {
//         startGame();
//         ASSERT_TRUE(advanceUntil([] { return MyUserData->isLogin.get(); }));
//     }
#pragma once

#include "main/error_page.h"
#include "main/game.h"
#include "platform/display.h"
#include "protocol/packet.h"
#include "protocol/user_id.h"
#include "standin/server.h"
#include "support/journey/standin_plug.h"
#include "support/scene_test.h"

#include <vector>

namespace mj {

/// The last of these packets that is a `P`, or null.
template <class P>
const P* lastOf(const std::vector<Packet>& packets) {
    for (auto packet = packets.rbegin(); packet != packets.rend(); ++packet)
        if (const P* record = packet->as<P>()) return record;
    return nullptr;
}

class GameTest : public SceneTest {
    struct Client;

public:
    /// The first game, which the test drives unless it says otherwise.
    static constexpr int kFirstClient = 0;

protected:
    /// The address that the game is started with, where the stand-in's web site answers.
    static constexpr std::string_view kServer = "http://127.0.0.1:8080";
    static constexpr int kGatePort = 7400;

    explicit GameTest(standin::ServerOptions options = {});
    ~GameTest() override;

    /// The screen of the games started from now on; 1280 × 720 unless a test asks for another.
    void setScreen(PixelSize size) { m_display = HeadlessDisplay(size); }
    /// Starts the game with `launch`, which a test may change before.
    void startGame();
    /// Ends the game and starts it afresh on the same machine, as the error page does. The stand-in runs on.
    void restartGame();
    void endGame();
    /// Closes every popup, and then those that the lobby's order opens as each goes (the new player's chooser, the
    /// day's sign-in), so that the lobby lies bare.
    void closeLobbyPopups();
    bool running() const { return m_game.has_value(); }
    /// The error page that a failure of the game led to, as the client shows it; its button starts the game afresh.
    bool showingError() const { return m_error.has_value(); }

    /// The stand-in, then for each game its links to the stand-in and the game, or the error page.
    void runFrame(Millis elapsed) override;

    // Further games against the same stand-in, each on a machine of its own, so that each signs in as a player of its
    // own. They take turns with the first one frame by frame, and the test drives one at a time.

    /// Starts one more game, as `startGame` does; gives its number, from 1.
    int addClient();
    /// Starts the first game and more, `count` in all, and waits until each has signed in as a player of its own and
    /// closed what its lobby opened by itself.
    void startClients(int count);
    /// Ends game `client` as its player would close it; its links go with it, and its number stays taken.
    void endClient(int client);
    /// The player that game `client` signed in as.
    UserId idOf(int client);
    int clientCount() const { return 1 + static_cast<int>(m_others.size()); }
    /// Runs `act` with the services of game `client`, the first one being 0: what it finds, taps and waits for is
    /// that game's, while all of them run on.
    template <class Act>
    decltype(auto) as(int client, Act&& act) {
        GlobalScope& was = *GlobalScope::entered();
        GlobalScope& next = scopeOf(client);
        was.leave();
        next.enter();
        struct Back {
            GlobalScope& was;
            GlobalScope& next;
            ~Back() {
                next.leave();
                was.enter();
            }
        } back{was, next};
        return std::forward<Act>(act)();
    }

    /// Taps the field at `path`, types `text` in the place of what it held, and confirms.
    void typeInto(std::string_view path, const std::string& text);
    /// The toast that shows, or the empty text.
    static std::string shownToast();

    standin::Server server;
    /// Where the stand-in keeps the crash dumps that it is sent.
    std::string standinDumps() const { return machine.dataDirectory + "/standin/dumps"; }
    Launch launch;
    /// While set, the stand-in's clock stands still: it answers what it is sent, and nothing that waits on time
    /// happens, so that its hand waits for the game.
    bool standinHeld = false;

    StandinPlug& plug() { return *m_plug; }
    /// Where the game's keys and window events come from.
    HeadlessDisplay& display() { return m_display; }

private:
    GlobalScope& scopeOf(int client);
    void runFirstFrame(Millis elapsed);
    void plugIn();
    static standin::SiteAddresses addresses(const std::string& dumpDirectory);

    /// The first game's services; the others have their own.
    GlobalScope m_scope;
    HeadlessDisplay m_display;
    std::optional<StandinPlug> m_plug;
    std::optional<Game> m_game;
    std::optional<ErrorScreen> m_error;
    std::vector<std::unique_ptr<Client>> m_others;
};

} // namespace mj
