/*
 * Deflates a text into zlib data in one call, and inflates such data piece by piece, so that a
 * small input cannot swell past the caller's limit in memory.
 */
#include "protocol/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace mj {

std::string deflateText(std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string data(size, '\0');
    // With room for the worst case, only a lack of memory can make this fail.
    if (compress(reinterpret_cast<Bytef*>(data.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                 text.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    // `compress` has replaced the worst-case size with the length it wrote, so this cuts off the
    // unused tail.
    data.resize(size);
    return data;
}

std::optional<std::string> inflateText(std::string_view data, std::size_t limit) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, &inflateEnd);

    std::string text;
    std::array<char, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early leaves `inflate` unable to progress, which returns Z_BUF_ERROR and
        // ends the loop here. The limit is tested before the append, so `text` never exceeds it;
        // exactly `limit` bytes still pass.
        if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > limit) return std::nullopt;
        text.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    return text;
}

} // namespace mj
