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

    /// The stand-in, its links to the game and the game, or the error page, in this order.
    void runFrame(Millis elapsed) override;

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
    void plugIn();
    static standin::SiteAddresses addresses(const std::string& dumpDirectory);

    HeadlessDisplay m_display;
    std::optional<StandinPlug> m_plug;
    std::optional<Game> m_game;
    std::optional<ErrorScreen> m_error;
};

} // namespace mj
