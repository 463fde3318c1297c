// Bytes from the real-time socket: cut into pieces at the places the input's first bytes choose, decoded into
// frames, and each frame read as the messages the client understands.
#include "base/Json.h"
#include "fuzz/FuzzSupport.h"
#include "net/rts/LobbyConnectInfo.h"
#include "platform/net/FrameCodec.h"
#include <vector>

HV_FUZZ_WITH_ENGINE

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    if (size < 1) return 0;
    const size_t piece = 1 + data[0] % 64; // how the network happens to split the stream
    std::string_view stream = fuzz::Text(data + 1, size - 1);
    FrameCodec codec;
    std::vector<std::string> frames;
    std::string error;
    while (!stream.empty()) {
        auto chunk = stream.substr(0, piece);
        stream.remove_prefix(chunk.size());
        if (!codec.Feed(chunk, frames, error)) break;
    }
    for (const auto& frame : frames) {
        Json message = Json::Parse(frame);
        LobbyConnectInfo::ToJson(frame);
        std::string again;
        if (auto encoded = FrameCodec::Encode(frame, again)) {
            FrameCodec round;
            std::vector<std::string> back;
            if (!round.Feed(*encoded, back, again) || back.size() != 1 || back[0] != frame) __builtin_trap();
        }
    }
    return 0;
}
