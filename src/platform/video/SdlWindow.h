#pragma once
// IWindow on an SDL window: resizable, high-DPI aware. Every position it reports is in drawable pixels, whatever
// the desktop's scaling, so input lines up with what the renderer draws.
//
// Events: mouse and touch both become pointer events (the mouse is pointer 0, fingers take the lowest free number,
// so a lone finger is 0 as well, and touches do not also arrive as mouse events); the wheel reports steps at the
// pointer's place; Resized carries the new pixel size in `pos`, and comes too when the window is uncovered, since
// what was drawn there is gone. Text input is off until StartTextInput.
//
// On a real screen SetSize keeps the window on it: a size larger than the screen's free area is shrunk to fit with
// its shape kept, and a window that would reach past an edge is centred again.
#include "engine/platform/Window.h"
#include <cstdint>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace hv {

class SdlWindow final : public IWindow {
public:
    /// Takes ownership of the window. `onScreen` is false for a window that no display shows.
    SdlWindow(SDL_Window* window, bool onScreen);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Vec2i PixelSize() const override;
    void SetSize(Vec2i size) override;
    void SetTitle(const std::string& title) override;
    void PollEvents(std::vector<InputEvent>& out) override;
    void StartTextInput() override;
    void StopTextInput() override;
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

    SDL_Window* Handle() const { return mWindow; }

private:
    Vec2 PixelsPerPoint() const;
    bool Translate(const SDL_Event& e, InputEvent& out);
    int FingerSlot(int64_t finger, bool claim);
    void ReleaseFinger(int64_t finger);

    SDL_Window* mWindow;
    bool mOnScreen;
    Vec2 mMouse;
    std::vector<int64_t> mFingers; // slot -> SDL finger id, -1 when free
};

} // namespace hv
