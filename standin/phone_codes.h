// The verification codes that the stand-in would text to a phone. It sends no messages: each code goes to its log.
#pragma once

#include "base/random.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace mj::standin {

/// What a code is asked for.
enum class CodeUse { Register, ResetPassword };

enum class CodeCheck { Right, Wrong, Expired };

/// What became of a request for a code.
enum class CodeIssue { Given, TooSoon, TooMany };

/// Eleven decimal digits.
bool isPhoneNumber(std::string_view text);
/// From 6 to 16 bytes.
bool isGoodPassword(std::string_view text);

/// The wrong passwords of a phone number, or of a connection. A few are free; from then on each try waits, twice as
/// long after each further wrong one. Tries that are still being checked count as wrong until they are known.
class PasswordTries {
public:
    static constexpr int kFreeTries = 5;
    /// In seconds.
    static constexpr std::int64_t kFirstWait = 30;
    static constexpr std::int64_t kLongestWait = 3600;
    /// A count whose last wrong try is this old is forgotten.
    static constexpr std::int64_t kForgottenAfter = 24 * 3600;

    /// Whether a try may be checked at `now`.
    bool mayTry(std::int64_t now) const;
    /// Counts a try as under way until its `end`.
    void begin() { ++m_underWay; }
    void end(bool right, std::int64_t now);
    /// The seconds to wait before the next try is let through. Tries under way count as wrong: a try that they hold
    /// back is told the wait that they set if they are, since in a burst they are not known yet.
    std::int64_t waitAt(std::int64_t now) const;

private:
    /// What `wrong` wrong tries in a row make the next one wait.
    static std::int64_t waitAfter(int wrong);
    int wrongAt(std::int64_t now) const { return now - m_lastWrong > kForgottenAfter ? 0 : m_wrong; }

    int m_wrong = 0;
    int m_underWay = 0;
    std::int64_t m_lastWrong = 0;
    std::int64_t m_waitUntil = 0;
};

/// The refusal of a try that `PasswordTries` holds back for `wait` seconds, which it names.
std::string tooManyWrongPasswords(std::int64_t wait);

class PhoneCodes {
public:
    /// How long a code may be used, in seconds.
    static constexpr std::int64_t kLifetime = 10 * 60;
    /// Wrong tries after which a code is given up.
    static constexpr int kMostTries = 5;
    /// The seconds before a number may have another code for the same use, as the client's button counts them.
    static constexpr std::int64_t kAskAgainAfter = 60;
    /// Codes given within one lifetime, and so lines that the log keeps for them. Anyone may ask for a code for a
    /// number that no one has, so without a bound the codes would fill memory and the log. Ten thousand in ten
    /// minutes is far beyond the players of one stand-in, yet holds about two megabytes at most and adds at most
    /// about a megabyte of log each ten minutes.
    static constexpr std::size_t kMostCodes = 10'000;

    explicit PhoneCodes(std::uint64_t seed) : m_random(seed) {}

    struct Issue {
        CodeIssue outcome = CodeIssue::Given;
        /// A fresh six-digit code, in the place of one asked for before, when given.
        std::string code;
    };
    Issue issue(const std::string& phone, CodeUse use, std::int64_t now);
    /// A right code is used up by its check.
    CodeCheck check(const std::string& phone, CodeUse use, const std::string& code, std::int64_t now);

private:
    using Key = std::pair<std::string, CodeUse>;
    struct Issued {
        /// Empty once used up or given up; the number still waits out `kAskAgainAfter`.
        std::string code;
        std::int64_t given = 0;
        int wrongTries = 0;
    };

    /// Drops what was given more than a lifetime ago, oldest first.
    void sweep(std::int64_t now);

    Random m_random;
    std::map<Key, Issued> m_issued;
    /// Every code given within the last lifetime, by when, including those that another has since taken the place of.
    std::set<std::pair<std::int64_t, Key>> m_given;
};

} // namespace mj::standin
