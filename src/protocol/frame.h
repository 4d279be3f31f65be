// Cuts the byte stream of a game connection into frames, and joins frames into one.
//
//     u32 body length | u16 command | u8 version | u8 sub-version | u8 device type | body
#pragma once

#include "protocol/command.h"
#include "protocol/protocol_error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

inline constexpr std::uint8_t kProtocalVersion = 1;
inline constexpr std::uint8_t kProtocalSubversion = 0;

inline constexpr std::uint8_t kDeviceTypeIOS = 1;
inline constexpr std::uint8_t kDeviceTypeIPHONE = 1;
inline constexpr std::uint8_t kDeviceTypeIPAD = 2;
inline constexpr std::uint8_t kDeviceTypePC = 3;
inline constexpr std::uint8_t kDeviceTypeANDROID = 4;
inline constexpr std::uint8_t kDeviceTypeWIN7 = 5;

inline constexpr std::size_t kFrameHeaderSize = 9;
inline constexpr std::size_t kMaxBodySize = std::size_t{1} << 20;

struct Frame {
    Command command{};
    std::string body{};
    std::uint8_t version = kProtocalVersion;
    std::uint8_t subVersion = kProtocalSubversion;
    /// Servers expect this value from every platform.
    std::uint8_t deviceType = kDeviceTypeANDROID;

    bool operator==(const Frame&) const = default;
};

/// The bytes to send. Throws ProtocolError for a body over the limit.
std::string encodeFrame(const Frame& frame);

/// Takes the received bytes in pieces of any size and gives whole frames. Use a new one for each connection.
class FrameDecoder {
public:
    /// `mostBody` may be lower than the protocol's limit, never higher.
    FrameDecoder() = default;
    explicit FrameDecoder(std::size_t mostBody) : m_mostBody(std::min(mostBody, kMaxBodySize)) {}

    void feed(std::string_view bytes);

    /// The next frame, or nothing until more bytes arrive. Throws ProtocolError at a header that announces a body over
    /// the limit, after the good frames before it and without waiting for that body.
    std::optional<Frame> next();

    /// Bodies from now on may be this long, at most the protocol's limit.
    void limitBodies(std::size_t mostBody) { m_mostBody = std::min(mostBody, kMaxBodySize); }

    /// The memory that the bytes of a frame not yet whole hold: what a peer that never ends its frame costs. Its room
    /// grows no further than the frame that it holds needs, and once `next` has given every whole frame, the room
    /// left is at most twice what is left, and nothing when nothing is.
    std::size_t held() const { return m_buffer.empty() ? 0 : m_buffer.capacity(); }

private:
    /// Drops the frames taken, and the room that the rest does not need.
    void settle();

    std::string m_buffer;
    std::size_t m_consumed = 0;
    std::size_t m_mostBody = kMaxBodySize;
};

} // namespace mj
