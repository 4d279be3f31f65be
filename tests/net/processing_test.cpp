/*
 * Follows a packet from the fake server through the client: a reader turns the frame into a
 * record, a processer's handler gets it, and then the listeners on the bus do. The tests register
 * readers, handlers and listeners, connect, let the server send, and look at who was called and in
 * which order. Handlers end with the scope they are given, whereas readers are taken out by hand.
 * A command that no processer maps stops before the listeners, and a table's packets are read only
 * while table rules are set.
 */
#include "net_test.h"
#include "protocol/packets/deal.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/play.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/web_tunnel.h"

namespace mj {
namespace {

using Processing = NetTest;

/// Reads every frame of one command as a marker, or as nothing.
struct MarkerReader final : SocketReader {
    // Shares its command with LobbyOnlineRsp, so the ordinary packet that the server sends comes
    // out as a marker with the reader's name, which shows who read it.
    struct Marker {
        static constexpr auto command = Command::LobbyOnlineRsp;
        std::string by;
    };

    std::string name;
    // When false, the reader declines even its own command, and the frame is left for another
    // reader.
    bool givesRecord = true;

    explicit MarkerReader(std::string name, bool givesRecord = true)
        : name(std::move(name)), givesRecord(givesRecord) {}

    std::optional<Packet> readPacket(const Frame& frame) override {
        if (frame.command != Marker::command || !givesRecord) return std::nullopt;
        return Packet(frame.command, Marker{name});
    }
};

TEST_F(Processing, HandlerListsKeepOneEntryEachTheNewestFirst) {
    MarkerReader first("first");
    MarkerReader second("second");
    MarkerReader silent("silent", false);
    EXPECT_TRUE(socket().addCommonSocketReader(first));
    EXPECT_FALSE(socket().addCommonSocketReader(first));
    EXPECT_TRUE(socket().addCommonSocketReader(second));
    // Goes into the other list and gives no record, so the frame must still reach the common
    // readers.
    EXPECT_TRUE(socket().addSocketReader(silent));
    std::vector<std::string> readBy;
    socket().commonProcesser().on<MarkerReader::Marker>(
        scope, [&](const MarkerReader::Marker& marker) { readBy.push_back(marker.by); });

    connect();
    // The newest reader comes first, so "second" takes this frame and "first" gets nothing. Once
    // "second" is removed, the next frame falls to "first".
    serverSends(LobbyOnlineRsp{});
    EXPECT_TRUE(socket().removeCommonSocketReader(second));
    EXPECT_FALSE(socket().removeCommonSocketReader(second));
    serverSends(LobbyOnlineRsp{});
    // Readers are handed over by reference, so the two that are left must be taken out before they
    // end with this test.
    socket().removeCommonSocketReader(first);
    socket().removeSocketReader(silent);
    EXPECT_EQ(readBy, (std::vector<std::string>{"second", "first"}));
}

TEST_F(Processing, TheHandlerRunsBeforeTheBusAndMayCompleteTheRecord) {
    std::vector<std::string> order;
    // Takes the record by plain reference: the handler fills in reConnInfo on the object that goes
    // on to the listeners, which then see it set.
    socket().commonProcesser().on<LoginLobbyRsp>(scope, [&](LoginLobbyRsp& rsp) {
        order.push_back("handler");
        rsp.reConnInfo = ReconnInfo{};
    });
    listen<LoginLobbyRsp>(scope, [&](const LoginLobbyRsp& rsp) {
        order.push_back(rsp.reConnInfo ? "listener sees the change" : "listener");
    });
    connect();
    serverSends(LoginLobbyRsp{});
    EXPECT_EQ(order, (std::vector<std::string>{"handler", "listener sees the change"}));
}

TEST_F(Processing, ACommandThatNoProcesserMapsReachesNoListener) {
    int heard = 0;
    listen<LobbyKickOutBd>(scope, [&] { ++heard; });
    connect();
    serverSends(LobbyKickOutBd{});
    EXPECT_EQ(heard, 0);
    // Maps the command without giving it a handler, and that is enough for the listener to hear
    // the next packet.
    socket().commonProcesser().passThrough<LobbyKickOutBd>();
    serverSends(LobbyKickOutBd{});
    EXPECT_EQ(heard, 1);
}

TEST_F(Processing, PacketsWithoutARecordAreDispatchedByCommand) {
    int handled = 0;
    int heard = 0;
    // These callbacks take no argument, as there is no data to hand over. One command has a
    // handler and a listener and the other only a listener, hence one call handled and two heard.
    socket().commonProcesser().on<LogoutRoomRsp>(scope, [&] { ++handled; });
    socket().commonProcesser().passThrough<ObserverCardBd>();
    listen<LogoutRoomRsp>(scope, [&] { ++heard; });
    listen<ObserverCardBd>(scope, [&] { ++heard; });
    socket().setTableRules(GameType::GBMJ);
    connect();
    serverSends(LogoutRoomRsp{});
    serverSends(ObserverCardBd{});
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(heard, 2);
}

TEST_F(Processing, ATableReadsItsOwnPacketsUntilItIsLeft) {
    std::vector<Tile> discards;
    socket().commonProcesser().on<OutCardBd>(scope, [&](const OutCardBd& out) { discards.push_back(out.iCard); });
    connect();
    const auto discard = [this](int tile) { serverSends(OutCardBd{.iUserId = UserId(7), .iCard = Tile(tile)}); };
    // One discard before the rules are set, one while they hold and one after nullopt has ended
    // them. Only the middle tile, 0x12, may reach the handler.
    discard(0x11);
    socket().setTableRules(GameType::GBMJ);
    discard(0x12);
    socket().setTableRules(std::nullopt);
    discard(0x13);
    EXPECT_EQ(discards, std::vector{Tile(0x12)});
}

TEST_F(Processing, TheWebApiProcesserIsAskedBeforeTheLobbyOne) {
    bool lobbyHandled = false;
    // Both handlers wait for the same frame, this one by its outer command and the web one by the
    // command inside it. Once the web handler has taken the packet, this one must stay silent.
    socket().commonProcesser().on(scope, Command::PHP_CMD_RESPONSE, [&](Packet&) { lobbyHandled = true; });
    bool webHandled = false;
    socket().phpProcesser().onWeb(scope, WebCommand::NOTICE_PHP_REQUEST, [&](const Json&) { webHandled = true; });
    connect();
    serverSends(PhpResponse{.cmd = WebCommand::NOTICE_PHP_REQUEST, .data = Json::object({{"status", 1}})});
    EXPECT_TRUE(webHandled);
    EXPECT_FALSE(lobbyHandled);
}

TEST_F(Processing, AHandlerEndsWithItsOwner) {
    int handled = 0;
    {
        // Ends at the closing brace, after one packet, and takes the handler with it. The counter
        // stands outside, as it is read after the second packet, which must find no handler.
        Scope shortLived;
        socket().commonProcesser().on<LobbyKickOutBd>(shortLived, [&] { ++handled; });
        connect();
        serverSends(LobbyKickOutBd{});
    }
    serverSends(LobbyKickOutBd{});
    EXPECT_EQ(handled, 1);
}

} // namespace
} // namespace mj
