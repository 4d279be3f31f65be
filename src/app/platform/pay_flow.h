// The unified payment that the editions hand purchases to. It registers itself with the platform manager.
#pragma once

#include "base/json.h"

namespace mj {

class PayFlow {
public:
    virtual ~PayFlow() = default;

    /// The pay configuration, then the goods list.
    virtual void requestChargeList(bool force) = 0;
    /// Chooses a pay method for the goods, starting with the one that delivered last.
    virtual void autoSelectPay(const Json& goodsInfo, const Json& sceneChargeData, bool isLuoMaFirst) = 0;
};

} // namespace mj
