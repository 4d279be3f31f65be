// The server's end of one client's connection. Whoever carries the bytes collects them here.
#pragma once

#include "base/owner.h"
#include "protocol/codec.h"
#include "standin/phone_codes.h"

#include <chrono>
#include <list>
#include <memory>
#include <vector>

namespace mj::standin {

struct Account;
class Connection;

/// What connections tell their server as it happens, so that it never has to look through them all to find out.
struct ConnectionNews {
    /// Cut for leaving too much unread, and not closed yet.
    std::vector<std::shared_ptr<Connection>> overflowed;
    /// Sent something or closed since the carrier last looked, while one looks (`listing`).
    std::vector<std::shared_ptr<Connection>> changed;
    bool listing = false;
};

/// What may wait for a client that reads nothing, far more than any burst of answers: past it, the connection is cut.
inline constexpr std::size_t kMostUnsentBytes = std::size_t{4} << 20;

/// How long a connection may stay without signing in before the server closes it, in real time.
inline constexpr std::chrono::seconds kSignInWithin{30};

/// What a connection may send before it signs in: far more than a sign-in and the little that a client asks before it,
/// and far less than a frame may hold. Past it, or at the header of a frame longer than it, the connection is cut.
inline constexpr std::size_t kMostBeforeSignIn = std::size_t{64} << 10;

/// What the frames on their way, not yet whole, of all connections together may hold. Past it the server cuts the
/// connections whose frames hold the most until the rest hold less.
inline constexpr std::size_t kUnfinishedFramesMost = std::size_t{32} << 20;

/// It is `alive` until either side closes it. Only `Server::connect` makes one.
class Connection final : public Owner, public std::enable_shared_from_this<Connection> {
public:
    void send(const Frame& frame) {
        if (!alive() || m_overflowed) return;
        m_output += encodeFrame(frame);
        noteChange();
        if (m_output.size() <= kMostUnsentBytes) return;
        // The server closes it next; what it held goes back at once.
        m_overflowed = true;
        std::string().swap(m_output);
        if (m_news) m_news->overflowed.push_back(shared_from_this());
    }
    template <CommonPacket P>
    requires(!std::same_as<P, Frame>) void send(P packet) { send(encode(std::move(packet))); }

    /// What was sent since the last call, also before a close.
    std::string takeOutput() { return std::exchange(m_output, {}); }

    /// Whether it was cut for leaving too much unread: nothing more is sent, not even what was on its way.
    bool overflowed() const { return m_overflowed; }

    /// Who signed in here, or null.
    Account* account() const { return m_account; }

    /// The wrong passwords sent here, whatever the number.
    PasswordTries passwordTries;

private:
    friend class Server;

    void noteChange() {
        if (m_news && m_news->listing && !std::exchange(m_changeNoted, true))
            m_news->changed.push_back(shared_from_this());
    }

    ConnectionNews* m_news = nullptr;
    bool m_changeNoted = false;
    std::list<std::shared_ptr<Connection>>::iterator m_place; ///< among the server's
    FrameDecoder m_input{kMostBeforeSignIn - kFrameHeaderSize};
    std::size_t m_receivedBeforeSignIn = 0;
    /// Of what `m_input` holds, as the server counts it among all connections'.
    std::size_t m_inputCounted = 0;
    std::string m_output;
    bool m_overflowed = false;
    Account* m_account = nullptr;
    bool m_signedIn = false; ///< at any time, also if it has signed out since
    std::string m_session;   ///< of the sign-in here
};

} // namespace mj::standin
