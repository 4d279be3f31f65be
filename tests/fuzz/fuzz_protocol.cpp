// Feeds libFuzzer's input to the frame decoder and to every packet's decoder. docs/protocol.md says how to run it.
#include "protocol/packet_set.h"

namespace mj {
namespace {

void exercise(const PacketSet& set, const Frame& frame) {
    if (const auto packet = set.decode(frame)) {
        set.describe(*packet);
        set.encode(*packet);
    }
}

/// The first two bytes choose a set and one of its commands, so that no input is wasted on guessing them.
void fuzzBody(std::string_view input) {
    if (input.size() < 2) return;
    const std::size_t choice = static_cast<unsigned char>(input[0]) % (kGameTypes.size() + 2);
    const PacketSet& set = choice < kGameTypes.size()    ? tablePackets(kGameTypes[choice])
                           : choice == kGameTypes.size() ? commonPackets()
                                                         : clientPackets();
    const auto& entry = set.entries()[static_cast<unsigned char>(input[1]) % set.entries().size()];
    exercise(set, {entry.command, std::string(input.substr(2))});
}

void fuzzStream(std::string_view input) {
    FrameDecoder decoder;
    for (const std::string_view half : {input.substr(0, input.size() / 2), input.substr(input.size() / 2)}) {
        decoder.feed(half);
        while (const auto frame = decoder.next()) exercise(commonPackets(), *frame);
    }
}

} // namespace
} // namespace mj

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    for (auto* fuzz : {mj::fuzzBody, mj::fuzzStream}) {
        try {
            fuzz({data, size});
        } catch (const mj::ProtocolError&) {
            // The one refusal that is allowed: a real connection would close here.
        }
    }
    return 0;
}
