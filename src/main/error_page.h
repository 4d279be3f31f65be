// The page that a failure of the game leads to: a friendly word, the error itself in a test build, and a button
// that starts the game afresh.
#pragma once

#include "main/launch.h"

namespace mj {

class DrawingBase;

/// Builds the page on the stage of a fresh engine, and calls `restart` when its button is pressed. The page is gone
/// by then.
DrawingBase& buildErrorPage(const std::string& error, bool showError, std::function<void()> restart);

/// Logs the error as the last words of a run.
void logFailure(const std::string& error);

} // namespace mj
