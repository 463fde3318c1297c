#pragma once
// Frames of the real-time connection: a 4-byte big-endian length, then that many bytes of UTF-8.
// The decoder takes bytes in any pieces and gives whole frames; a length beyond the limit is refused as soon as its
// four bytes are in, before any of the frame is buffered.
#include "engine/platform/Socket.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class FrameCodec {
public:
    static constexpr size_t kHeaderBytes = 4;

    /// The frame's bytes, or nothing when the text is too big or not UTF-8.
    static std::optional<std::string> Encode(std::string_view text, std::string& error);
    static bool IsUtf8(std::string_view text);

    /// Appends the frames that `bytes` completes. False with a reason on a frame that is too big or not UTF-8;
    /// the decoder is then spent.
    bool Feed(std::string_view bytes, std::vector<std::string>& frames, std::string& error);
    /// Part of a frame is waiting for more bytes.
    bool HasPartial() const { return !mBuffer.empty(); }
    void Reset() { mBuffer.clear(); }

private:
    std::string mBuffer;
};

} // namespace hv
