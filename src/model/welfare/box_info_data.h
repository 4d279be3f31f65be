// The treasure boxes, each of which opens when its task is done.
#pragma once

#include "base/enum_from.h"
#include "base/global.h"
#include "model/constants.h"
#include "model/data_list.h"
#include "model/model_rows.h"
#include "protocol/coins.h"

#include <string>

namespace mj {

enum class BoxRight { TaskOpen = 0, CanOpen = 1, Opened = 2 };

constexpr auto enumValues(BoxRight) {
    return enumsFromTo<BoxRight::TaskOpen, BoxRight::Opened>();
}

struct BoxInfo {
    int id = 0;   ///< 1 to 3 also choose the pictures and the name
    int type = 0; ///< 1 copper, 2 silver, 3 gold
    std::string name;
    std::string awardTip;
    std::string desc; ///< the task
    Coins fee = 0;    ///< to open it at once
    Property<int> goal{0};
    /// As the server counts; views show `getNow`.
    Property<int> now{0};
    Property<BoxRight> giftRight{BoxRight::TaskOpen};

    int getNow() const { return std::min(now.get(), goal.get()); }
    /// From 0 to 1; a task without a goal shows no progress.
    double getProgress() const;
    std::string_view getTypeName() const;
};

using BoxPtr = std::shared_ptr<BoxInfo>;

class BoxInfoData : public DataList<BoxPtr>, public Singleton<BoxInfoData> {
public:
    /// The list's time at the server, which a request to open a box sends back.
    Timestamp time = 0;

    BoxPtr getBoxInfoById(int id) const { return findBy(&BoxInfo::id, id); }
    BoxPtr getBoxInfoByType(int type) const { return findBy(&BoxInfo::type, type); }
    void removeBoxInfoById(int id) { removeBy(&BoxInfo::id, id); }
    void replaceBoxInfo(const BoxInfo& preInfo, BoxPtr newInfo);
    /// Sets the lobby's badge by whether a box can be opened.
    void checkBoxAward() const;
};
inline const bool kBoxInfoDataModel = modelRow<BoxInfoData>();

} // namespace mj
