#pragma once
// Opens the window and its renderer together. With SDL_VIDEODRIVER=offscreen it needs no display (tests and the
// drive tool run that way).
//
// Contract: on success both members are set and `error` is empty; on failure both are null and `error` is one line
// that says what is missing (no display, no renderer), for the caller to print before it exits.
// Members are declared so that the renderer goes before its window.
#include "engine/platform/Renderer.h"
#include "engine/platform/Window.h"
#include <memory>
#include <string>

namespace hv {

struct Video {
    std::unique_ptr<IWindow> window;
    std::unique_ptr<IRenderer> renderer;
    std::string error;
};

/// `size` is in window points; on a high-DPI screen the drawable is larger (see IWindow::PixelSize).
Video CreateVideo(const std::string& title, Vec2i size);

/// Pictures, atlas pages and their pixel copies are large buffers that come and go with every screen. The C
/// library's allocator would, after the first large one is freed, serve blocks up to that size from its heap, which
/// then keeps the pages of those freed between blocks still in use: the process holds more after each round of
/// screens. Call once at start, before anything is drawn, so that large blocks always get pages of their own and
/// give them back when freed.
void KeepLargeBuffersOffTheHeap();

} // namespace hv
