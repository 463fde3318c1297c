#include "platform/video/SdlImageDecoder.h"
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace hv {

namespace {
constexpr size_t kSniff = 4096; // a vector picture names its root element within this many bytes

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
        bool sized = size.x > 0 && size.y > 0 && size.x <= kMaxSide && size.y <= kMaxSide;
        SDL_Surface* s = sized ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        return ToRgba(s);
    }
    return ToRgba(IMG_Load_RW(rw, 1));
}

} // namespace hv
