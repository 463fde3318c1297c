#pragma once
// Input for a journey played in a real window: pointer, keys and text go through the X server (by xdotool), so the
// client receives them as a player's, from its own window's event queue. The window is found by its title; after
// a restart it is looked up again.
//
// Contract:
//  - Every call is synchronous with the X server: once it returns, the events wait in the window's queue.
//  - The program is started directly with its arguments, never through a shell.
//  - A call that cannot reach the window returns false with the reason in `why`.
#include "engine/Math.h"
#include <string>
#include <vector>

namespace hv {

class WindowInput {
public:
    explicit WindowInput(std::string title) : mTitle(std::move(title)) {}

    enum class Button { Move, Press, Release };
    bool Pointer(Button what, Vec2 pixel, std::string& why);
    /// Wheel notches where the pointer is: positive away from the player.
    bool Wheel(float steps, std::string& why);
    bool Key(const std::string& name, std::string& why);
    bool Type(const std::string& text, std::string& why);
    bool Resize(int width, int height, std::string& why);
    /// Forgets the window, for a client that was closed and opened again.
    void Forget() { mWindow.clear(); }

    /// The X key name of a journey's key name (Backspace -> BackSpace, A -> a).
    static std::string KeySym(const std::string& name);

private:
    bool Window(std::string& why);
    bool Run(std::vector<std::string> args, std::string& why, std::string* output = nullptr);

    std::string mTitle;
    std::string mWindow; // the X window id, once found
};

} // namespace hv
