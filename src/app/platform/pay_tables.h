// The pay methods that the shop may show, and those that the server's pay configuration supports.
#pragma once

#include <string>
#include <vector>

namespace mj {

/// A pay method with its picture in the pay chooser.
struct PayPicture {
    int payId = 0;
    std::string icon;
    std::string label;

    bool operator==(const PayPicture&) const = default;
};

/// A pay method that the server's configuration allows.
struct PaySupport {
    int id = 0;
    /// The highest price it takes; -1 for none.
    int limit = -1;
    /// 1 asks the player to confirm first.
    int tips = 0;

    bool operator==(const PaySupport&) const = default;
};

/// Pay ids, numbered as the order requests carry them.
namespace pay {
inline constexpr int UNION_PAY = 6;
inline constexpr int ALI_PAY = 24;
inline constexpr int WECHAT_APPLE_PAY = 101;
inline constexpr int APPLE_PAY = 102;
} // namespace pay

/// The methods that the pay chooser shows; an edition may replace them whole.
struct UnitePayTables {
    std::vector<PayPicture> UnitePayConfigMap;
    /// Rebuilt from each pay configuration of the server.
    std::vector<PaySupport> UnitePaySupportConfigMap;
};

/// The one set of tables, for the run.
UnitePayTables& unitePayTables();

} // namespace mj
