/*
 * Computes an MD5 digest through OpenSSL and writes it as text.
 */
#include "base/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace mj {

std::string md5(std::string_view bytes) {
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("the system's crypto library offers no MD5");
    std::string text;
    // Two digits per byte, so 10 becomes "0a" and the length stays 32.
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

} // namespace mj
