// The page that a failure of the game leads to: a friendly word, the error itself in a test build, and a button
// that starts the game afresh.
#pragma once

#include "engine/engine.h"
#include "main/launch.h"

namespace mj {

class DrawingBase;

/// Builds the page on the stage of a fresh engine, and calls `restart` when its button is pressed. The page is gone
/// by then.
DrawingBase& buildErrorPage(const std::string& error, bool showError, std::function<void()> restart);

/// Logs the error as the last words of a run.
void logFailure(const std::string& error);

/// What follows a run that failed, on the same display: an engine of its own that shows the page, once the error has
/// been logged and reported to the device with the device's description.
class ErrorScreen {
public:
    ErrorScreen(Display& display, Devices devices, const Launch& launch, const std::string& error);
    ~ErrorScreen();
    ErrorScreen(const ErrorScreen&) = delete;
    ErrorScreen& operator=(const ErrorScreen&) = delete;

    Engine& engine() { return m_engine; }
    /// The player has pressed the button: the game is to start afresh.
    bool restartAsked() const { return m_restart; }

private:
    Engine m_engine;
    Globals m_services;
    bool m_restart = false;
};

} // namespace mj
