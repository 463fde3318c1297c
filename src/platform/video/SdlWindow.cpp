/*
 * Wraps one SDL window and turns SDL's event queue into engine input events. PollEvents drains the
 * queue through Translate, which converts mouse positions from window points and touch positions
 * from fractions of the window into drawable pixels, and drops what it has no translation for. Two
 * things live on between events: the last mouse position, which wheel events borrow, and the table
 * that gives fingers their numbers. SetSize goes the other way, from pixels back to the points SDL
 * expects.
 */
#include "platform/video/SdlWindow.h"
#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace hv {

namespace {
constexpr int64_t kFreeSlot = -1;

/// Key names the engine uses where SDL's own differ.
constexpr std::array<std::pair<SDL_Keycode, const char*>, 2> kKeyNames{
    {{SDLK_KP_ENTER, "Return"}, {SDLK_AC_BACK, "Escape"}}};

std::string KeyName(SDL_Keycode key) {
    for (auto [code, name] : kKeyNames) {
        if (code == key) return name;
    }
    // SDL gives an empty name for a key it does not know; Translate then drops the event.
    return SDL_GetKeyName(key);
}

void Modifiers(InputEvent& out) {
    SDL_Keymod mod = SDL_GetModState();
    out.shift = (mod & KMOD_SHIFT) != 0;
    // The Command or Windows key counts as Ctrl, so shortcuts work with either.
    out.ctrl = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
}
} // namespace

SdlWindow::SdlWindow(SDL_Window* window, bool onScreen) : mWindow(window), mOnScreen(onScreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    // The window has to go before the video subsystem it belongs to; the quit balances the
    // SDL_InitSubSystem call in CreateVideo.
    SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i SdlWindow::PixelSize() const {
    Vec2i size;
    SDL_GetWindowSizeInPixels(mWindow, &size.x, &size.y);
    return size;
}

Vec2 SdlWindow::PixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(mWindow, &w, &h);
    Vec2i px = PixelSize();
    // SetSize divides by this, so a window without a size reports a scale of 1.
    if (w <= 0 || h <= 0) return {1, 1};
    return {static_cast<float>(px.x) / w, static_cast<float>(px.y) / h};
}

void SdlWindow::SetSize(Vec2i size) {
    Vec2 scale = PixelsPerPoint();
    float w = static_cast<float>(size.x) / scale.x, h = static_cast<float>(size.y) / scale.y;
    SDL_Rect area{};
    // Here true means there is no area to fit into: the window is not on a screen, or the
    // display's usable bounds are unknown.
    bool fits = !mOnScreen || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(mWindow), &area) != 0 ||
                area.w <= 0 || area.h <= 0;
    if (!fits) {
        // The window frame takes some of the free area too.
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(mWindow, &top, &left, &bottom, &right);
        area = {area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};
        // One factor for both sides keeps the shape, and the 1 keeps it from growing: 1920x1080 in
        // a 1600x1000 area is scaled by 0.833 to 1600x900.
        float shrink = std::min({1.f, static_cast<float>(area.w) / w, static_cast<float>(area.h) / h});
        w *= shrink;
        h *= shrink;
    }
    SDL_SetWindowSize(mWindow, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
    if (fits) return;
    int x = 0, y = 0, pw = 0, ph = 0;
    SDL_GetWindowPosition(mWindow, &x, &y);
    SDL_GetWindowSize(mWindow, &pw, &ph);
    if (x < area.x || y < area.y || x + pw > area.x + area.w || y + ph > area.y + area.h)
        SDL_SetWindowPosition(mWindow, area.x + (area.w - pw) / 2, area.y + (area.h - ph) / 2);
}

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(mWindow, title.c_str()); }

void SdlWindow::StartTextInput() { SDL_StartTextInput(); }
void SdlWindow::StopTextInput() { SDL_StopTextInput(); }

std::string SdlWindow::Clipboard() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlWindow::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// Slots keep their place while a finger is down: if fingers A and B hold 0 and 1 and A lifts, C
// takes 0 and B stays 1. Without claim, an unknown finger gives -1.
int SdlWindow::FingerSlot(int64_t finger, bool claim) {
    for (size_t i = 0; i < mFingers.size(); ++i) {
        if (mFingers[i] == finger) return static_cast<int>(i);
    }
    if (!claim) return -1;
    for (size_t i = 0; i < mFingers.size(); ++i) {
        if (mFingers[i] == kFreeSlot) {
            mFingers[i] = finger;
            return static_cast<int>(i);
        }
    }
    mFingers.push_back(finger);
    return static_cast<int>(mFingers.size() - 1);
}

void SdlWindow::ReleaseFinger(int64_t finger) {
    int slot = FingerSlot(finger, false);
    // Marked free rather than erased, which would renumber the fingers after it.
    if (slot >= 0) mFingers[static_cast<size_t>(slot)] = kFreeSlot;
}

bool SdlWindow::Translate(const SDL_Event& e, InputEvent& out) {
    using T = InputEvent::Type;
    const Vec2 scale = PixelsPerPoint();
    switch (e.type) {
    case SDL_QUIT:
        out.type = T::Quit;
        return true;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: {
            Vec2i px = PixelSize();
            out.type = T::Resized;
            out.pos = {static_cast<float>(px.x), static_cast<float>(px.y)};
            return true;
        }
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = T::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = T::FocusLost;
            return true;
        default:
            return false;
        }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        mMouse = {e.motion.x * scale.x, e.motion.y * scale.y};
        out.type = T::PointerMove;
        out.pos = mMouse;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        mMouse = {e.button.x * scale.x, e.button.y * scale.y};
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
        out.pos = mMouse;
        return true;
    case SDL_MOUSEWHEEL: {
        // Flipped scrolling arrives with its signs reversed; multiplying by -1 undoes that.
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        out.type = T::Wheel;
        out.pos = mMouse;
        out.wheel = {e.wheel.preciseX * sign, e.wheel.preciseY * sign};
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        Vec2i px = PixelSize();
        // Touch positions run from 0 to 1 across the window, so they are multiplied by the pixel
        // size: 0.5 of 1600 is 800.
        out.pos = {e.tfinger.x * px.x, e.tfinger.y * px.y};
        out.pointer = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (out.pointer < 0) return false;
        out.type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
        // Released only after out.pointer is set, so the up event still carries the finger's
        // number.
        if (e.type == SDL_FINGERUP) ReleaseFinger(e.tfinger.fingerId);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
        out.key = KeyName(e.key.keysym.sym);
        Modifiers(out);
        return !out.key.empty();
    case SDL_TEXTINPUT:
        out.type = T::Text;
        out.text = e.text.text;
        return true;
    default:
        return false;
    }
}

void SdlWindow::PollEvents(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A fresh event each time, so no field carries over from the previous one.
        InputEvent ev;
        if (Translate(e, ev)) out.push_back(std::move(ev));
    }
}

} // namespace hv
