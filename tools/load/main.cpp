// mahjong-load: many clients at once against a stand-in, over its real sockets. Prints one "name value unit" a line:
// the sign-ins and their times, the hands ended, the heartbeats' answer times and the stand-in's memory. With
// `--check` it also fails unless every client signed in, hands ended and every beat was answered in time.
#include "base/files.h"
#include "base/json.h"
#include "tools/load/crowd.h"
#include "tools/load/hostile.h"
#include "tools/load/idle_links.h"
#include "tools/load/partial_frames.h"
#include "tools/load/seeded_accounts.h"
#include "tools/load/site_pressure.h"
#include "tools/load/standin_process.h"
#include "tools/load/trickle.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <ctime>
#include <filesystem>
#include <iostream>
#include <regex>
#include <thread>
#include <unistd.h>

namespace mj::load {
namespace {

using namespace std::chrono_literals;

struct Options {
    CrowdOptions crowd;
    double seconds = 10;
    double rampSeconds = 0;
    double beatSeconds = 20;
    std::string server;
    bool startStandin = false;
    std::string dataDirectory;
    int seededAccounts = 0;
    bool atTheEdges = false;
    std::string standinProgram;
    int standinSpeed = 1;
    int standinPid = 0;
    std::string standinLog;
    bool check = false;
    int hitAndRun = 0;
    int slowRequests = 0;
    double slowSeconds = 30;
    int headerFlood = 0;
    double floodSeconds = 9;
    FloodKind floodKind = FloodKind::Lines;
    SitePressureOptions pressure;
    int trickle = 0;
    PartialFramesOptions partialFrames;
    IdleLinksOptions idleLinks;
};

std::string besideThisProgram(const std::string& name) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / name;
}

/// The gate that the site names, as a client finds it.
bool findGate(const std::string& url, CrowdOptions& crowd) {
    httplib::Client site(url);
    site.set_connection_timeout(10s);
    site.set_read_timeout(10s);
    const auto reply = site.Get("/mahjong/site/site.mobile.json");
    if (!reply || reply->status != 200) return false;
    const Json gate = Json::decode(reply->body)["hall"][0];
    crowd.gateHost = gate["ip"].asString();
    crowd.gatePort = gate["port"].asInt();
    return !crowd.gateHost.empty() && crowd.gatePort > 0;
}

/// Waits a while for the code that the server would have texted to `phone`, in its log.
std::optional<std::string> codeInLog(const std::string& logPath, const std::string& phone) {
    const std::regex line("text message to " + phone + ": verification code ([0-9]{6})");
    for (int tries = 0; tries < 100; ++tries) {
        const std::string log = readFile(logPath).value_or("");
        std::optional<std::string> last;
        for (std::sregex_iterator found(log.begin(), log.end(), line), end; found != end; ++found) last = (*found)[1];
        if (last) return last;
        std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
}

void print(const char* name, double value, const char* unit) {
    std::cout << name << ' ' << value << ' ' << unit << std::endl;
}

void hitAndRun(const Options& options, pid_t standinPid) {
    const HitAndRunReport report = runHitAndRun({.gateHost = options.crowd.gateHost,
                                                 .gatePort = options.crowd.gatePort,
                                                 .clients = options.hitAndRun,
                                                 .devicePrefix = options.crowd.devicePrefix + "-hit",
                                                 .standinPid = standinPid});
    print("hit_and_run_clients", options.hitAndRun, "count");
    print("hit_and_run_signed_in", report.signedIn, "count");
    print("hit_and_run_sent", report.sentMib, "MiB");
    if (report.socketsBefore) print("standin_sockets_before", *report.socketsBefore, "count");
    if (report.socketsAfter) print("standin_sockets_after", *report.socketsAfter, "count");
    if (report.settledAfter) print("standin_sockets_settled_after", *report.settledAfter, "s");
    if (report.rssBeforeMib) print("standin_rss_before_mib", *report.rssBeforeMib, "MiB");
    if (report.rssAfterMib) print("standin_rss_after_mib", *report.rssAfterMib, "MiB");
}

void slowRequests(const Options& options, const std::vector<std::string>& logs) {
    const LogSizes logged = sizesOf(logs);
    const SlowRequestsReport report =
        runSlowRequests({.site = options.server,
                         .requests = options.slowRequests,
                         .length = std::chrono::milliseconds(static_cast<long>(options.slowSeconds * 1000))});
    print("slow_requests", options.slowRequests, "count");
    print("slow_requests_most_open", report.mostOpen, "count");
    print("slow_requests_cut", report.cut, "count");
    print("site_list_answered", static_cast<double>(report.answerTimes.size()), "count");
    print("site_list_unanswered", report.unanswered, "count");
    print("site_list_p50", percentile(report.answerTimes, 0.5) * 1000, "ms");
    print("site_list_p99", percentile(report.answerTimes, 0.99) * 1000, "ms");
    print("site_list_max", percentile(report.answerTimes, 1) * 1000, "ms");
    printGrowth("slow_requests", logged);
}

void headerFlood(const Options& options, pid_t standinPid, const std::string& logPath) {
    const HeaderFloodReport report =
        runHeaderFlood({.site = options.server,
                        .requests = options.headerFlood,
                        .kind = options.floodKind,
                        .length = std::chrono::milliseconds(static_cast<long>(options.floodSeconds * 1000)),
                        .standinPid = standinPid,
                        .standinLog = logPath});
    print("header_flood_requests", options.headerFlood, "count");
    print("header_flood_sent", report.sentMib, "MiB");
    for (const auto& [status, count] : report.answers) {
        const std::string name =
            status == 0 ? "header_flood_unanswered" : "header_flood_answered_" + std::to_string(status);
        print(name.c_str(), count, "count");
    }
    if (report.logged) print("header_flood_logged", *report.logged, "count");
    if (report.rssBeforeMib) print("header_flood_rss_before_mib", *report.rssBeforeMib, "MiB");
    if (report.rssMostMib) print("header_flood_rss_max_mib", *report.rssMostMib, "MiB");
    if (report.rssAfterMib) print("header_flood_rss_after_mib", *report.rssAfterMib, "MiB");
}

int run(Options& options) {
    CrowdOptions& crowd = options.crowd;
    crowd.length = std::chrono::milliseconds(static_cast<long>(options.seconds * 1000));
    crowd.ramp = std::chrono::milliseconds(static_cast<long>(options.rampSeconds * 1000));
    crowd.beatEvery = std::chrono::milliseconds(static_cast<long>(options.beatSeconds * 1000));

    std::string scratch;
    std::unique_ptr<StandinProcess> standin;
    pid_t standinPid = options.standinPid;
    std::string logPath = options.standinLog;
    if (options.startStandin) {
        char folder[] = "/tmp/mahjong-load.XXXXXX";
        if (!mkdtemp(folder)) throw std::runtime_error("no scratch folder");
        scratch = folder;
        logPath = scratch + "/standin.err";
        const std::string seeded = options.crowd.devicePrefix + "-seeded";
        if (options.atTheEdges) {
            std::vector<std::string> players;
            for (int index = 0; index < crowd.clients; ++index) players.push_back(playerDevice(crowd, index));
            seedAccountsAtTheEdges(options.dataDirectory, options.seededAccounts, seeded, players);
        } else if (options.seededAccounts > 0) {
            seedAccounts(options.dataDirectory, options.seededAccounts, seeded);
        }
        const std::string program =
            options.standinProgram.empty() ? besideThisProgram("mahjong-standin") : options.standinProgram;
        standin = std::make_unique<StandinProcess>(program, options.dataDirectory, options.standinSpeed, logPath);
        options.server = standin->url();
        standinPid = standin->pid();
    }
    if (!findGate(options.server, crowd)) throw std::runtime_error("no gate at " + options.server);

    if (crowd.wrongPasswords > 0) {
        if (logPath.empty()) throw std::runtime_error("--wrong-passwords needs --start-standin or --standin-log");
        if (crowd.phone.empty()) crowd.phone = "139" + std::to_string(10'000'000 + getpid() % 90'000'000);
        const auto failed =
            registerPhone(crowd, crowd.phone, "right-password", [&] { return codeInLog(logPath, crowd.phone); });
        if (failed) throw std::runtime_error(*failed);
    }

    if (options.hitAndRun > 0) hitAndRun(options, standinPid);
    std::vector<std::string> logs{logPath};
    if (!options.dataDirectory.empty()) logs.push_back(options.dataDirectory + "/standin.log");
    if (options.slowRequests > 0) slowRequests(options, logs);
    if (options.headerFlood > 0) headerFlood(options, standinPid, logPath);
    runSitePressure(options.pressure, options.server, crowd.gateHost, crowd.gatePort, logs);
    runPartialFrames(options.partialFrames, crowd.gateHost, crowd.gatePort, standinPid);
    if (crowd.clients == 0) {
        const int exitCode = standin ? standin->stop() : 0;
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
        return exitCode;
    }

    // Forked while this process has no other thread; opened once the crowd has signed in.
    std::optional<IdleLinks> idle;
    if (options.idleLinks.links > 0) idle.emplace(crowd.gateHost, crowd.gatePort, options.idleLinks.links);
    std::optional<Trickle> trickle;
    if (options.trickle > 0)
        trickle.emplace(TrickleOptions{.gateHost = crowd.gateHost,
                                       .gatePort = crowd.gatePort,
                                       .clients = options.trickle,
                                       .devicePrefix = crowd.devicePrefix + "-trickle"});
    double mostMib = 0;
    int seconds = 0, mostSockets = 0;
    std::optional<double> idleBeforeMib;
    crowd.everySecond = [&] {
        if (standinPid > 0) mostMib = std::max(mostMib, residentMib(standinPid).value_or(0));
        if (idle && seconds++ == static_cast<int>(options.idleLinks.after)) {
            if (standinPid > 0) idleBeforeMib = residentMib(standinPid);
            idle->open();
        }
        if (idle && standinPid > 0) mostSockets = std::max(mostSockets, openSockets(standinPid).value_or(0));
    };
    const CrowdReport report = runCrowd(crowd);
    const std::optional<TrickleReport> trickled = trickle ? std::optional(trickle->stop()) : std::nullopt;
    if (idle) {
        print("idle_links_opened", idle->close(), "count");
        print("idle_standin_sockets_max", mostSockets, "count");
        if (idleBeforeMib) print("idle_standin_rss_before_mib", *idleBeforeMib, "MiB");
        // Once the stand-in has closed its ends too.
        for (int tries = 0; tries < 100 && standinPid > 0 && openSockets(standinPid).value_or(0) > crowd.clients + 16;
             ++tries)
            std::this_thread::sleep_for(100ms);
        if (standinPid > 0) print("idle_standin_rss_after_mib", residentMib(standinPid).value_or(0), "MiB");
    }
    const std::optional<double> lastMib = standinPid > 0 ? residentMib(standinPid) : std::nullopt;
    const int exitCode = standin ? standin->stop() : 0;
    // What the stand-in says of its game thread as it ends.
    std::smatch held;
    const std::string log = standin ? readFile(logPath).value_or("") : "";
    const bool toldHolds = std::regex_search(log, held,
                                             std::regex("held at most ([0-9.]+) ms at once by requests, ([0-9.]+) ms "
                                                        "by timers and ([0-9.]+) ms by the start of a save"));
    if (!scratch.empty()) std::filesystem::remove_all(scratch);

    print("clients", crowd.clients, "count");
    print("signed_in", report.signedIn, "count");
    print("new_accounts", report.newAccounts, "count");
    print("sign_in_p50", percentile(report.signInTimes, 0.5), "s");
    print("sign_in_p99", percentile(report.signInTimes, 0.99), "s");
    print("sign_in_max", percentile(report.signInTimes, 1), "s");
    print("all_signed_in_after", report.lastSignInAt, "s");
    print("hands_ended", report.handsEnded, "count");
    print("seat_refusals", report.seatRefusals, "count");
    print("heartbeats", static_cast<double>(report.beatTimes.size()), "count");
    print("heartbeat_p50", percentile(report.beatTimes, 0.5) * 1000, "ms");
    print("heartbeat_p99", percentile(report.beatTimes, 0.99) * 1000, "ms");
    print("heartbeat_max", percentile(report.beatTimes, 1) * 1000, "ms");
    print("heartbeats_unanswered", report.beatsUnanswered, "count");
    print("links_lost", report.linksLost, "count");
    if (crowd.wrongPasswords > 0) {
        print("wrong_passwords_answered", report.wrongAnswered, "count");
        print("wrong_password_p50", percentile(report.wrongTimes, 0.5), "s");
        print("wrong_password_max", percentile(report.wrongTimes, 1), "s");
    }
    if (crowd.outsizedUserinfo > 0) {
        print("outsized_userinfo_ids", crowd.outsizedUserinfo, "count");
        print("outsized_userinfo_status", report.outsizedStatus, "code");
        if (report.outsizedAnsweredAfter)
            print("outsized_userinfo_answered_after", *report.outsizedAnsweredAfter * 1000, "ms");
    }
    if (crowd.rankingBurst > 0) {
        print("ranking_burst", crowd.rankingBurst, "count");
        print("ranking_burst_answered", static_cast<double>(report.rankingTimes.size()), "count");
        print("ranking_burst_first", percentile(report.rankingTimes, 0) * 1000, "ms");
        print("ranking_burst_last", percentile(report.rankingTimes, 1) * 1000, "ms");
    }
    if (crowd.silentClient) {
        print("silent_client_cut", report.silentCut ? 1 : 0, "flag");
        print("silent_client_cut_after", report.silentCutAfter, "s");
        print("silent_client_sent", report.silentSentMib, "MiB");
    }
    if (trickled) {
        print("trickle_clients", options.trickle, "count");
        print("trickle_signed_in", trickled->signedIn, "count");
        print("trickle_sent", static_cast<double>(trickled->bytesSent), "bytes");
        print("trickle_beats_answered", trickled->beatsAnswered, "count");
        print("trickle_cut", trickled->cut, "count");
    }
    if (toldHolds) {
        print("standin_longest_hold_by_requests", std::stod(held[1]), "ms");
        print("standin_longest_hold_by_timers", std::stod(held[2]), "ms");
        print("standin_longest_hold_by_saving", std::stod(held[3]), "ms");
    }
    if (lastMib) print("standin_rss_mib", *lastMib, "MiB");
    if (standinPid > 0) print("standin_rss_max_mib", std::max(mostMib, lastMib.value_or(0)), "MiB");
    if (standin) print("standin_exit", exitCode, "code");
    for (const auto& [message, count] : report.signInRefusals)
        std::cerr << "sign-in refused " << count << " times: " << message << '\n';
    for (const auto& [message, count] : report.wrongRefusals)
        std::cerr << "wrong password answered " << count << " times: " << message << '\n';

    if (!options.check) return 0;
    std::vector<std::string> faults;
    if (report.signedIn != crowd.clients) faults.push_back("not every client signed in");
    if (report.handsEnded == 0) faults.push_back("no hand ended");
    if (report.beatTimes.empty()) faults.push_back("no heartbeat was answered");
    if (report.beatsUnanswered > 0) faults.push_back("a heartbeat went unanswered for 10 s");
    if (report.linksLost > 0) faults.push_back("a client lost its link");
    if (report.seatRefusals > 0) faults.push_back("a client was refused a seat");
    if (report.wrongAnswered != crowd.wrongPasswords) faults.push_back("a wrong password went unanswered");
    if (crowd.outsizedUserinfo > 0 && !report.outsizedAnsweredAfter)
        faults.push_back("the outsized request went unanswered");
    if (std::ssize(report.rankingTimes) != crowd.rankingBurst)
        faults.push_back("a page of the rank boards went unanswered");
    if (crowd.silentClient && !report.silentCut) {
        const auto patience = std::chrono::duration_cast<std::chrono::seconds>(crowd.silentPatience).count();
        faults.push_back("the client that never reads was not cut, " + std::to_string(patience) +
                         " s after the others stopped");
    }
    if (trickled && trickled->cut > 0) faults.push_back("a trickling client was cut");
    if (trickled && trickled->beatsAnswered == 0) faults.push_back("no heartbeat sent a byte at a time was answered");
    if (exitCode != 0) faults.push_back("the stand-in did not end cleanly");
    for (const std::string& fault : faults) std::cerr << "check failed: " << fault << '\n';
    return faults.empty() ? 0 : 1;
}

} // namespace
} // namespace mj::load

int main(int argc, char** argv) {
    mj::load::Options options;
    CLI::App app("Drives many clients at a stand-in and prints what they met, one \"name value unit\" a line.");
    app.add_option("--clients", options.crowd.clients, "How many guests play; 0 for none")->check(CLI::Range(0, 5000));
    app.add_option("--seconds", options.seconds, "How long they play")->check(CLI::PositiveNumber);
    app.add_option("--ramp", options.rampSeconds, "Start the guests evenly over this many seconds; 0 at once");
    app.add_option("--beat", options.beatSeconds, "Seconds between a client's heartbeats")->check(CLI::PositiveNumber);
    // New guests by default: old ones may have lost the coins that a seat needs.
    options.crowd.devicePrefix = "load-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(getpid());
    app.add_option("--prefix", options.crowd.devicePrefix, "Of the guests' device ids; the same one meets them again");
    app.add_option("--wrong-passwords", options.crowd.wrongPasswords,
                   "A burst of this many wrong passwords at a registered phone, a third of the way through");
    app.add_option("--phone", options.crowd.phone, "The number that the burst tries; one is registered by default");
    app.add_flag("--silent-client", options.crowd.silentClient, "One more client that asks and never reads");
    app.add_option("--outsized-userinfo", options.crowd.outsizedUserinfo,
                   "A third of the way through, one more client asks for this many players' nicknames in one request")
        ->check(CLI::Range(0, 140'000));
    app.add_option("--ranking-burst", options.crowd.rankingBurst,
                   "A third of the way through, one more client asks for this many pages of the rank boards at once")
        ->check(CLI::Range(0, 10'000));
    auto* server = app.add_option("--server", options.server, "The site of a stand-in that runs already");
    auto* start = app.add_flag("--start-standin", options.startStandin, "Start a stand-in and stop it at the end");
    server->excludes(start);
    auto* dataDirectory =
        app.add_option("--data-dir", options.dataDirectory, "The data folder of the stand-in started; none by default")
            ->needs(start);
    app.add_option("--accounts", options.seededAccounts,
                   "Fill the data folder, which must hold no state yet, with this many guests before the start")
        ->needs(dataDirectory)
        ->check(CLI::Range(1, 10'000'000));
    app.add_flag("--at-the-edges", options.atTheEdges,
                 "As --accounts, with the players' guests too, and every number of all accounts as far as is read")
        ->needs(dataDirectory);
    app.add_option("--standin", options.standinProgram, "The stand-in to start; by default the one beside this");
    app.add_option("--speed", options.standinSpeed, "The started stand-in's --speed")->check(CLI::Range(1, 1000));
    app.add_option("--standin-pid", options.standinPid, "Whose memory to report, for --server")->needs(server);
    app.add_option("--standin-log", options.standinLog, "Where that stand-in logs, for --wrong-passwords")
        ->needs(server);
    app.add_option("--hit-and-run", options.hitAndRun,
                   "Before the crowd, this many clients sign in, ask for a second without reading and go")
        ->check(CLI::Range(0, 1000));
    app.add_option("--slow-requests", options.slowRequests,
                   "Before the crowd, hold this many web requests open, a header line every 3 s, while the site list "
                   "is asked every 250 ms")
        ->check(CLI::Range(0, 10'000));
    app.add_option("--slow-seconds", options.slowSeconds, "How long the slow requests are held")
        ->check(CLI::PositiveNumber);
    app.add_option("--header-flood", options.headerFlood,
                   "Before the crowd, this many web requests at once send an endless head for --flood-seconds")
        ->check(CLI::Range(0, 1000));
    app.add_option("--flood-seconds", options.floodSeconds, "How long the flooding requests send")
        ->check(CLI::PositiveNumber);
    app.add_option("--flood-kind", options.floodKind, "What they send: header lines, one header line, or a path")
        ->transform(
            CLI::CheckedTransformer(std::map<std::string, mj::load::FloodKind>{{"lines", mj::load::FloodKind::Lines},
                                                                               {"line", mj::load::FloodKind::Line},
                                                                               {"uri", mj::load::FloodKind::Uri}},
                                    CLI::ignore_case));
    mj::load::addSitePressureOptions(app, options.pressure);
    app.add_option("--trickle", options.trickle,
                   "Beside the crowd, this many more clients sign in and then send a byte a second, heartbeats a byte "
                   "at a time")
        ->check(CLI::Range(0, 15'000));
    mj::load::addPartialFramesOptions(app, options.partialFrames);
    mj::load::addIdleLinksOptions(app, options.idleLinks);
    app.add_flag("--check", options.check, "Fail unless everyone signed in, hands ended and all beats were answered");
    CLI11_PARSE(app, argc, argv);
    if (options.server.empty() && !options.startStandin) {
        std::cerr << "mahjong-load: give --server URL or --start-standin\n";
        return 2;
    }
    try {
        return mj::load::run(options);
    } catch (const std::exception& error) {
        std::cerr << "mahjong-load: " << error.what() << '\n';
        return 1;
    }
}
