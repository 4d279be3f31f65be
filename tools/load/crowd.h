// A crowd of clients that play at a server over real sockets, as many people would at once: each signs in as a
// guest, sits at a Guobiao table, says ready, hands its seat to trusteeship, says ready again after each hand and
// beats as the game does. Beside them, a burst of wrong passwords and a client that never reads.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mj::load {

struct CrowdOptions {
    std::string gateHost;
    int gatePort = 0;
    int clients = 20;
    std::chrono::milliseconds length{10'000};
    /// The clients start evenly over this; 0 starts them all at once.
    std::chrono::milliseconds ramp{0};
    std::chrono::milliseconds beatEvery{20'000};
    /// Guests are known by their device ids: the same prefix signs in the same accounts again.
    std::string devicePrefix = "load";
    /// How many wrong passwords arrive at once, a third of the way through, each on a connection of its own.
    int wrongPasswords = 0;
    /// The registered phone number that they try.
    std::string phone;
    /// One more client that signs in, then asks again and again for the base configuration and never reads.
    bool silentClient = false;
    /// When the others stop and the server has not cut the silent client yet, it goes on alone until it is cut or this
    /// long has passed, so that a busy machine delays the cut rather than missing it.
    std::chrono::milliseconds silentPatience{90'000};
    /// One more client that, a third of the way through, asks in one request for the nicknames of this many players:
    /// the guests' ids from the first on.
    int outsizedUserinfo = 0;
    /// Another that, a third of the way through, asks for this many pages of the rank boards at once, by turns of
    /// each board.
    int rankingBurst = 0;
    /// Called about once a second while the crowd plays.
    std::function<void()> everySecond;
};

/// What the crowd met. Times are in seconds.
struct CrowdReport {
    int signedIn = 0;
    int newAccounts = 0; ///< of those, the ones that the server had not known
    std::vector<double> signInTimes;
    double lastSignInAt = 0;                   ///< from the start of the run
    std::map<std::string, int> signInRefusals; ///< by the server's message
    int handsEnded = 0;
    int seatRefusals = 0;
    std::vector<double> beatTimes;
    int beatsUnanswered = 0; ///< still waiting after 10 s, when the game gives its link up
    int linksLost = 0;       ///< closed by the server or failed, not counting the silent client
    int wrongAnswered = 0;
    std::vector<double> wrongTimes;
    std::map<std::string, int> wrongRefusals; ///< by the server's message
    /// From the outsized request to its answer, and what the answer's status was.
    std::optional<double> outsizedAnsweredAfter;
    int outsizedStatus = -1;
    /// From the burst to each of its answers.
    std::vector<double> rankingTimes;
    bool silentCut = false;
    double silentCutAfter = 0; ///< from its sign-in
    double silentSentMib = 0;
};

/// Plays for `options.length` and returns once every client has stopped.
CrowdReport runCrowd(const CrowdOptions& options);

/// The device id of the guest that the player of that number, from 0, signs in as.
std::string playerDevice(const CrowdOptions& options, int index);

/// Registers `phone` with `password` through the codes that `readCode` finds (it is given the number and waits for the
/// code that the server would text). Returns an error message, or nothing when the number is registered, by now or
/// before.
std::optional<std::string> registerPhone(const CrowdOptions& options, const std::string& phone,
                                         const std::string& password,
                                         const std::function<std::optional<std::string>()>& readCode);

/// The value below which `share` of `values` lie, or 0 for none.
double percentile(std::vector<double> values, double share);

} // namespace mj::load
