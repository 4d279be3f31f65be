// The server's end of one client's connection. Whoever carries the bytes collects them here.
#pragma once

#include "base/owner.h"
#include "protocol/codec.h"
#include "standin/phone_codes.h"

namespace mj::standin {

struct Account;

/// It is `alive` until either side closes it.
class Connection final : public Owner {
public:
    void send(const Frame& frame) {
        if (alive()) m_output += encodeFrame(frame);
    }
    template <CommonPacket P>
    requires(!std::same_as<P, Frame>) void send(P packet) { send(encode(std::move(packet))); }

    /// What was sent since the last call, also before a close.
    std::string takeOutput() { return std::exchange(m_output, {}); }

    /// Who signed in here, or null.
    Account* account() const { return m_account; }

    /// The wrong passwords sent here, whatever the number.
    PasswordTries passwordTries;

private:
    friend class Server;

    FrameDecoder m_input;
    std::string m_output;
    Account* m_account = nullptr;
    std::string m_session; ///< of the sign-in here
};

} // namespace mj::standin
