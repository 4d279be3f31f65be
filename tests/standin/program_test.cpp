#include "base/files.h"
#include "protocol/packets/lobby.h"
#include "protocol/packets/play.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/stop_round.h"
#include "protocol/packets/web_tunnel.h"
#include "standin/host/gate.h"
#include "standin/peer.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace mj::standin {
namespace {

/// The real program, for as long as this lives.
class Program {
public:
    explicit Program(const std::string& dataDirectory)
        : m_errors(testing::TempDir() + "standin-errors-" + std::to_string(getpid()) + "-" +
                   std::to_string(++s_started)) {
        const std::string command = "echo $$; exec '" MJ_STANDIN_PROGRAM "' --seed 5 --speed 200 --data-dir '" +
                                    dataDirectory + "' 2>'" + m_errors + "'";
        m_output = popen(command.c_str(), "r");
        m_pid = std::stoi(readLine());
        firstLine = readLine();
    }
    ~Program() {
        stop();
        std::filesystem::remove(m_errors);
    }

    /// What it wrote to its standard error so far.
    std::string errors() const { return readFile(m_errors).value_or(""); }

    pid_t pid() const { return m_pid; }

    /// Gives the exit code.
    int stop(int signal = SIGTERM) {
        if (!m_output) return 0;
        kill(m_pid, signal);
        const int status = pclose(std::exchange(m_output, nullptr));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string firstLine;

private:
    std::string readLine() {
        std::string line;
        for (int c = fgetc(m_output); c != EOF && c != '\n'; c = fgetc(m_output)) line += static_cast<char>(c);
        return line;
    }

    static inline int s_started = 0;
    std::string m_errors;
    FILE* m_output;
    pid_t m_pid;
};

std::string download(const std::string& url) {
    std::string body;
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    const curl_write_callback append = [](char* bytes, std::size_t, std::size_t size, void* text) {
        static_cast<std::string*>(text)->append(bytes, size);
        return size;
    };
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 60L);
    curl_easy_perform(curl.get());
    return body;
}

/// Posts a form as the client's crash reporter does, with the dump under the file name given. Gives the status.
long postDump(const std::string& url, const std::string& appId, const std::string& dump, const std::string& name) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_mime, void (*)(curl_mime*)> form(curl_mime_init(curl.get()), curl_mime_free);
    curl_mimepart* field = curl_mime_addpart(form.get());
    curl_mime_name(field, "appid");
    curl_mime_data(field, appId.data(), appId.size());
    curl_mimepart* file = curl_mime_addpart(form.get());
    curl_mime_name(file, "dump");
    curl_mime_filename(file, name.c_str());
    curl_mime_data(file, dump.data(), dump.size());
    const curl_write_callback ignore = [](char*, std::size_t, std::size_t size, void*) { return size; };
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, ignore);
    long status = 0;
    if (curl_easy_perform(curl.get()) == CURLE_OK) curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

/// Finds the gate as a client does, and connects to it. A small window keeps what the gate sends waiting on its side.
std::shared_ptr<FILE> openGate(const std::string& site, int window = 0) {
    const Json gate = Json::decode(download(site + "/mahjong/site/site.mobile.json?v=1"))["hall"][0];
    const sockaddr_in address{AF_INET, htons(gate["port"].asInt()), {inet_addr(gate["ip"].asString().c_str())}};
    const std::shared_ptr<FILE> link(fdopen(socket(AF_INET, SOCK_STREAM, 0), "r+"), fclose);
    if (window > 0) setsockopt(fileno(link.get()), SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    EXPECT_EQ(connect(fileno(link.get()), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return link;
}

Peer peerOn(const std::shared_ptr<FILE>& link) {
    return {[link](const std::string& bytes) { send(fileno(link.get()), bytes.data(), bytes.size(), MSG_NOSIGNAL); },
            [link] {
                std::string bytes(1 << 16, '\0');
                bytes.resize(std::max<ssize_t>(0, recv(fileno(link.get()), bytes.data(), bytes.size(), MSG_DONTWAIT)));
                return bytes;
            }};
}

Peer connectTo(const std::string& site) {
    return peerOn(openGate(site));
}

/// Meanwhile passes every offer and discards every draw.
template <class P>
P playUntil(Peer& peer) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (std::size_t seen = 0; !peer.has<P>() && std::chrono::steady_clock::now() < deadline; usleep(500)) {
        for (; seen < peer.packets().size(); ++seen) {
            const Packet packet = peer.packets()[seen];
            if (const auto* draw = packet.as<OwnGrabCardBd>()) peer.send(RequestOutCard{*draw->iCard});
            if (const auto* out = packet.as<OutCardBd>(); out && out->iOpValue) peer.send(RequestOperate{});
        }
    }
    return peer.last<P>();
}

Json logIn(Peer& peer, const std::string& device = "desk") {
    peer.request("login", "index", Json::object({{"sitemid", device}}));
    return playUntil<PhpResponse>(peer).data["data"];
}

TEST(StandinProgram, PlaysAHandOverTcpAndRemembersIt) {
    const std::string folder = testing::TempDir() + "standin-" + std::to_string(getpid());
    Program first(folder);
    ASSERT_TRUE(first.firstLine.starts_with("http://127.0.0.1:")) << first.firstLine;
    Peer peer = connectTo(first.firstLine);
    const UserId id{logIn(peer)["mid"].asInt()};
    peer.send(JoinGameReq{GameType::GBMJ});
    peer.send(ReadyReq{});
    const auto coins = playUntil<StopRoundBd>(peer).iResult.iPlayerResult.at(id).iMoney;
    EXPECT_NE(coins, 20'000);
    EXPECT_EQ(first.stop(), 0);
    // A folder that did not exist yet holds the log too, where the codes that it would text are read.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/standin.log"));

    Program second(folder);
    Peer again = connectTo(second.firstLine);
    EXPECT_EQ(logIn(again)["money"].asInt64(), coins);
    EXPECT_EQ(second.stop(), 0);
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, AStateFileThatCannotBeReadWholeIsSetAsideUntouchedAndItStartsAfresh) {
    const std::string folder = testing::TempDir() + "standin-damaged-" + std::to_string(getpid());
    const std::string path = folder + "/standin.json";
    // With the first id that a new guest may take then: none that the file holds, so that it may be mended and put
    // back.
    const std::pair<std::string, int> damaged[]{
        {"{half a fi", 100'001},
        {R"({"accounts": 5, "bills": "x"})", 100'001},
        {R"({"accounts": [{"id": 100001, "deviceId": "desk", "money": "lots", "nick": 7}]})", 100'002},
        {R"({"accounts": [{"id": 100001, "deviceId": "desk"}, {"id": 100001, "deviceId": "other desk"}]})", 100'002},
        {R"({"accounts": [{"id": 100001, "deviceId": "desk"}, {"id": 2147483648, "deviceId": "top"}]})", 100'002},
        {R"({"accounts": [{"id": 100001, "deviceId": "desk"}, {"id": 100007, "deviceId": "b", "level": 0}]})", 100'008},
        {R"({"accounts": [{"id": 100001, "deviceId": "desk"}, {"id": 100005, "deviceId": "b", "nick": "cut sh)",
         100'006},
        // A key given twice, of which reading would take one and the next save drop the other.
        {R"({"accounts": [], "accounts": [{"id": 100001, "deviceId": "desk"}]})", 100'002},
        {R"({"accounts": [{"id": 100001, "deviceId": "desk", "money": 5, "money": 90000}]})", 100'002},
    };
    for (const auto& [bytes, firstId] : damaged) {
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(writeFile(path, bytes));
        Program program(folder);
        ASSERT_TRUE(program.firstLine.starts_with("http://")) << bytes << "\n" << program.errors();
        // Nothing of it is lost: the bytes lie beside, and are named where whoever runs it looks.
        EXPECT_EQ(readFile(path + ".damaged"), bytes);
        const std::string said = path + " cannot be read whole";
        EXPECT_NE(program.errors().find(said), std::string::npos) << program.errors();
        EXPECT_NE(readFile(folder + "/standin.log").value_or("").find(said + " ("), std::string::npos);
        EXPECT_NE(program.errors().find("it is kept as " + path + ".damaged"), std::string::npos);
        // The new world's first guest is a new account, which takes no one's place, nor the id of any account set
        // aside, in this run or the next.
        Peer peer = connectTo(program.firstLine);
        const Json first = logIn(peer);
        EXPECT_EQ(first["register"].asInt(), 1);
        EXPECT_EQ(first["mid"].asInt(), firstId) << bytes;
        EXPECT_EQ(program.stop(), 0);
        EXPECT_EQ(readFile(path + ".damaged"), bytes);
        std::filesystem::remove(path);
        Program next(folder);
        Peer later = connectTo(next.firstLine);
        EXPECT_GT(logIn(later, "another desk")["mid"].asInt(), firstId) << bytes;
    }

    // A second damaged file does not take the place of the first.
    ASSERT_TRUE(writeFile(path, "[]"));
    Program again(folder);
    EXPECT_EQ(readFile(path + ".damaged"), damaged[std::size(damaged) - 1].first);
    EXPECT_EQ(readFile(path + ".2.damaged"), "[]");
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, AKillInTheMiddleOfSavingLosesNoAccountThatWasSaved) {
    const std::string folder = testing::TempDir() + "standin-kill-" + std::to_string(getpid());
    Program first(folder);
    std::vector<std::string> saved;
    for (int guest = 0; guest < 3; ++guest) {
        Peer peer = connectTo(first.firstLine);
        saved.push_back("early " + std::to_string(guest));
        logIn(peer, saved.back());
    }
    // The saver writes on its own time, soon after.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto holdsThemAll = [&] {
        const std::string text = readFile(folder + "/standin.json").value_or("");
        return std::ranges::all_of(saved, [&](const auto& device) { return text.find(device) != text.npos; });
    };
    while (!holdsThemAll() && std::chrono::steady_clock::now() < deadline) usleep(10'000);
    ASSERT_TRUE(holdsThemAll());
    // More come while it is killed, so that it may be writing then, and some are lost with what it did not write.
    int lastShown = 0;
    for (int guest = 0; guest < 20; ++guest) {
        Peer peer = connectTo(first.firstLine);
        lastShown = std::max(lastShown, logIn(peer, "late " + std::to_string(guest))["mid"].asInt());
    }
    first.stop(SIGKILL);

    Program second(folder);
    ASSERT_TRUE(second.firstLine.starts_with("http://")) << second.firstLine;
    for (const std::string& device : saved) {
        Peer peer = connectTo(second.firstLine);
        EXPECT_EQ(logIn(peer, device)["register"].asInt(), 0) << device;
    }
    // The id that a lost guest was shown goes to no one else.
    Peer newcomer = connectTo(second.firstLine);
    EXPECT_GT(logIn(newcomer, "after the kill")["mid"].asInt(), lastShown);
    // What a write cut short left is gone, whenever the kill came.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().native().ends_with(".tmp")) << entry.path();
    EXPECT_EQ(second.stop(), 0);
    std::filesystem::remove_all(folder);
}

/// Whether `done` comes true within a minute.
bool eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) usleep(10'000);
    return done();
}

/// The line of the stand-in's log that holds `part`, without its time, which it checks; empty if there is none.
std::string logLineWith(const std::string& folder, const std::string& part) {
    const std::string log = readFile(folder + "/standin.log").value_or("");
    const std::size_t found = log.find(part);
    if (found == std::string::npos) return "";
    const std::size_t start = log.rfind('\n', found) + 1;
    const std::string line = log.substr(start, log.find('\n', found) - start);
    std::smatch stamped;
    EXPECT_TRUE(std::regex_match(line, stamped, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d (.*))"))) << line;
    return stamped.size() > 1 ? stamped[1].str() : line;
}

/// The name under which the stand-in of `pid` writes `path` whole before it takes its place.
std::string temporaryOf(const std::string& path, pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat").value_or(")");
    // The fields after the command's name begin with the third; its start is the 22nd.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int index = 3; index <= 22; ++index) fields >> field;
    return path + "." + std::to_string(pid) + "-" + field + ".tmp";
}

TEST(StandinProgram, ASaveThatFailsIsLoggedWithItsReasonAndTriedAgainOnItsOwnUntilItIsWritten) {
    const std::string folder = testing::TempDir() + "standin-save-" + std::to_string(getpid());
    const std::string path = folder + "/standin.json";
    Program program(folder);
    const auto saved = [&](const std::string& device) {
        return eventually([&] { return readFile(path).value_or("").find(device) != std::string::npos; });
    };
    {
        Peer before = connectTo(program.firstLine);
        logIn(before, "before");
    }
    ASSERT_TRUE(saved("before"));
    // A folder where the file would be takes no file in its place, whoever writes.
    ASSERT_TRUE(std::filesystem::remove(path));
    ASSERT_TRUE(std::filesystem::create_directory(path));
    {
        Peer during = connectTo(program.firstLine);
        logIn(during, "during");
    }
    const std::string failure = "cannot write " + path + " (Is a directory)";
    ASSERT_TRUE(eventually([&] { return !logLineWith(folder, failure).empty(); })) << program.errors();
    EXPECT_TRUE(logLineWith(folder, failure).starts_with(failure));

    // Its clients are gone, so that nothing but its own retries sets a save off. A folder under its temporary name
    // fails the next save, which removes it: once it is gone, the saves that they set off have all been made.
    const std::string temporary = temporaryOf(path, program.pid());
    ASSERT_TRUE(std::filesystem::create_directory(temporary)) << temporary;
    ASSERT_TRUE(eventually([&] { return !std::filesystem::exists(temporary); }));
    std::filesystem::remove(path);
    EXPECT_TRUE(saved("during"));
    EXPECT_TRUE(eventually([&] { return !logLineWith(folder, "wrote " + path + " again, after ").empty(); }));
    Peer after = connectTo(program.firstLine);
    logIn(after, "after");
    EXPECT_TRUE(saved("after"));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().native().ends_with(".tmp")) << entry.path();
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

/// Asks for the code that registering `phone` needs, which the stand-in writes to its log in place of a text message.
void askForCode(Peer& peer, const std::string& phone) {
    peer.forget();
    peer.request("user", "verifycode", Json::object({{"phone", phone}, {"act", "reg"}}));
    EXPECT_EQ(playUntil<PhpResponse>(peer).data["status"].asInt(), 1) << phone;
}

TEST(StandinProgram, ItsLogTakesUpWritingAgainOnceTheFileHasRoom) {
    const std::string folder = testing::TempDir() + "standin-log-" + std::to_string(getpid());
    const std::string log = folder + "/standin.log";
    Program program(folder);
    Peer peer = connectTo(program.firstLine);
    askForCode(peer, "13900000001");
    ASSERT_FALSE(logLineWith(folder, "text message to 13900000001: verification code ").empty());
    // A few bytes more fit in a file of its, as on a disk that fills in the middle of a line.
    rlimit unlimited{};
    const rlimit full{.rlim_cur = std::filesystem::file_size(log) + 5, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(program.pid(), RLIMIT_FSIZE, &full, &unlimited), 0);
    askForCode(peer, "13900000002");
    askForCode(peer, "13900000003");
    EXPECT_EQ(std::filesystem::file_size(log), full.rlim_cur);

    ASSERT_EQ(prlimit(program.pid(), RLIMIT_FSIZE, &unlimited, nullptr), 0);
    askForCode(peer, "13900000004");
    EXPECT_FALSE(logLineWith(folder, "text message to 13900000004: verification code ").empty());
    // The line that was cut short is ended, and the next says that some are missing.
    const std::string text = readFile(log).value_or("");
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )";
    EXPECT_TRUE(
        std::regex_search(text, std::regex("\n" + text.substr(0, 5) + "\n" + stamp +
                                           R"(2 lines before this one could not be written here \(File too large\)\n)" +
                                           stamp + "text message to 13900000004: verification code ")))
        << text;
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, KeepsEveryCodeThatAPlayerNeedsInItsLogAndMakesTheLogAgainWhenItWasRemoved) {
    const std::string folder = testing::TempDir() + "standin-codes-" + std::to_string(getpid());
    Program program(folder);
    Peer peer = connectTo(program.firstLine);
    // More than the log writes of any other kind of line at once.
    for (int phone = 10; phone < 40; ++phone) askForCode(peer, "139000000" + std::to_string(phone));
    for (int phone = 10; phone < 40; ++phone)
        EXPECT_FALSE(logLineWith(folder, "text message to 139000000" + std::to_string(phone) + ": ").empty()) << phone;
    ASSERT_TRUE(std::filesystem::remove(folder + "/standin.log"));
    askForCode(peer, "13900000040");
    EXPECT_FALSE(logLineWith(folder, "text message to 13900000040: verification code ").empty());
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, RemovesWhatWritesCutShortLeftButNotWhatAnotherMayStillBeWriting) {
    const std::string folder = testing::TempDir() + "standin-tidy-" + std::to_string(getpid());
    const std::string path = folder + "/standin.json";
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child);
    const std::string left[] = {path + "." + ended + "-12345.tmp", folder + "/dumps/dump-1.dmp." + ended + ".tmp"};
    for (const std::string& name : left) ASSERT_TRUE(writeFile(name, "half"));
    // This process lives on, as a second stand-in on the same folder would.
    const std::string live = temporaryName(path);
    ASSERT_TRUE(writeFile(live, "being written"));

    Program program(folder);
    for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(name)) << name;
    EXPECT_EQ(readFile(live), "being written");
    EXPECT_FALSE(logLineWith(folder, "removed 2 unfinished copies that writes cut short").empty());
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, HasRoomForEveryDescriptorThatItMayTakeBeforeItsFirstClientComes) {
    const std::string folder = testing::TempDir() + "standin-room-" + std::to_string(getpid());
    Program program(folder);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    std::ifstream status("/proc/" + std::to_string(program.pid()) + "/status");
    int room = 0;
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("FDSize:")) room = std::stoi(line.substr(7));
    EXPECT_GE(room, std::min<rlim_t>(limit.rlim_cur, kDescriptorsReservedMost));
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

int socketsOf(pid_t pid) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
        std::error_code gone;
        count += std::filesystem::read_symlink(entry.path(), gone).native().starts_with("socket:");
    }
    return count;
}

TEST(StandinProgram, ClosesTheSocketsOfClientsThatWentWithAnswersOnTheirWayOrNeverSignedIn) {
    const std::string folder = testing::TempDir() + "standin-gone-" + std::to_string(getpid());
    Program program(folder);
    const int listening = socketsOf(program.pid());
    // One that says nothing has half a minute of real time to sign in, however fast the tables run; it waits while
    // the others come and go.
    const auto quiet = openGate(program.firstLine);
    for (int client = 0; client < 3; ++client) {
        const auto link = openGate(program.firstLine, 4096);
        Peer peer = peerOn(link);
        logIn(peer, "gone " + std::to_string(client));
        // Answers to far more than the sockets between hold, and far fewer than a client may leave unread.
        for (int ask = 0; ask < 1500; ++ask) peer.request("basecfg", "index");
        // It goes once the first of them has come, while the rest are being answered.
        pollfd arrived{fileno(link.get()), POLLIN, 0};
        ASSERT_EQ(poll(&arrived, 1, 60'000), 1);
    }
    const timeval patience{.tv_sec = 90, .tv_usec = 0};
    setsockopt(fileno(quiet.get()), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char byte = 0;
    EXPECT_EQ(recv(fileno(quiet.get()), &byte, 1, 0), 0);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (socketsOf(program.pid()) > listening && std::chrono::steady_clock::now() < deadline) usleep(10'000);
    EXPECT_EQ(socketsOf(program.pid()), listening);
    // Those that signed in are left alone, however long they say nothing.
    Peer watching = connectTo(program.firstLine);
    logIn(watching, "watching");
    usleep(500'000);
    watching.forget();
    watching.send(HeatBeatReq{});
    EXPECT_NO_THROW(playUntil<HeatBeatRsp>(watching));
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, ClosesTheSocketOfAClientThatSaidItSendsNoMoreWhileItsAnswersWereOnTheirWay) {
    const std::string folder = testing::TempDir() + "standin-half-" + std::to_string(getpid());
    Program program(folder);
    const int listening = socketsOf(program.pid());
    const auto link = openGate(program.firstLine, 4096);
    Peer peer = peerOn(link);
    logIn(peer, "half");
    // Answers to more than the sockets between and the gate's write hold, and fewer than a client may leave unread.
    for (int ask = 0; ask < 3600; ++ask) peer.request("basecfg", "index");
    pollfd arrived{fileno(link.get()), POLLIN, 0};
    ASSERT_EQ(poll(&arrived, 1, 60'000), 1);
    // It says that it sends no more, and keeps its socket without reading: the gate's write would wait for good.
    ASSERT_EQ(shutdown(fileno(link.get()), SHUT_WR), 0);
    // The gate reads the requests before it reads that the client's side went, which under the sanitizers takes long.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (socketsOf(program.pid()) > listening && std::chrono::steady_clock::now() < deadline) usleep(10'000);
    EXPECT_EQ(socketsOf(program.pid()), listening) << "the gate holds the socket of a client that has gone";
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

sockaddr_in siteAddress(const std::string& site) {
    return {AF_INET, htons(std::stoi(site.substr(site.rfind(':') + 1))), {inet_addr("127.0.0.1")}};
}

TEST(StandinProgram, AnswersTheSiteWhileManyRequestsTrickleInAndEndsThoseThatTakeTooLong) {
    const std::string folder = testing::TempDir() + "standin-slow-" + std::to_string(getpid());
    Program program(folder);
    const std::string site = program.firstLine;
    const sockaddr_in address = siteAddress(site);
    // More than a web server would give threads, each waiting for its request to arrive whole.
    std::vector<int> slow(400);
    for (int& link : slow) {
        link = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const std::string start = "GET /mahjong/site/site.mobile.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        send(link, start.data(), start.size(), MSG_NOSIGNAL);
    }
    // A line a second, well within the pause that the server allows between two reads, and never the end.
    std::atomic<bool> trickling = true;
    std::jthread trickle([&] {
        for (int line = 0; trickling; ++line, sleep(1)) {
            const std::string header = "X-Line-" + std::to_string(line) + ": more to come\r\n";
            for (const int link : slow) send(link, header.data(), header.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    });
    const auto endedOrAnswered = [](int link) {
        pollfd ready{link, POLLIN, 0};
        return poll(&ready, 1, 0) == 1;
    };

    // Answered while every slow one still waits: not after some of them were given up to make room.
    EXPECT_TRUE(Json::decode(download(site + "/mahjong/site/site.mobile.json"))["hall"].size() > 0);
    EXPECT_EQ(std::ranges::count_if(slow, endedOrAnswered), 0) << "the slow ones were given up before the answer";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::ranges::all_of(slow, endedOrAnswered) && std::chrono::steady_clock::now() < deadline) usleep(10'000);
    EXPECT_EQ(std::ranges::count_if(slow, endedOrAnswered), slow.size()) << "some still wait for their end";
    char answer[64] = {};
    recv(slow.front(), answer, sizeof answer - 1, 0);
    EXPECT_TRUE(std::string_view(answer).starts_with("HTTP/1.1 408 ")) << answer;

    trickling = false;
    trickle.join();
    for (const int link : slow) close(link);
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

/// A connection to the site that has sent `bytes`; -1 when it cannot connect.
int openSite(const std::string& site, const std::string& bytes, int window = 0) {
    const sockaddr_in address = siteAddress(site);
    const int link = socket(AF_INET, SOCK_STREAM, 0);
    if (window > 0) setsockopt(link, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(link);
        return -1;
    }
    send(link, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    return link;
}

TEST(StandinProgram, ACrowdOfRequestsHeldOpenGivesWayToOneThatArrivesAtOnce) {
    // As many held open as may be on their way, and the one that comes after them.
    constexpr int kHeld = 4096;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    ASSERT_GT(files.rlim_cur, kHeld + 100);
    const std::string folder = testing::TempDir() + "standin-crowd-" + std::to_string(getpid());
    Program program(folder);
    const std::string site = program.firstLine;
    const int listening = socketsOf(program.pid());
    std::vector<int> held(kHeld);
    for (int& link : held) {
        link = openSite(site, "GET /mahjong/site/site.mobile.json HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        ASSERT_GE(link, 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (socketsOf(program.pid()) < listening + kHeld && std::chrono::steady_clock::now() < deadline) usleep(10'000);

    EXPECT_TRUE(Json::decode(download(site + "/mahjong/site/site.mobile.json"))["hall"].size() > 0);
    // The one held the longest made room, and no other.
    char answer[64] = {};
    recv(held.front(), answer, sizeof answer - 1, 0);
    EXPECT_TRUE(std::string_view(answer).starts_with("HTTP/1.1 503 ")) << answer;
    const auto answered = [](int link) {
        pollfd ready{link, POLLIN, 0};
        return poll(&ready, 1, 0) == 1;
    };
    EXPECT_EQ(std::count_if(held.begin() + 1, held.end(), answered), 0);
    for (const int link : held) close(link);
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, ClientsThatReadPacksSlowlyKeepNoOtherRequestWaiting) {
    std::filesystem::path largest;
    for (const auto& entry : std::filesystem::directory_iterator(assetDirectory() + "/packs"))
        if (entry.path().extension() == ".zip" && (largest.empty() || entry.file_size() > file_size(largest)))
            largest = entry.path();
    ASSERT_FALSE(largest.empty());
    const std::size_t size = file_size(largest);
    const std::string folder = testing::TempDir() + "standin-packs-" + std::to_string(getpid());
    Program program(folder);
    const std::string site = program.firstLine;
    // More than all the threads that answer, each asking for the largest pack and reading nothing for now.
    std::vector<int> readers(40);
    const std::string ask =
        "GET /mahjong/download/v1/" + largest.filename().string() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    for (int& link : readers) {
        link = openSite(site, ask, 4096);
        ASSERT_GE(link, 0);
    }

    // Answered while every pack is still being sent: a client that reads slowly was not given up to make room.
    EXPECT_TRUE(Json::decode(download(site + "/mahjong/site/site.mobile.json"))["hall"].size() > 0);
    std::vector<std::size_t> got(readers.size());
    std::vector<bool> ended(readers.size());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::ranges::count(ended, false) > 0 && std::chrono::steady_clock::now() < deadline) {
        std::vector<pollfd> ready;
        for (const int link : readers) ready.push_back({link, POLLIN, 0});
        poll(ready.data(), ready.size(), 1000);
        for (std::size_t index = 0; index < readers.size(); ++index) {
            if (ended[index] || !(ready[index].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char bytes[1 << 16];
            const ssize_t read = recv(readers[index], bytes, sizeof bytes, 0);
            if (read > 0) got[index] += static_cast<std::size_t>(read);
            ended[index] = read <= 0;
        }
    }
    for (std::size_t index = 0; index < readers.size(); ++index) {
        // The body whole, after the answer's head.
        EXPECT_GT(got[index], size) << "reader " << index;
        EXPECT_LT(got[index], size + 512) << "reader " << index;
        close(readers[index]);
    }
    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

/// Sends `start`, then `filler` again and again until `most` bytes are sent, reading meanwhile. Gives the answer's
/// status line, or nothing if the server closed without one.
std::string statusAfterSending(const sockaddr_in& address, const std::string& start, const std::string& filler,
                               std::size_t most) {
    const int link = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    std::string outgoing = start, incoming;
    std::size_t sent = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (incoming.find("\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        if (outgoing.empty() && sent < most) outgoing = filler;
        pollfd ready{link, static_cast<short>(POLLIN | (outgoing.empty() ? 0 : POLLOUT)), 0};
        if (poll(&ready, 1, 1000) <= 0) continue;
        if (ready.revents & POLLIN) {
            char bytes[4096];
            const ssize_t got = recv(link, bytes, sizeof bytes, 0);
            if (got <= 0) break;
            incoming.append(bytes, static_cast<std::size_t>(got));
        } else if (ready.revents & POLLOUT) {
            const ssize_t put = send(link, outgoing.data(), outgoing.size(), MSG_NOSIGNAL);
            if (put <= 0) break;
            outgoing.erase(0, static_cast<std::size_t>(put));
            sent += static_cast<std::size_t>(put);
        }
    }
    close(link);
    return incoming.substr(0, incoming.find("\r\n"));
}

TEST(StandinProgram, RefusesAndLogsARequestWhoseHeadOrBodyWouldCostMoreThanItsBounds) {
    const std::string folder = testing::TempDir() + "standin-bounds-" + std::to_string(getpid());
    Program program(folder);
    const std::string site = program.firstLine;
    const std::string get = "GET /mahjong/site/site.mobile.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    const std::string post = "POST /mahjong/site/site.mobile.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    struct Case {
        std::string start, filler, status, logged;
    };
    const Case cases[] = {
        {"GET /mahjong/site/site.mobile.json?q=", std::string(4096, 'q'), "414", "its request line passed 8 KiB"},
        {get + "X-Long: ", std::string(4096, 'x'), "431", "its header line passed 8 KiB"},
        {get, "X-Wide: " + std::string(4000, 'w') + "\r\n", "431", "its headers passed 64 KiB"},
        {get, "X-Many: more to come\r\n", "431", "it sent more than 100 header lines"},
        {post + "Content-Length: 9437184\r\n\r\n", "", "413", "its body passed 8 MiB"},
        {post + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello", "", "400", "its body's length was unclear"},
        {post + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", "", "411",
         "its body came without a length"},
        {post + "Content-Encoding: gzip\r\nContent-Length: 4\r\n\r\nzzzz", "", "415", "its body was compressed"},
    };
    for (const Case& refused : cases) {
        // Far more than any bound, sent until the answer comes.
        EXPECT_TRUE(statusAfterSending(siteAddress(site), refused.start, refused.filler, 16 << 20)
                        .starts_with("HTTP/1.1 " + refused.status + " "))
            << refused.logged;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const auto allLogged = [&] {
        return std::ranges::all_of(cases, [&](const Case& refused) {
            return program.errors().find(refused.logged + "; answered " + refused.status) != std::string::npos;
        });
    };
    while (!allLogged() && std::chrono::steady_clock::now() < deadline) usleep(10'000);
    EXPECT_TRUE(allLogged()) << program.errors();
    // And those within the bounds are answered as ever.
    EXPECT_EQ(statusAfterSending(siteAddress(site), get + "X-Fair: " + std::string(8000, 'f') + "\r\n\r\n", "", 0),
              "HTTP/1.1 200 OK");
    // Bodies of the largest size, one after another, more in all than the bodies on their way may hold at once: each
    // gives its room back once answered.
    const std::string largest =
        post + "Content-Length: " + std::to_string(8 << 20) + "\r\n\r\n" + std::string(8 << 20, 'b');
    for (int body = 0; body < 6; ++body)
        EXPECT_EQ(statusAfterSending(siteAddress(site), largest, "", 0), "HTTP/1.1 200 OK") << "body " << body;

    EXPECT_EQ(program.stop(), 0);
    std::filesystem::remove_all(folder);
}

TEST(StandinProgram, KeepsTheCrashDumpsThatClientsPostUnderNamesOfItsOwn) {
    const std::string folder = testing::TempDir() + "standin-dumps-" + std::to_string(getpid());
    Program program(folder);
    const std::string url = program.firstLine + "/crash/report3.php";
    // The name that the client gives its file decides nothing.
    EXPECT_EQ(postDump(url, "11", "the first crash", "../../../escaped"), 200);
    EXPECT_EQ(postDump(url, "11", "the second crash", "/tmp/escaped"), 200);
    const struct {
        std::string appId;
        std::string dump;
        long status;
    } refused[]{{"../11", "a crash", 400}, {"", "a crash", 400}, {"11", std::string((4 << 20) + 1, 'x'), 413}};
    for (const auto& post : refused) EXPECT_EQ(postDump(url, post.appId, post.dump, "dump"), post.status);
    EXPECT_EQ(program.stop(), 0);

    std::set<std::pair<std::string, std::string>> kept;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().filename() != "standin.json" &&
            entry.path().filename() != "standin.log")
            kept.emplace(std::filesystem::relative(entry.path(), folder), readFile(entry.path()).value_or(""));
    EXPECT_EQ(kept, (std::set<std::pair<std::string, std::string>>{{"dumps/11-1.dump", "the first crash"},
                                                                   {"dumps/11-2.dump", "the second crash"}}));
    EXPECT_FALSE(std::filesystem::exists(testing::TempDir() + "escaped"));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace mj::standin
