/*
 * Converts bytes to Base64 text and back. Encoding packs three bytes at a time into a 24-bit block
 * and reads four six-bit indexes from it; decoding first collects and checks the symbols, then
 * shifts them through a bit buffer, using a lookup table built at compile time.
 */
#include "base/Base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace hv {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotBase64 = -1;

constexpr std::array<int8_t, 256> MakeValues() {
    std::array<int8_t, 256> values{};
    for (auto& v : values)
        v = kNotBase64;
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return values;
}
constexpr auto kValues = MakeValues();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t block = 0;
        for (size_t k = 0; k < 3; ++k)
            block = (block << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A block of n bytes yields n + 1 symbols and the rest is padding: the two bytes "Ma" give
        // "TWE=".
        for (size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string symbols;
    size_t padding = 0;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0 || kValues[static_cast<unsigned char>(c)] == kNotBase64) return std::nullopt;
        symbols += c;
    }
    size_t tail = symbols.size() % 4;
    // One left-over symbol holds six bits, too few for a byte. Padding may be absent, but when
    // present it must fill the last group of four.
    if (tail == 1 || padding > 2 || (padding > 0 && (symbols.size() + padding) % 4 != 0)) return std::nullopt;
    std::string out;
    out.reserve(symbols.size() / 4 * 3 + 2);
    uint32_t bits = 0;
    int count = 0;
    for (char c : symbols) {
        // Old bits may run off the top of the buffer, since fewer than eight are still unread
        // before each step.
        bits = (bits << 6) | static_cast<uint32_t>(kValues[static_cast<unsigned char>(c)]);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return out;
}

} // namespace hv
