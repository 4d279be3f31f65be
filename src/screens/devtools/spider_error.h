// The texts of the account service's bare result codes (sign-in, registration, binding an e-mail, a phone or an
// account number, verification codes), for a client that is handed a code without a message. The phone forms show
// the message that each web reply brings instead.
#pragma once

#include <optional>
#include <string_view>

namespace mj::SpiderError {

/// Code 200 is the one success.
inline constexpr int kSuccess = 200;

/// The text of `code`, or nothing for a code that the service does not give.
std::optional<std::string_view> textOf(int code);

} // namespace mj::SpiderError
