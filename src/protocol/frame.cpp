#include "protocol/frame.h"

#include "protocol/wire_reader.h"
#include "protocol/wire_writer.h"

#include <utility>

namespace mj {
namespace {

struct Header {
    std::uint32_t length = 0;
    Frame& frame;

    void wire(Wire& io) {
        io.int32(length).int16(frame.command).byte(frame.version).byte(frame.subVersion).byte(frame.deviceType);
    }
};

void checkBodySize(std::size_t size, std::size_t most = kMaxBodySize) {
    if (size > most) throw ProtocolError("a frame's body of " + std::to_string(size) + " bytes is too long");
}

/// Reads the header at the start of `pending` into `frame`, and gives the length of body that it announces; nothing
/// before the header is in.
std::optional<std::size_t> readHeader(std::string_view pending, Frame& frame) {
    if (pending.size() < kFrameHeaderSize) return std::nullopt;
    Header header{0, frame};
    WireReader reader(pending.substr(0, kFrameHeaderSize));
    header.wire(reader);
    return header.length;
}

} // namespace

std::string encodeFrame(const Frame& frame) {
    checkBodySize(frame.body.size());
    Frame fields{frame.command, {}, frame.version, frame.subVersion, frame.deviceType};
    WireWriter writer;
    Header{static_cast<std::uint32_t>(frame.body.size()), fields}.wire(writer);
    return writer.take() + frame.body;
}

void FrameDecoder::feed(std::string_view bytes) {
    if (bytes.empty()) return;
    m_buffer.erase(0, m_consumed);
    m_consumed = 0;
    const std::size_t needed = m_buffer.size() + bytes.size();
    if (needed <= m_buffer.capacity()) {
        m_buffer += bytes;
        return;
    }
    // The room doubles as a frame arrives, but never past the end of the frame that it holds, once its header is in:
    // a body of a mebibyte then takes a mebibyte, not two. A string given more room would round it up to double.
    std::size_t room = std::max(needed, 2 * m_buffer.capacity());
    Frame header;
    if (const auto body = readHeader(m_buffer, header); body && *body <= m_mostBody)
        room = std::max(needed, std::min(room, kFrameHeaderSize + *body));
    std::string grown;
    grown.reserve(room);
    grown.append(m_buffer).append(bytes);
    m_buffer.swap(grown);
}

std::optional<Frame> FrameDecoder::next() {
    const std::string_view pending = std::string_view(m_buffer).substr(m_consumed);
    Frame frame;
    const auto body = readHeader(pending, frame);
    if (body) checkBodySize(*body, m_mostBody);
    if (!body || pending.size() - kFrameHeaderSize < *body) {
        settle();
        return std::nullopt;
    }
    frame.body = pending.substr(kFrameHeaderSize, *body);
    m_consumed += kFrameHeaderSize + *body;
    if (m_consumed == m_buffer.size()) settle();
    return frame;
}

void FrameDecoder::settle() {
    // Once every frame in it is taken, its room goes back, however large the last one was; and the start of a frame
    // that follows a burst of them keeps no more room than its own bytes need.
    m_buffer.erase(0, std::exchange(m_consumed, 0));
    if (m_buffer.empty())
        std::string().swap(m_buffer);
    else if (m_buffer.capacity() > 2 * m_buffer.size())
        m_buffer.shrink_to_fit();
}

} // namespace mj
