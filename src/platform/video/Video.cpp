#include "platform/video/Video.h"
#include "platform/video/SdlRenderer.h"
#include "platform/video/SdlWindow.h"
#include <SDL.h>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

namespace hv {

namespace {
constexpr const char* kNoDisplay =
    "cannot open a display (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one)";

bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

/// SDL unloads the GL driver when its window goes. Keeping every library that is loaded now (the driver among
/// them) resident avoids loading it again for the next window, and keeps the driver's own allocations attributable
/// to it, so leak checkers do not report them against an unknown module.
void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

Video Fail(std::string what) {
    Video v;
    v.error = std::move(what) + ": " + SDL_GetError();
    return v;
}
} // namespace

void KeepLargeBuffersOffTheHeap() {
    // The allocator's own starting bound; setting it also stops the allocator from raising it.
    constexpr int kOwnPagesFrom = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

Video CreateVideo(const std::string& title, Vec2i size) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Without a compositor, SDL's Wayland probe prints its own complaint: go straight to X11 then.
    if (!asked && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(kNoDisplay);
    // SDL falls back to drawing nowhere when it finds no screen; only a run that asked for that gets it.
    if (Headless() && !(asked && std::strcmp(asked, SDL_GetCurrentVideoDriver()) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Video v;
        v.error = kNoDisplay;
        return v;
    }
    constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, kFlags);
    if (!window) {
        Video v = Fail("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return v;
    }
    auto sdlWindow = std::make_unique<SdlWindow>(window, !Headless());
    // A screen smaller than the asked size gets a window that fits on it.
    sdlWindow->SetSize(sdlWindow->PixelSize());
    // Pacing comes from the display where there is one; headless runs go as fast as they can.
    Uint32 flags = SDL_RENDERER_ACCELERATED | (Headless() ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail("cannot create a renderer");
    PinLoadedLibraries();
    Video v;
    v.window = std::move(sdlWindow);
    v.renderer = std::make_unique<SdlRenderer>(renderer, window, Headless());
    return v;
}

} // namespace hv
