// Red packets: coins that a player throws to everyone online, split into shares that the quickest grab. What is
// not grabbed within a day goes back to the sender.
#pragma once

#include "base/json.h"
#include "base/owner.h"
#include "base/random.h"
#include "protocol/coins.h"
#include "protocol/user_id.h"

#include <map>
#include <string>
#include <vector>

namespace mj::standin {

class Server;
struct WebCall;

class RedPackets final : public Owner {
public:
    /// Takes the grabs and the web methods of red packets. `server` must outlive it. `saved` is what `save` gave, or
    /// null, and anything else throws `DamagedState`; what was not grabbed goes back when its day is over, also
    /// across runs.
    RedPackets(Server& server, std::uint64_t seed, const Json& saved);
    Json save() const;

    static constexpr int kShares = 8;

private:
    struct Grab {
        UserId user;
        Coins coins = 0;
        std::int64_t time = 0;
    };
    struct Packet {
        int id = 0;
        UserId from;
        std::string wish;
        Coins total = 0;
        std::int64_t time = 0;
        std::vector<Coins> shares; ///< not yet grabbed
        std::vector<Grab> grabs;
    };

    void load(const Json& saved);
    void send(const WebCall& call);
    void grab(UserId user, UserId from, int packetId);
    void giveBack(int packetId);
    void listReceived(const WebCall& call) const;
    void listSent(const WebCall& call) const;
    void describe(const WebCall& call) const;

    Server& m_server;
    Random m_random;
    std::map<int, Packet> m_packets; ///< by id, in the order sent
};

} // namespace mj::standin
