// The title bar over a terms page, which the device shows beneath it. It waits under the loading shade until the
// device says that the page has loaded.
#pragma once

#include "ui/windows/popup.h"

#include <string>

namespace mj {

struct UserRuleData {
    std::string title;
    std::string url;
};

class UserRulePopu : public Popup<UserRulePopu, UserRuleData> {
public:
    static constexpr WindowTag kTag = WindowTag::UserRulePopu;
    using Popup::Popup;

    /// Asks the device to close the page; on Android the popup then waits for the device's word.
    void close(bool directFlag);

protected:
    void fill(const UserRuleData& data) override;
    void teardown() override;
};

} // namespace mj
