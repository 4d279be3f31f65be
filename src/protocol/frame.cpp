#include "protocol/frame.h"

#include "protocol/wire_reader.h"
#include "protocol/wire_writer.h"

namespace mj {
namespace {

struct Header {
    std::uint32_t length = 0;
    Frame& frame;

    void wire(Wire& io) {
        io.int32(length).int16(frame.command).byte(frame.version).byte(frame.subVersion).byte(frame.deviceType);
    }
};

void checkBodySize(std::size_t size) {
    if (size > kMaxBodySize) throw ProtocolError("a frame's body of " + std::to_string(size) + " bytes is too long");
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
    m_buffer.erase(0, m_consumed);
    m_consumed = 0;
    m_buffer += bytes;
}

std::optional<Frame> FrameDecoder::next() {
    const std::string_view pending = std::string_view(m_buffer).substr(m_consumed);
    if (pending.size() < kFrameHeaderSize) return std::nullopt;

    Frame frame;
    Header header{0, frame};
    WireReader reader(pending);
    header.wire(reader);
    checkBodySize(header.length);
    if (pending.size() - kFrameHeaderSize < header.length) return std::nullopt;

    frame.body = pending.substr(kFrameHeaderSize, header.length);
    m_consumed += kFrameHeaderSize + header.length;
    return frame;
}

} // namespace mj
