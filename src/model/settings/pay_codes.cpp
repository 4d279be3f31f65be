/*
 * Builds one row for each price with a code for each service that takes it, reads a row's price
 * back as Fen, and handles the secret inside a JIDICODE text. In `samplePayCodes` the list of
 * prices fixes the rows and their order, and the spans decide which columns a row fills. A column
 * left out stays absent, which `PayCodeRow::has` tells apart from an empty code. The code's layout
 * there and the two field constants used by `withJidiSecret` must agree.
 */
#include "model/settings/pay_codes.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <ranges>

namespace mj {
namespace {

// Indexed by the enum's value, so the order must follow `PayCode` exactly; a swapped pair would
// give a column the other's name.
constexpr std::array<std::string_view, kPayCodeColumns> kNames{
    "YDMM",   "YDMMIAP", "UNICOM",  "UNICOMOTHER", "CONSUMECODE", "goodId", "sendAdress", "JIDICODE",
    "SFCODE", "SFCODE2", "SFCODE3", "TIANYI",      "AYX",         "LENOVO", "YDJD"};

// Counted from zero: the seventh of the ten fields.
constexpr std::size_t kJidiSecretField = 6;
constexpr std::size_t kJidiFields = 10;

/// `length` digits that end in the row's number, so that each row's code differs.
std::string digits(std::size_t length, std::size_t row) {
    // `length` must be at least the number's own length, or the unsigned subtraction wraps around
    // and the string cannot be built. Row 12 with length 3 gives "013".
    const std::string number = std::to_string(row + 1);
    return std::string(length - number.size(), '0') + number;
}

} // namespace

std::string_view payCodeName(PayCode column) {
    return kNames[static_cast<std::size_t>(column)];
}

std::optional<Fen> PayCodeRow::price() const {
    double yuan = 0;
    const auto [end, error] = std::from_chars(pamount.data(), pamount.data() + pamount.size(), yuan);
    // The whole text must be a number: "6x" parses as 6 but stops before the end, so it gives
    // none, as does the empty text.
    if (error != std::errc() || end != pamount.data() + pamount.size()) return std::nullopt;
    return Fen::fromYuan(yuan);
}

std::vector<PayCodeRow> samplePayCodes() {
    using enum PayCode;
    struct Span {
        PayCode column;
        std::vector<std::string_view> prices;
    };
    // A price's position here goes into its codes: "2" is at index 4, so its three-digit code is
    // "005". Inserting a price shifts the codes of those after it.
    const std::vector<std::string_view> prices{"0.01", "0.1", "0.5", "1",  "2",   "6",  "10",
                                               "15",   "20",  "30",  "50", "100", "200"};
    const std::vector<std::string_view> fiveMain{"2", "6", "10", "20", "30"};
    const std::vector<std::string_view> bareUnicom{"1", "2", "6", "10", "15", "20", "30"};
    const std::vector<std::string_view> bareMobile{"1", "2", "6", "30"};
    const std::vector<Span> spans{
        {YDMM, {"0.01", "0.1", "0.5", "1", "2", "6", "10", "15", "20", "30"}},
        {YDMMIAP, fiveMain},
        {UNICOM, fiveMain},
        {UNICOMOTHER, fiveMain},
        {CONSUMECODE, bareMobile},
        {goodId, fiveMain},
        {sendAdress, fiveMain},
        {JIDICODE, bareMobile},
        {SFCODE, bareUnicom},
        {SFCODE2, bareUnicom},
        {SFCODE3, bareUnicom},
        {TIANYI, {"2", "6", "10", "20"}},
        {AYX, fiveMain},
        {LENOVO, {"2", "6", "10", "20", "30", "50", "100", "200"}},
        {YDJD, {"2", "6", "10", "20", "30", "50", "100"}},
    };
    const std::string secret(40, '0');
    std::vector<PayCodeRow> rows;
    for (std::size_t index = 0; index < prices.size(); ++index) {
        PayCodeRow& row = rows.emplace_back();
        row.pamount = prices[index];
        for (const Span& span : spans) {
            // Prices are compared as texts, so the spans must spell them as the list above does:
            // "1.0" would not match "1".
            if (std::ranges::find(span.prices, prices[index]) == span.prices.end()) continue;
            std::string code;
            switch (span.column) {
            case YDMM:
            case YDMMIAP: code = digits(14, index); break;
            case UNICOM:
            case SFCODE2:
            case SFCODE3: code = digits(12, index); break;
            case UNICOMOTHER: code = digits(32, index); break;
            case CONSUMECODE:
            case YDJD: code = digits(3, index); break;
            case goodId: code = "TEST" + digits(5, index); break;
            case sendAdress: code = digits(11, index); break;
            case JIDICODE:
                // Ten fields with single spaces between them, the secret at index 6. Only the last
                // field differs from row to row.
                code = fmt::format("00 000000 {} 20260101000000 00000000 {} {} 0 000000000 {}", digits(12, 0),
                                   digits(12, 0), secret, digits(12, index));
                break;
            // Two letters count the rows in base 26: index 4 gives "TEST#*AEA".
            case SFCODE: code = fmt::format("TEST#*{:c}{:c}A", 'A' + index / 26, 'A' + index % 26); break;
            case TIANYI:
            // A flag's code stays empty, yet the assignment below still makes it present.
            case AYX: break;
            case LENOVO: code = digits(4, index); break;
            }
            row[span.column] = std::move(code);
        }
    }
    // The weak-network MM code is registered empty for these prices, which it still takes.
    for (PayCodeRow& row : rows)
        if (row.pamount == "0.01" || row.pamount == "0.1" || row.pamount == "0.5" || row.pamount == "1" ||
            row.pamount == "15")
            row[YDMMIAP] = "";
    return rows;
}

std::string withJidiSecret(std::string_view code, std::string_view secret) {
    std::vector<std::string> fields;
    // Two spaces in a row yield an empty field, which counts towards the ten.
    for (const auto field : std::views::split(code, ' ')) fields.emplace_back(field.begin(), field.end());
    // A code of another form, such as an empty one, comes back unchanged.
    if (fields.size() != kJidiFields) return std::string(code);
    fields[kJidiSecretField] = secret;
    std::string joined;
    for (const std::string& field : fields) joined += (joined.empty() ? "" : " ") + field;
    return joined;
}

bool isJidiSecret(std::string_view secret) {
    // Upper-case letters fail, as does a text of 39 or 41 characters.
    return secret.size() == 40 &&
           std::ranges::all_of(secret, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace mj
