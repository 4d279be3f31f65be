// Every model that the program links, made through `Models` as the game makes them, over the built-in deployment:
// for the gallery's pages and the tests that show screens without a game. Nothing is signed in or loaded.
#pragma once

#include "model/models.h"
#include "model/settings/deployment.h"
#include "tools/props/quiet_model_host.h"

namespace mj {

inline Global<Models> SampleModels;

/// `host` must outlive `services`.
inline Models& createSampleModels(Globals& services, ModelHost& host) {
    return services.create(SampleModels, Deployment(), host);
}

/// Over a host on a still clock that has nothing stored.
inline Models& createSampleModels(Globals& services) {
    static QuietModelHost host;
    return createSampleModels(services, host);
}

} // namespace mj
