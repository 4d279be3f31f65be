// A stand-in on a virtual clock, with one player signed in to it in memory.
#pragma once

#include "protocol/packets/deal.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/seating.h"
#include "protocol/packets/stop_round.h"
#include "protocol/packets/web_tunnel.h"
#include "standin/peer.h"
#include "standin/server.h"

#include <gmock/gmock.h>

namespace mj::standin {

class StandinTest : public testing::Test {
protected:
    explicit StandinTest(const ServerOptions& options = {}) : server(options) {}

    Peer connect() {
        const auto connection = server.connect();
        return {[this, connection](const std::string& bytes) { server.receive(*connection, bytes); },
                [connection] { return connection->takeOutput(); }};
    }

    Peer signIn(const std::string& device) {
        Peer peer = connect();
        peer.request("login", "index", Json::object({{"sitemid", device}}));
        peer.id = UserId{peer.last<PhpResponse>().data["data"]["mid"].asInt()};
        return peer;
    }

    Json call(const std::string& module, const std::string& method, const Json& params = {}) {
        me.forget();
        me.request(module, method, params);
        return me.last<PhpResponse>().data;
    }

    /// Moves time on, event by event, until `done`. Throws if the table stands still or never gets there.
    void runUntil(const std::function<bool()>& done) {
        for (int events = 0; !done(); ++events) {
            const auto idle = server.timeline().untilNext();
            if (!idle || events > 5'000) throw std::runtime_error("what the test waits for does not happen");
            server.advance(*idle);
        }
    }

    /// The next such packet for me; what came before this call is forgotten.
    template <class P>
    P next() {
        me.forget();
        runUntil([this] { return me.has<P>(); });
        return me.last<P>();
    }

    void join() { me.send(JoinGameReq{GameType::GBMJ}); }
    /// Asks for a table of these rules, as a player of them.
    void joinAt(GameType rules) {
        me.rules = rules;
        me.send(JoinGameReq{rules});
    }
    /// Sits at a table of these rules, readies and waits until the hand is dealt.
    void playAt(GameType rules) {
        joinAt(rules);
        me.send(ReadyReq{});
        runUntil([this] { return table().isPlaying(); });
    }
    /// Every seat's coins at the table.
    Coins coinsAtTable() {
        Coins total = 0;
        for (const Seat& each : table().seats()) total += each.coins();
        return total;
    }
    /// Plays the hand of `seed` to its end for the player, who starts it with fresh coins and no experience; gives
    /// the coins at the table once every seat is ready, before the fees.
    Coins playSeeded(int seed) {
        server.rooms().setSeed(seed);
        account().money = kStartingCoins;
        account().exp = 0;
        me.forget();
        me.send(ReadyReq{});
        runUntil([this] { return table().seats()[seat(SEAT_2)].isReady; });
        const Coins before = coinsAtTable();
        runUntil([this] { return table().isPlaying(); });
        me.send(RequestAi{true});
        runUntil([this] { return state().isOver; });
        return before;
    }
    /// Readies, lets the server play the hand for the player to its end, and gives its result.
    StopRoundBd playOut() {
        me.send(ReadyReq{});
        next<DealCardBd>();
        me.send(RequestAi{true});
        me.forget();
        runUntil([this] { return state().isOver; });
        return me.last<StopRoundBd>();
    }

    void deal(ChosenWall wall) {
        server.rooms().chooseWall(std::move(wall));
        if (!server.rooms().tableOf(me.id)) join();
        me.send(ReadyReq{});
        runUntil([this] { return table().isPlaying(); });
    }

    void awaitMyMove() {
        runUntil([this] { return table().hand()->questions().isOpen(seat(SEAT_1)); });
    }
    void discard(const char* tile, bool ting = false) { me.send(RequestOutCard{parseTile(tile), ting}); }
    void operate(OpValue operation, const char* tile) { me.send(RequestOperate{operation, parseTile(tile)}); }

    Account& account() { return *server.accounts().find(me.id); }
    Table& table() { return *Handle<Table>(server.rooms().tableOf(me.id)); }
    const HandState& state() { return table().hand()->state(); }
    ServerSeat seat(LocalSeat local) { return toServerSeat(local, table().seatOf(me.id)); }
    UserId user(LocalSeat local) { return table().seats()[seat(local)].id(); }
    const SeatState& at(LocalSeat local) { return state()[seat(local)]; }

    /// Every tile that the hand knows of, in order.
    Tiles everyTile() {
        Tiles all = state().wall.tiles();
        const auto add = [&](const Tiles& tiles) { all.insert(all.end(), tiles.begin(), tiles.end()); };
        add(state().wonTiles);
        for (const SeatState& each : state().seats) {
            for (const Tiles& tiles : {each.tiles, each.river, each.flowers}) add(tiles);
            for (const Meld& meld : each.melds) add(meld.tiles());
        }
        std::sort(all.begin(), all.end());
        return all;
    }

    Server server;
    Peer me = signIn("my device");
};

} // namespace mj::standin
