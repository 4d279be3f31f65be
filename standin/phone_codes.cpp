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

std::string PhoneCodes::issue(const std::string& phone, CodeUse use, std::int64_t now) {
    std::string code = fmt::format("{:06}", m_random.next() % 1'000'000);
    m_issued[{phone, use}] = {.code = code, .expires = now + kLifetime};
    return code;
}

CodeCheck PhoneCodes::check(const std::string& phone, CodeUse use, const std::string& code, std::int64_t now) {
    const auto found = m_issued.find({phone, use});
    if (found == m_issued.end()) return CodeCheck::Wrong;
    if (now > found->second.expires) {
        m_issued.erase(found);
        return CodeCheck::Expired;
    }
    if (found->second.code != code) {
        if (++found->second.wrongTries >= kMostTries) m_issued.erase(found);
        return CodeCheck::Wrong;
    }
    m_issued.erase(found);
    return CodeCheck::Right;
}

} // namespace mj::standin
