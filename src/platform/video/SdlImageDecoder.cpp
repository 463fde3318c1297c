/*
 * Turns encoded picture bytes into tightly packed RGBA rows through SDL_image, and refuses
 * oversized pictures from their header where it can, before any pixels exist. Decode looks for an
 * SVG root element first: a vector picture has its root tag checked for a usable size, a raster
 * one has its PNG or JPEG header read. Both paths end in ToRgba, which takes over the surface and
 * applies the side limit again to what was really decoded. VectorSize reads the same root tag
 * without decoding.
 */
#include "platform/video/SdlImageDecoder.h"
#include "engine/draw/FrameProfile.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace hv {

namespace {
constexpr size_t kSniff = 4096; // a vector picture names its root element within this many bytes

/// The number after `name=` inside the tag, or 0.
double Attribute(std::string_view tag, std::string_view name, size_t skip = 0) {
    // A match inside a longer name does not count: in `stroke-width="2" width="40"` the first
    // `width` follows a hyphen, so the search goes on to the second.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        bool word = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        size_t eq = at + name.size();
        if (!word || eq + 1 >= tag.size() || tag[eq] != '=') continue;
        // The value ends at the same kind of quote that opened it; without a closing one, the rest
        // of the tag is taken. The copy gives strtod the terminator it needs.
        std::string value(tag.substr(eq + 2, tag.find(tag[eq + 1], eq + 2) - eq - 2));
        const char* p = value.c_str();
        char* end = nullptr;
        double v = 0;
        // With skip 2, `0 0 40 30` reads 0, 0 and then 40, which is the viewBox width; skip 3
        // gives the height, 30.
        for (size_t i = 0; i <= skip; ++i, p = end) {
            while (*p == ' ' || *p == ',')
                ++p;
            v = std::strtod(p, &end);
            if (end == p) return 0;
        }
        // strtod also accepts `inf` and `nan`, which must not count as a size.
        return std::isfinite(v) ? v : 0;
    }
    return 0;
}

/// The SVG reader leaks what it parsed when the picture has no size, so such pictures never reach it.
bool HasSize(std::string_view text) {
    size_t open = text.find("<svg");
    size_t close = open == std::string_view::npos ? open : text.find('>', open);
    if (close == std::string_view::npos) return false;
    std::string_view tag = text.substr(open, close - open);
    bool sized = Attribute(tag, "width") > 0 && Attribute(tag, "height") > 0;
    bool boxed = Attribute(tag, "viewBox", 2) > 0 && Attribute(tag, "viewBox", 3) > 0;
    return sized || boxed;
}

/// The value of `name="..."` in the tag when it is a whole number of pixels ("40", "40px", "40.0"), else 0.
int WholePixels(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        bool word = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = at + name.size();
        if (!word || eq + 1 >= tag.size() || tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\'')) continue;
        size_t end = tag.find(tag[eq + 1], eq + 2);
        if (end == std::string_view::npos) return 0;
        std::string_view v = tag.substr(eq + 2, end - eq - 2);
        long n = 0;
        size_t i = 0;
        // Stopping once n passes kMaxSide keeps it from overflowing. `20000` still ends with an
        // empty unit and comes back as kMaxSide + 1; in a longer number the unread digits are
        // taken for a unit and give 0.
        for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])) && n <= SdlImageDecoder::kMaxSide; ++i)
            n = n * 10 + (v[i] - '0');
        if (i == 0) return 0;
        if (i < v.size() && v[i] == '.')
            for (++i; i < v.size() && v[i] == '0'; ++i) {
            }
        std::string_view unit = v.substr(i);
        return unit.empty() || unit == "px" ? static_cast<int>(std::min<long>(n, SdlImageDecoder::kMaxSide + 1)) : 0;
    }
    return 0;
}

uint32_t BigEndian(const uint8_t* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | p[i];
    return v;
}

/// The size a raster picture declares in its header, read before anything is decoded: {0, 0} when unknown.
std::pair<uint32_t, uint32_t> DeclaredRasterSize(std::span<const uint8_t> b) {
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 24 && std::equal(std::begin(kPng), std::end(kPng), b.begin()))
        return {BigEndian(&b[16], 4), BigEndian(&b[20], 4)};
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {0, 0};
    // JPEG: walk the segments up to the frame header (SOF0..SOF15 but DHT, JPG and DAC).
    for (size_t at = 2; at + 9 < b.size();) {
        if (b[at] != 0xFF) return {0, 0};
        uint8_t marker = b[at + 1];
        size_t length = BigEndian(&b[at + 2], 2);
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // The frame header stores height before width, so the pair is read in reverse; the loop
        // bound keeps these bytes inside the data.
        if (frame) return {BigEndian(&b[at + 7], 2), BigEndian(&b[at + 5], 2)};
        if (length < 2) return {0, 0};
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 puts the next at 20.
        at += 2 + length;
    }
    return {0, 0};
}

// Takes ownership of the surface and frees it on every path; null, as a failed load returns, gives
// nullopt.
std::optional<DecodedImage> ToRgba(SDL_Surface* s) {
    if (!s) return std::nullopt;
    std::optional<DecodedImage> out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return out;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= SdlImageDecoder::kMaxSide && rgba->h <= SdlImageDecoder::kMaxSide) {
        out.emplace();
        out->w = rgba->w;
        out->h = rgba->h;
        out->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
            std::memcpy(out->rgba.data() + static_cast<size_t>(y) * rgba->w * 4, row, static_cast<size_t>(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return out;
}
} // namespace

bool SdlImageDecoder::IsVector(std::span<const uint8_t> bytes) const {
    std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kSniff));
    return head.find("<svg") != std::string_view::npos;
}

std::optional<Vec2i> SdlImageDecoder::VectorSize(std::span<const uint8_t> bytes) const {
    if (!IsVector(bytes)) return std::nullopt;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    size_t open = text.find("<svg");
    size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(open, close - open);
    Vec2i size{WholePixels(tag, "width"), WholePixels(tag, "height")};
    if (size.x <= 0 || size.y <= 0 || size.x > kMaxSide || size.y > kMaxSide) return std::nullopt;
    return size;
}

std::optional<DecodedImage> SdlImageDecoder::Decode(std::span<const uint8_t> bytes, Vec2i size) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    if (IsVector(bytes)) {
        profile::Scope scope(profile::Phase::Vector);
        if (!HasSize({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
            SDL_RWclose(rw);
            return std::nullopt;
        }
        // A requested size outside 1..kMaxSide on either side is ignored, and the picture is drawn
        // at its own.
        bool sized = size.x > 0 && size.y > 0 && size.x <= kMaxSide && size.y <= kMaxSide;
        // Drawn at its own size, a picture that declares a huge one would be allocated before it could be refused.
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // HasSize has already found both the root element and its closing bracket, so neither
        // search fails here.
        size_t open = text.find("<svg");
        std::string_view tag = text.substr(open, text.find('>', open) - open);
        if (!sized && (Attribute(tag, "width") > kMaxSide || Attribute(tag, "height") > kMaxSide ||
                       Attribute(tag, "viewBox", 2) > kMaxSide || Attribute(tag, "viewBox", 3) > kMaxSide)) {
            SDL_RWclose(rw);
            return std::nullopt;
        }
        SDL_Surface* s = sized ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : IMG_LoadSVG_RW(rw);
        // The SVG loaders leave the stream open, so it is closed here; IMG_Load_RW below is passed
        // 1 and closes it itself.
        SDL_RWclose(rw);
        return ToRgba(s);
    }
    profile::Scope scope(profile::Phase::Decode);
    // An unknown size comes back as zeros and passes; ToRgba then checks the decoded surface.
    auto [w, h] = DeclaredRasterSize(bytes);
    if (w > static_cast<uint32_t>(kMaxSide) || h > static_cast<uint32_t>(kMaxSide)) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    return ToRgba(IMG_Load_RW(rw, 1));
}

// Clears the calling thread's SDL data, so it has to run on the thread that is ending.
void SdlImageDecoder::ThreadEnds() { SDL_TLSCleanup(); }

} // namespace hv
