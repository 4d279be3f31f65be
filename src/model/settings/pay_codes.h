// The carriers' and channels' billing codes, registered once for each price: one row a price, one column a billing
// service. The codes are the deployment's; the build carries stand-ins of the same forms.
#pragma once

#include "model/economy/fen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

/// The columns, under the names that a configuration gives them.
enum class PayCode {
    YDMM,        ///< China Mobile MM, strong network
    YDMMIAP,     ///< China Mobile MM, weak network; an empty code still takes the price
    UNICOM,      ///< China Unicom Wo
    UNICOMOTHER, ///< China Unicom's partner service
    CONSUMECODE, ///< China Mobile bare code
    goodId,      ///< China Telecom bare code: the goods
    sendAdress,  ///< China Telecom bare code: the number the message goes to
    JIDICODE,    ///< China Mobile game base bare code, ten fields of which the seventh is the deployment's secret
    SFCODE,      ///< China Unicom bare code, sets one to three
    SFCODE2,
    SFCODE3,
    TIANYI, ///< flags: China Telecom's Tianyi and 爱游戏 take the price
    AYX,
    LENOVO,
    YDJD, ///< China Mobile game base
};
inline constexpr std::size_t kPayCodeColumns = 15;

/// The column's name, as above.
std::string_view payCodeName(PayCode column);

struct PayCodeRow {
    /// The price in yuan as a decimal text, by which the row is found.
    std::string pamount;
    /// Absent: the service has no code for the price. A flag is present as an empty text.
    std::array<std::optional<std::string>, kPayCodeColumns> codes;

    const std::optional<std::string>& operator[](PayCode column) const {
        return codes[static_cast<std::size_t>(column)];
    }
    std::optional<std::string>& operator[](PayCode column) { return codes[static_cast<std::size_t>(column)]; }
    /// Only absence fails: an empty code is present.
    bool has(PayCode column) const { return (*this)[column].has_value(); }
    /// None when `pamount` is no number.
    std::optional<Fen> price() const;
};

/// The thirteen prices with codes of each column's form and length in place of the registered ones.
std::vector<PayCodeRow> samplePayCodes();

/// `code` with its seventh field, the game base's secret, replaced.
std::string withJidiSecret(std::string_view code, std::string_view secret);
/// 40 lower-case hexadecimal digits.
bool isJidiSecret(std::string_view secret);

} // namespace mj
