// Fresh models on a fake machine, with a host whose answers the test gives by hand.
#pragma once

#include "base/log.h"
#include "engine/game_random.h"
#include "model/model_host.h"
#include "model/models.h"
#include "model/settings/deployment.h"
#include "support/fake_machine.h"

#include <gtest/gtest.h>

#include <set>

namespace mj {

// Requests from the models are queued, not answered: a test lets a download succeed through
// `finishDownload`, and answers a read by calling its entry in `reads` with or without a text.
struct ScriptedModelHost final : ModelHost {
    struct Download {
        std::string file;
        Life owner;
        std::function<void(bool)> done;
    };

    bool testBuild = false;
    std::set<SoundType> voicePacks;
    std::set<std::string> files;
    std::vector<Download> downloads;
    std::vector<std::function<void(std::optional<std::string>)>> reads;

    // Works on a copy, since `done` may ask for another image and so move the entries of
    // `downloads`. The file counts as present even if the owner is gone; only the callback is held
    // back. Entries stay in the list, so positions don't shift.
    void finishDownload(std::size_t position) {
        const Download download = downloads.at(position);
        files.insert(download.file);
        if (download.owner) download.done(true);
    }

    Timestamp now() const override { return 1'700'000'000; }
    bool isTestBuild() const override { return testBuild; }
    bool hasVoicePack(SoundType pack) const override { return voicePacks.contains(pack); }
    bool isFileExist(const std::string& folder, const std::string& name) const override {
        return files.contains(folder + name);
    }
    void downloadImage(const Owner& owner, const std::string&, const std::string& folder, const std::string& name,
                       std::function<void(bool)> done) override {
        downloads.push_back({folder + name, owner.life(), std::move(done)});
    }
    void readUrl(const Owner&, const std::string&, Millis,
                 std::function<void(std::optional<std::string>)> done) override {
        reads.push_back(std::move(done));
    }
};

class ModelTest : public testing::Test {
protected:
    ModelTest() {
        listenToLog(m_listening, [](std::string_view) {});
        listenToErrors(m_listening, [](std::string_view message) { ADD_FAILURE() << message; });
        restart();
    }

    /// Only the files survive it.
    void restart(const Deployment& deployment = Deployment()) {
        // The models go down before the globals, and the random source is made before the new
        // models, because a first start draws its domain from it.
        m_models.reset();
        m_globals.clear();
        host.reads.clear();
        machine.start(m_globals);
        m_globals.create(GameRandom, randomSeed);
        m_models.emplace(deployment, host).loadSettings();
    }

    FakeMachine machine;
    ScriptedModelHost host;
    /// Of the random source that the next `restart` makes.
    int randomSeed = 1;

private:
    // Members are destroyed from the last one up: models, globals, then the log listeners, with
    // the host and the machine outliving them.
    Scope m_listening;
    Globals m_globals;
    std::optional<Models> m_models;
};

} // namespace mj
