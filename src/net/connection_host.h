// What the connection manager asks of the application, which stands above it.
#pragma once

namespace mj {

/// What `globalReportNetError` reports.
enum class NetErrorState {
    ConnectFailed = 1, ///< reconnecting gave up with the network up
    LoginTimedOut = 2, ///< the web login had no answer in time
    Dropped = 3,       ///< an open connection was lost without the client closing it
};

/// The defaults are those of a machine that is always online and never at a table.
class ConnectionHost {
public:
    virtual ~ConnectionHost() = default;

    virtual bool isNetworkAvailable() const { return true; }
    virtual bool isInRoom() const { return false; }

    /// A connection has been made: sign in. The heartbeat already runs.
    virtual void onSocketConnected() {}
    /// The client closes the connection: sign out locally, so that the next connection signs in afresh.
    virtual void logOut() {}
    /// The heartbeat went unanswered and the connection is closed: what waited for an answer is given up.
    virtual void onSocketTimeOut() {}
    /// An open connection was lost without the client closing it: nothing sent on it will be answered.
    virtual void onSocketDropped() {}
    /// Reconnecting gave up: enter the lobby with `StateEvent::SocketClosed`. The shade is stopped and the gate
    /// rotated already.
    virtual void onNetErrorBackToLobby() {}
    /// Tell the device's side of the network error.
    virtual void reportNetError(NetErrorState) {}
};

} // namespace mj
