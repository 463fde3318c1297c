/*
 * Wraps the caller's pixels in an SDL surface and has SDL_image write that as a PNG.
 */
#include "platform/video/SavePng.h"
#include <SDL.h>
#include <SDL_image.h>

namespace hv {

bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
    // The size is computed as size_t, so large images do not overflow int; 10 x 5 needs 200 bytes.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return false;
    // The surface borrows the buffer without copying it, so `rgba` must outlive it; freeing the
    // surface leaves the pixels alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace hv
