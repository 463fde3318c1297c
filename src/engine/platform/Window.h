#pragma once
// The window and its input, in window pixels (y down). Implemented by the platform layer.
#include "engine/Math.h"
#include <string>
#include <vector>

namespace hv {

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Resized,
        Quit,
        FocusGained,
        FocusLost
    };
    Type type = Type::PointerMove;
    Vec2 pos;         // pointer position in window pixels
    Vec2 wheel;       // wheel steps, y positive = away from the user
    int pointer = 0;  // 0 = mouse or first finger
    std::string key;  // key name: "Escape", "Return", "Tab", "Backspace", "Delete", "Left", "Right", "Home", "End",
                      // "A".. for letters
    std::string text; // typed UTF-8 text
    bool shift = false, ctrl = false;
};

class IWindow {
public:
    virtual ~IWindow() = default;
    virtual Vec2i PixelSize() const = 0;
    virtual void SetSize(Vec2i size) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    /// Appends every pending event and returns at once.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

} // namespace hv
