// The verification codes that the stand-in would text to a phone. It sends no messages: each code goes to its log.
#pragma once

#include "base/random.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace mj::standin {

/// What a code is asked for.
enum class CodeUse { Register, ResetPassword };

enum class CodeCheck { Right, Wrong, Expired };

/// Eleven decimal digits.
bool isPhoneNumber(std::string_view text);
/// From 6 to 16 bytes.
bool isGoodPassword(std::string_view text);

class PhoneCodes {
public:
    /// How long a code may be used, in seconds.
    static constexpr std::int64_t kLifetime = 10 * 60;
    /// Wrong tries after which a code is given up.
    static constexpr int kMostTries = 5;

    explicit PhoneCodes(std::uint64_t seed) : m_random(seed) {}

    /// A fresh six-digit code, in the place of one asked for before.
    std::string issue(const std::string& phone, CodeUse use, std::int64_t now);
    /// A right code is used up by its check.
    CodeCheck check(const std::string& phone, CodeUse use, const std::string& code, std::int64_t now);

private:
    struct Issued {
        std::string code;
        std::int64_t expires = 0;
        int wrongTries = 0;
    };

    Random m_random;
    std::map<std::pair<std::string, CodeUse>, Issued> m_issued;
};

} // namespace mj::standin
