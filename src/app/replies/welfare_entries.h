// The entries of the welfare centre, made by the first reply about their reward and updated by the later ones.
#pragma once

#include "model/welfare/welfare_info_data.h"

#include <functional>
#include <memory>

namespace mj {

using WelfareFill = std::function<void(WelfareInfo& entry)>;

/// Runs `fill` on the entry of `type`. When the centre has none yet, a new entry is filled, then given `onCreate`, and
/// only then joins the centre, so that it reports complete.
std::shared_ptr<WelfareInfo> updateWelfareEntry(WelfareType type, const WelfareFill& fill,
                                                const WelfareFill& onCreate = {});

/// The entry of `type`, or null; an entry is reported only once every kind has come in.
std::shared_ptr<WelfareInfo> existingWelfareEntry(WelfareType type);

} // namespace mj
