// The life of every model, setting and sound player: all are created with this object, and end with it in reverse.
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
    void createLobbyModels();
    void createSocialModels();
    void createRewardModels();

    Globals m_globals;
};

} // namespace mj
