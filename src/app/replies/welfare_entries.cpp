#include "app/replies/welfare_entries.h"

namespace mj {

std::shared_ptr<WelfareInfo> existingWelfareEntry(WelfareType type) {
    return WelfareInfoData::getInstance().getWelfareData(type);
}

std::shared_ptr<WelfareInfo> updateWelfareEntry(WelfareType type, const WelfareFill& fill,
                                                const WelfareFill& onCreate) {
    if (auto entry = existingWelfareEntry(type)) {
        fill(*entry);
        return entry;
    }
    // Until every kind has reported, a reply makes a new entry in the place of the earlier one.
    auto created = std::make_shared<WelfareInfo>(type);
    fill(*created);
    if (onCreate) onCreate(*created);
    // Joining marks the kind as reported, and makes every later change of its status count the reminders again.
    WelfareInfoData::getInstance().add(created);
    return created;
}

} // namespace mj
