// What the props thrown at other players cost, at each room level.
#pragma once

#include "base/global.h"
#include "model/data_list.h"
#include "model/model_rows.h"
#include "protocol/coins.h"

namespace mj {

struct PropPrice {
    int id = 0;
    Coins money = 0;
};

/// The props of one level.
struct LevelProps {
    int level = 0;
    /// The coins that a player must hold to throw one; out of reach until the server has said.
    Coins limit = 2'100'000'000;
    std::vector<PropPrice> propList;

    std::optional<PropPrice> getPropById(int id) const {
        const auto prop = std::ranges::find(propList, id, &PropPrice::id);
        return prop == propList.end() ? std::nullopt : std::optional(*prop);
    }
};

class PropData : public DataList<LevelProps> {
public:
    std::optional<LevelProps> getConfigByLevel(int level) const { return findBy(&LevelProps::level, level); }
};

inline Global<PropData> MyPropData;
inline const bool kPropDataModel = modelRow(MyPropData);

} // namespace mj
