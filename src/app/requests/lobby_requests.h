// The connection's first opening, and the item catalogue and purchases that the shop and the gift codes share.
#pragma once

#include <optional>
#include <string>

namespace mj {

/// Only the first call of the run opens the connection; the connect then signs in. Later connections come from the
/// connection's own retries and from the logins that reopen it.
void globalCheckAutoLogin();

/// Asks for the catalogue unless it is loaded already, or `force` asks anyway.
void globalRequestItemList(bool force = false);

/// What a purchase or an exchange names; a physical prize also names where it goes. What is absent is not sent,
/// except that the count is then 1 and the address the empty text.
struct ItemPurchase {
    int itemId = 0;
    std::optional<int> count;
    /// A gift code, or the empty text that a prize's form sends.
    std::optional<std::string> extra;
    std::optional<std::string> address;
    std::optional<std::string> phone;
    std::optional<std::string> name;
};
void globalRequestBuyItem(const ItemPurchase& purchase);

} // namespace mj
