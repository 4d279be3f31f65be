/*
 * Keeps the time under a user's own dictionary, "TelConfig_7" for user 7; `save` loads that
 * dictionary before it changes the one key.
 */
#include "model/settings/tel_config.h"

#include "engine/dict.h"
#include "model/model_host.h"

namespace mj {
namespace {

Dict loadDict(UserId user) {
    Dict dict("TelConfig_" + std::to_string(user.value));
    dict.load();
    return dict;
}

} // namespace

TelConfig TelConfig::load(UserId user) {
    return {user, loadDict(user).getInt64("time")};
}

void TelConfig::save() const {
    Dict dict = loadDict(id);
    dict.setInt("time", modelHost().now());
    dict.save();
}

} // namespace mj
