/*
 * Slows down password guessing and keeps short-lived codes, on times in seconds that the caller
 * passes in. A try goes through `mayTry`, `begin` and `end`, which sets the wait that follows.
 * `issue` files a code by phone and use, for `check`, and by time, so that `sweep` can drop the
 * old ones.
 */
#include "standin/phone_codes.h"

#include <fmt/format.h>

#include <algorithm>

namespace mj::standin {

bool isPhoneNumber(std::string_view text) {
    return text.size() == 11 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool isGoodPassword(std::string_view text) {
    return text.size() >= 6 && text.size() <= 16;
}

bool PasswordTries::mayTry(std::int64_t now) const {
    // Past the free tries, one at a time.
    return now >= m_waitUntil && (m_underWay == 0 || wrongAt(now) + m_underWay < kFreeTries);
}

void PasswordTries::end(bool right, std::int64_t now) {
    m_underWay = std::max(0, m_underWay - 1);
    if (right) {
        m_wrong = 0;
        m_waitUntil = 0;
        return;
    }
    // Read before `m_lastWrong` moves to `now`, or an old count would never be forgotten.
    m_wrong = wrongAt(now) + 1;
    m_lastWrong = now;
    if (m_wrong < kFreeTries) return;
    m_waitUntil = std::max(m_waitUntil, now + waitAfter(m_wrong));
}

std::int64_t PasswordTries::waitAt(std::int64_t now) const {
    const std::int64_t set = std::max<std::int64_t>(0, m_waitUntil - now);
    return m_underWay == 0 ? set : std::max(set, waitAfter(wrongAt(now) + m_underWay));
}

std::int64_t PasswordTries::waitAfter(int wrong) {
    if (wrong < kFreeTries) return 0;
    // The fifth wrong try sets 30 s, the sixth 60, the twelfth 3840 cut to 3600; the bound on the
    // shift keeps it from overflowing.
    return std::min(kLongestWait, kFirstWait << std::min(wrong - kFreeTries, 16));
}

std::string tooManyWrongPasswords(std::int64_t wait) {
    wait = std::max<std::int64_t>(wait, 1);
    if (wait < 60) return fmt::format("密码错误次数过多，请{}秒后再试", wait);
    // Rounded up: 61 s is told as 2 minutes.
    return fmt::format("密码错误次数过多，请{}分钟后再试", (wait + 59) / 60);
}

PhoneCodes::Issue PhoneCodes::issue(const std::string& phone, CodeUse use, std::int64_t now) {
    sweep(now);
    Key key{phone, use};
    const auto found = m_issued.find(key);
    if (found != m_issued.end() && now - found->second.given < kAskAgainAfter) return {.outcome = CodeIssue::TooSoon};
    // Replaced codes stay in `m_given` and count here until their lifetime ends.
    if (m_given.size() >= kMostCodes) return {.outcome = CodeIssue::TooMany};
    std::string code = fmt::format("{:06}", m_random.next() % 1'000'000);
    m_issued[key] = {.code = code, .given = now};
    m_given.emplace(now, std::move(key));
    return {.code = std::move(code)};
}

void PhoneCodes::sweep(std::int64_t now) {
    while (!m_given.empty() && now - m_given.begin()->first > kLifetime) {
        const auto& [given, key] = *m_given.begin();
        // Unless a later code took its place.
        if (const auto found = m_issued.find(key); found != m_issued.end() && found->second.given == given)
            m_issued.erase(found);
        // Erased last, since `given` and `key` refer into this element.
        m_given.erase(m_given.begin());
    }
}

CodeCheck PhoneCodes::check(const std::string& phone, CodeUse use, const std::string& code, std::int64_t now) {
    const auto found = m_issued.find({phone, use});
    if (found == m_issued.end() || found->second.code.empty()) return CodeCheck::Wrong;
    Issued& issued = found->second;
    if (now - issued.given > kLifetime) return CodeCheck::Expired;
    if (issued.code != code) {
        // The fifth wrong try spends the code, so even the right one fails afterwards.
        if (++issued.wrongTries >= kMostTries) issued.code.clear();
        return CodeCheck::Wrong;
    }
    issued.code.clear();
    return CodeCheck::Right;
}

} // namespace mj::standin
