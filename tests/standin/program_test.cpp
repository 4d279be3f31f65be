#include "base/files.h"
#include "protocol/packets/play.h"
#include "protocol/packets/room_entry.h"
#include "protocol/packets/stop_round.h"
#include "protocol/packets/web_tunnel.h"
#include "standin/peer.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

namespace mj::standin {
namespace {

/// The real program, for as long as this lives.
class Program {
public:
    explicit Program(const std::string& dataDirectory) {
        const std::string command =
            "echo $$; exec '" MJ_STANDIN_PROGRAM "' --seed 5 --speed 200 --data-dir '" + dataDirectory + "' 2>&1";
        m_output = popen(command.c_str(), "r");
        m_pid = std::stoi(readLine());
        firstLine = readLine();
    }
    ~Program() { stop(); }

    /// Gives the exit code.
    int stop() {
        if (!m_output) return 0;
        kill(m_pid, SIGTERM);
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
    curl_easy_perform(curl.get());
    return body;
}

/// Finds the gate as a client does, and connects to it.
Peer connectTo(const std::string& site) {
    const Json gate = Json::decode(download(site + "/mahjong/site/site.mobile.json?v=1"))["hall"][0];
    const sockaddr_in address{AF_INET, htons(gate["port"].asInt()), {inet_addr(gate["ip"].asString().c_str())}};
    const std::shared_ptr<FILE> link(fdopen(socket(AF_INET, SOCK_STREAM, 0), "r+"), fclose);
    EXPECT_EQ(connect(fileno(link.get()), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    return {[link](const std::string& bytes) { send(fileno(link.get()), bytes.data(), bytes.size(), MSG_NOSIGNAL); },
            [link] {
                std::string bytes(1 << 16, '\0');
                bytes.resize(std::max<ssize_t>(0, recv(fileno(link.get()), bytes.data(), bytes.size(), MSG_DONTWAIT)));
                return bytes;
            }};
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

Json logIn(Peer& peer) {
    peer.request("login", "index", Json::object({{"sitemid", "desk"}}));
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

    Program second(folder);
    Peer again = connectTo(second.firstLine);
    EXPECT_EQ(logIn(again)["money"].asInt64(), coins);
    EXPECT_EQ(second.stop(), 0);

    ASSERT_TRUE(writeFile(folder + "/standin.json", "{half a fi"));
    EXPECT_TRUE(Program(folder).firstLine.ends_with("is damaged; mend or remove it"));
    EXPECT_EQ(readFile(folder + "/standin.json"), "{half a fi");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace mj::standin
