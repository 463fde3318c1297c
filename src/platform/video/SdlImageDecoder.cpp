#include "platform/video/SdlImageDecoder.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace hv {

namespace {
constexpr size_t kSniff = 4096; // a vector picture names its root element within this many bytes

/// The number after `name=` inside the tag, or 0.
double Attribute(std::string_view tag, std::string_view name, size_t skip = 0) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        bool word = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        size_t eq = at + name.size();
        if (!word || eq + 1 >= tag.size() || tag[eq] != '=') continue;
        std::string value(tag.substr(eq + 2, tag.find(tag[eq + 1], eq + 2) - eq - 2));
        const char* p = value.c_str();
        char* end = nullptr;
        double v = 0;
        for (size_t i = 0; i <= skip; ++i, p = end) {
            while (*p == ' ' || *p == ',')
                ++p;
            v = std::strtod(p, &end);
            if (end == p) return 0;
        }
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

std::optional<DecodedImage> SdlImageDecoder::Decode(std::span<const uint8_t> bytes, Vec2i size) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    if (IsVector(bytes)) {
        if (!HasSize({reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
            SDL_RWclose(rw);
            return std::nullopt;
        }
        bool sized = size.x > 0 && size.y > 0 && size.x <= kMaxSide && size.y <= kMaxSide;
        SDL_Surface* s = sized ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        return ToRgba(s);
    }
    return ToRgba(IMG_Load_RW(rw, 1));
}

} // namespace hv
