// The application's services over fresh models, with a connection to a server that the test plays by hand.
#pragma once

#include "model/model_test.h"
#include "net/socket_mgr.h"
#include "protocol/codec.h"
#include "protocol/coins.h"
#include "protocol/packets/web_tunnel.h"
#include "support/ui_scene_test.h"

namespace mj {

class ReplyTest : public UiSceneTest {
protected:
    ReplyTest();
    ~ReplyTest() override;

    /// Runs the handler of `command` with the answer written as JSON.
    static void reply(WebCommand command, std::string_view envelope);
    /// The toast that shows, or the empty text.
    static std::string toast();
    /// The notice that shows, or the empty text.
    static std::string notice();

    /// The web-API requests that the client has sent since the last call, with their parameters.
    struct WebRequest {
        WebCommand command{};
        Json api;
    };
    std::vector<WebRequest> sentWeb();
    /// The commands of every web-API request sent since the last call.
    std::vector<WebCommand> sentCommands();
    /// The packets other than web-API requests sent since the last call.
    std::vector<Frame> sentPackets();

    /// Creates the models afresh from the stored files, as a new run of the game does; without a connection.
    void restartKeepingFiles();

    /// The server sends this packet, and the client handles it.
    template <class P>
    void push(P packet) {
        machine.network.link().send(encode(std::move(packet)));
        advance(50ms);
    }

    /// Signs in as this user, as the login reply does.
    static void signIn(int userId, Coins coins = 10000);

    ScriptedModelHost host;

private:
    void takeSent();

    std::optional<Models> m_models;
    Globals m_connection;
    std::vector<WebRequest> m_web;
    std::vector<Frame> m_packets;
};

} // namespace mj
