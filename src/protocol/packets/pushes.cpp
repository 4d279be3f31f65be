#include "protocol/packets/pushes.h"

namespace mj {
namespace {

void wireInfo(Wire& io, Json& info) {
    std::string text = info.exists() ? info.encode() : "";
    io.string(text);
    if (!io.reading()) return;
    info = Json::decode(text);
    if (info.isNull()) info = Json::object();
}

} // namespace

void FreshMoneyBd::wire(Wire& io) {
    wireInfo(io.int32(iUserId, 0), iInfoTb);
}

void TramissionBd::wire(Wire& io) {
    wireInfo(io.int32(type), iInfoTb);
}

} // namespace mj
