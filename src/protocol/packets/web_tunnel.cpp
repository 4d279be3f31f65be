/*
 * Sends each web call or reply as a command number and compressed JSON text, which is empty when
 * there is no value.
 */
#include "protocol/packets/web_tunnel.h"

namespace mj {
namespace {

void wireCompressedJson(Wire& io, Json& value) {
    std::string text = value.exists() ? value.encode() : "";
    io.compressed(text);
    if (io.reading()) value = Json::decode(text);
}

} // namespace

void PhpRequest::wire(Wire& io) {
    wireCompressedJson(io.int32(cmd, 0), envelope);
}

void PhpResponse::wire(Wire& io) {
    wireCompressedJson(io.int32(cmd, 0), data);
}

} // namespace mj
