// The life of every model, setting and sound player: all are created with this object, and end with it in reverse.
// The settings and players come first and last; in between, every model that declared its row (`model_rows.h`).
#pragma once

#include "base/global.h"

namespace mj {

struct Deployment;
class ModelHost;

/// `System`, the dictionaries, `Sound`, `GameRandom` and the host must outlive it.
class Models {
public:
    /// Of the settings, this loads `GameConfig` only, and asks the host for nothing but the time.
    Models(const Deployment& deployment, ModelHost& host);

    /// Loads `HallConfig` and `GameSetting`, and sets the volumes. It is a step of its own since it depends on the
    /// device's start values, which are applied to `GameConfig` in between.
    void loadSettings();

    /// Empties the models that belong to the signed-in account.
    static void clearForLogout();

private:
    Globals m_globals;
};

} // namespace mj
