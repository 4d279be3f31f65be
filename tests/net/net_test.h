// The connection on a fake machine, with the models and overlays it uses, and a server end that the test drives.
#pragma once

#include "base/log.h"
#include "engine/game_random.h"
#include "engine/pictures.h"
#include "model/model_host.h"
#include "model/models.h"
#include "model/settings/deployment.h"
#include "model/settings/hall_config.h"
#include "net/http_module.h"
#include "net/php_manager.h"
#include "net/socket_mgr.h"
#include "protocol/codec.h"
#include "support/scene_test.h"
#include "ui/overlays/game_loading.h"
#include "ui/ui_services.h"
#include "ui/widgets/text.h"

#include <gtest/gtest.h>

namespace mj {

struct TestModelHost final : ModelHost {
    // Fixed, so the models see the same second however far a test advances the machine's clock.
    Timestamp now() const override { return 1'700'000'000; }
    bool isTestBuild() const override { return true; }
    bool hasVoicePack(SoundType) const override { return false; }
    bool isFileExist(const std::string&, const std::string&) const override { return false; }
    // Here and in readUrl the callback is dropped uncalled: a model that asks gets no reply at
    // all, not even a failure.
    void downloadImage(const Owner&, const std::string&, const std::string&, const std::string&,
                       std::function<void(bool)>) override {}
    void readUrl(const Owner&, const std::string&, Millis, std::function<void(std::optional<std::string>)>) override {}
};

/// Writes down what the manager asks of the application.
struct RecordingHost final : ConnectionHost {
    // This and inRoom are inputs that a test sets; the fields after them are filled by the
    // manager's calls. Assigning {} resets both kinds at once.
    bool network = true;
    bool inRoom = false;
    int connects = 0;
    int logOuts = 0;
    int backToLobby = 0;
    std::vector<NetErrorState> reports;

    bool isNetworkAvailable() const override { return network; }
    bool isInRoom() const override { return inRoom; }
    void onSocketConnected() override { ++connects; }
    void logOut() override { ++logOuts; }
    void onNetErrorBackToLobby() override { ++backToLobby; }
    void reportNetError(NetErrorState state) override { reports.push_back(state); }
};

class NetTest : public SceneTest {
protected:
    static constexpr int kPort = 9100;

    explicit NetTest(const Json& startRecord = Json::object({{"isTest", 1}, {"device_id", "dev-1"}})) {
        // Capture starts before the services are made, so log also holds what they write while
        // starting. A test interested in a later start clears it first.
        listenToLog(scope, [this](std::string_view line) { log += std::string(line) + "\n"; });
        globals.create<Pictures>(assetDirectory());
        globals.create<TextDefaults>();
        createUiServices(globals);
        globals.create(GameRandom, 1);
        m_models.emplace(Deployment(), modelHost).loadSettings();
        // Must be set before a test opens the connection, which goes to this host and port.
        HallConfig::getInstance().gate = {"127.0.0.1", kPort};
        services.create<PhpManager>(startRecord, kPlatformAndroid);
        // The manager goes on using this very object, so a test may change network or inRoom later
        // and the manager sees it. The object must therefore outlive the services.
        services.create(GameSocketMgr).setHost(host);
        services.create<HttpModule>();
    }

    ~NetTest() override {
        // The services end first, while the models that they use still stand; only then do the
        // models go.
        services.clear();
        m_models.reset();
    }

    static SocketMgr& socket() { return *GameSocketMgr; }
    MemoryLink& link() { return machine.network.link(); }
    std::size_t links() const { return machine.network.links().size(); }

    /// Opens the connection and lets the server take it.
    void connect() {
        socket().openSocket();
        advance(50ms);
        // A failed ASSERT leaves only this function, so the calling test goes on with its next
        // line.
        ASSERT_TRUE(socket().isSocketOpen());
    }

    template <class P>
    void serverSends(P packet, GameType rules = GameType::GBMJ) {
        // Encoding depends on the table rules for packets of a game. The 50 ms let the client read
        // the packet before this returns.
        link().send(encode(std::move(packet), rules));
        advance(50ms);
    }

    /// The client's frames since the last call, without heartbeats.
    std::vector<Frame> sent() {
        // Gives packets on their way time to arrive. Taking the frames empties the link, so the
        // heartbeats skipped below are gone too; a test that counts beats calls takeFrames itself.
        advance(50ms);
        std::vector<Frame> frames;
        for (Frame& frame : link().takeFrames())
            if (frame.command != Command::HeatBeatReq) frames.push_back(std::move(frame));
        return frames;
    }

    static std::string toast() {
        // An empty string stands for no alarm on show, so the text is looked up only when it is
        // there.
        return isShown("alarmTip/text") ? find<Text>("alarmTip/text").getText() : std::string();
    }

    TestModelHost modelHost;
    RecordingHost host;
    std::string log;

private:
    // Optional, so that the destructor can end the models at a chosen moment, after the services.
    std::optional<Models> m_models;

protected:
    /// The network's own, which end before the models.
    Globals services;
};

} // namespace mj
