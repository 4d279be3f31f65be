// A top-level state of the application: loading, the lobby or a table.
#pragma once

#include "engine/motion/timer.h"

#include <any>

namespace mj {

class DrawingBase;

enum class States { Load = 1, Lobby, Room };

/// In this order: a state that has got no further than `Loaded` has never run.
enum class StateStatus { Unloaded = 1, Loading, Loaded, Started, Resumed, Paused, Stoped, Droped };

/// What a change of state hands to the new state: a struct that this state declares, or nothing.
using Bundle = std::any;

/// The machine calls the steps and keeps the status, so an override need not call these empty ones.
class State : public TimerOwner {
public:
    StateStatus getCurStatus() const { return alive() ? m_status : StateStatus::Droped; }

    /// Called once a frame until it answers true.
    virtual bool load() { return true; }
    virtual void run() {}
    virtual void resume(const Bundle& /*bundle*/) {}
    virtual void pause() {}
    virtual void stop() {}
    virtual void unload() {}

    /// The bundle of a request for this state while it is the current one.
    virtual void dealBundleData(const Bundle& /*bundle*/) {}
    /// What a sliding change moves, if anything.
    virtual DrawingBase* layoutRoot() { return nullptr; }

private:
    friend class StateMachine;

    StateStatus m_status = StateStatus::Unloaded;
};

} // namespace mj
