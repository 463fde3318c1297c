/*
 * Turns text into length-prefixed frames and cuts a byte stream back into them, holding both
 * directions to the same size limit and UTF-8 check. Feed keeps unfinished bytes in mBuffer
 * between calls, so one decoder serves one stream and needs Reset before the next.
 */
#include "platform/net/FrameCodec.h"

#include <cstdint>

namespace hv {
namespace {

std::string TooBig(size_t size) {
    return "frame of " + std::to_string(size) + " bytes is over the limit of " +
           std::to_string(ISocket::kMaxFrameBytes);
}

// The caller must supply at least four bytes. Header 00 00 01 02 gives 1 * 256 + 2 = 258; the cast
// keeps a byte such as 0x80 from sign-extending over the higher bits.
size_t ReadLength(std::string_view header) {
    size_t length = 0;
    for (size_t i = 0; i < FrameCodec::kHeaderBytes; ++i)
        length = length << 8 | static_cast<uint8_t>(header[i]);
    return length;
}

/// Length of the UTF-8 sequence that starts with `lead`, and the least code point it may carry; 0 if no lead byte.
int SequenceLength(uint8_t lead, uint32_t& least) {
    if (lead < 0x80) return least = 0, 1;
    if ((lead & 0xE0) == 0xC0) return least = 0x80, 2;
    if ((lead & 0xF0) == 0xE0) return least = 0x800, 3;
    if ((lead & 0xF8) == 0xF0) return least = 0x10000, 4;
    return 0;
}

} // namespace

bool FrameCodec::IsUtf8(std::string_view text) {
    constexpr uint32_t kMaxCodePoint = 0x10FFFF, kSurrogateFirst = 0xD800, kSurrogateLast = 0xDFFF;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<uint8_t>(text[i]);
        uint32_t least = 0;
        int length = SequenceLength(lead, least);
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) return false;
        // The mask keeps the payload bits of the lead: for E2 82 AC, 0x7F >> 3 is 0x0F, so E2
        // gives 2; the next two bytes make it 0x82, then 0x20AC.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        // Overlong forms fail here: C0 80 decodes to 0, below the least value of 0x80 for two
        // bytes.
        if (code < least || code > kMaxCodePoint || (code >= kSurrogateFirst && code <= kSurrogateLast)) return false;
        i += static_cast<size_t>(length);
    }
    return true;
}

std::optional<std::string> FrameCodec::Encode(std::string_view text, std::string& error) {
    if (text.size() > ISocket::kMaxFrameBytes) {
        error = TooBig(text.size());
        return std::nullopt;
    }
    if (!IsUtf8(text)) {
        error = "frame is not UTF-8";
        return std::nullopt;
    }
    std::string out(kHeaderBytes, '\0');
    for (size_t i = 0; i < kHeaderBytes; ++i)
        out[i] = static_cast<char>((text.size() >> (8 * (kHeaderBytes - 1 - i))) & 0xFF);
    out += text;
    return out;
}

bool FrameCodec::Feed(std::string_view bytes, std::vector<std::string>& frames, std::string& error) {
    mBuffer += bytes;
    size_t used = 0;
    while (mBuffer.size() - used >= kHeaderBytes) {
        size_t length = ReadLength(std::string_view(mBuffer).substr(used));
        if (length > ISocket::kMaxFrameBytes) {
            error = TooBig(length);
            return false;
        }
        // The frame is incomplete: its header stays in the buffer and is read again on the next
        // call.
        if (mBuffer.size() - used - kHeaderBytes < length) break;
        std::string frame = mBuffer.substr(used + kHeaderBytes, length);
        if (!IsUtf8(frame)) {
            error = "frame is not UTF-8";
            return false;
        }
        frames.push_back(std::move(frame));
        used += kHeaderBytes + length;
    }
    // What remains is at most one unfinished frame, which is what HasPartial reports.
    mBuffer.erase(0, used);
    return true;
}

} // namespace hv
