// The machine that a test's game runs on: in-memory devices and a data folder that is deleted afterwards.
//
//     FakeMachine machine; // declared before the globals, which it outlives
//     machine.start(globals);
#pragma once

#include "engine/services.h"
#include "support/memory_network.h"
#include "support/recording_audio.h"
#include "support/scripted_http.h"

namespace mj {

class FakeMachine {
public:
    FakeMachine();
    FakeMachine(const FakeMachine&) = delete;
    FakeMachine& operator=(const FakeMachine&) = delete;
    ~FakeMachine();

    RecordingAudio audio;
    MemoryNetwork network;
    ScriptedHttp http;
    Keyring keyring;
    const std::string dataDirectory;

    Devices devices() { return {audio, network, http, keyring}; }

    /// Creates the `Services`. Doing so again after `globals.clear()` is a restart of the game: the files are kept.
    void start(Globals& globals, Platform platform = kPlatformAndroid);
    /// The services' share of a frame.
    void poll(Millis elapsed = {});
};

} // namespace mj
