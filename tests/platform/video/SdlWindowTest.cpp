// Input translation: SDL events pushed into the queue come out as the engine's events, in window pixels.
#include "platform/video/SdlWindow.h"
#include "platform/video/Video.h"
#include <SDL.h>
#include <gtest/gtest.h>

namespace hv {
namespace {

// Gives each test its own 400 x 300 window with an emptied queue, so a test can count exactly the
// events it pushed.
class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        video = CreateVideo("input", {400, 300});
        ASSERT_TRUE(video.window) << video.error;
        // Opening a window queues events of its own; they are drained here, or they would come out
        // of the first Pump.
        std::vector<InputEvent> startup;
        video.window->PollEvents(startup);
    }
    std::vector<InputEvent> Pump() {
        std::vector<InputEvent> out;
        video.window->PollEvents(out);
        return out;
    }
    Uint32 WindowId() { return SDL_GetWindowID(static_cast<SdlWindow&>(*video.window).Handle()); }
    Video video;
};

// SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. The event
// is taken by value, so callers can change and reuse theirs.
void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

// Seven events go in and six come out, since the right button press is dropped. The exact count
// matters because the checks go by index.
TEST_F(SdlWindowTest, MouseWheelKeysAndText) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button = {SDL_MOUSEBUTTONDOWN, 0, WindowId(), 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 120, 80};
    Push(e);
    e.button.button = SDL_BUTTON_RIGHT; // other buttons are not pointers
    Push(e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = WindowId();
    e.wheel.preciseY = 1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    Push(e);
    // The keypad's Enter must come out under the same name as the main Return key.
    e.key.keysym.sym = SDLK_KP_ENTER;
    Push(e);
    e.key.keysym.sym = SDLK_a;
    Push(e);
    e = {};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "\xC3\xA8", sizeof(e.text.text));
    Push(e);
    auto events = Pump();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].pos, (Vec2{120, 80}));
    EXPECT_EQ(events[1].type, InputEvent::Type::Wheel);
    EXPECT_EQ(events[1].wheel.y, 1.5f);
    // The wheel event was given no position, so (120, 80) has to come from the earlier press.
    EXPECT_EQ(events[1].pos, (Vec2{120, 80})) << "at the pointer";
    EXPECT_EQ(events[2].key, "Escape");
    EXPECT_EQ(events[3].key, "Return");
    EXPECT_EQ(events[4].key, "A");
    EXPECT_EQ(events[5].type, InputEvent::Type::Text);
    EXPECT_EQ(events[5].text, "\xC3\xA8");
}

TEST_F(SdlWindowTest, FingersTakeTheLowestFreePointerNumber) {
    // SDL gives finger positions as fractions of the window: 0.5, 0.5 in 400 x 300 is pixel (200,
    // 150).
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = WindowId();
        Push(e);
    };
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    finger(SDL_FINGERDOWN, 91, 0.25f, 0.25f);
    finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    // Finger 77 took pointer 0 and 91 took 1. Lifting 77 frees 0, so finger 12 gets 0 while 91
    // still holds 1. The motion of unknown finger 5 gives no event, leaving four of five.
    finger(SDL_FINGERDOWN, 12, 0, 0);
    finger(SDL_FINGERMOTION, 5, 0, 0); // never went down
    auto events = Pump();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].pointer, 0);
    EXPECT_EQ(events[0].pos, (Vec2{200, 150}));
    EXPECT_EQ(events[1].pointer, 1);
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[2].pointer, 0);
    EXPECT_EQ(events[3].pointer, 0) << "the freed number is taken again";
}

TEST_F(SdlWindowTest, ClipboardAndQuit) {
    video.window->SetClipboard("copied \xE2\x82\xAC");
    EXPECT_EQ(video.window->Clipboard(), "copied \xE2\x82\xAC");
    video.window->StartTextInput();
    video.window->StopTextInput();
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    auto events = Pump();
    // Whatever the clipboard and text input calls put in the queue, only the quit may come out.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Quit);
}

TEST_F(SdlWindowTest, ResizeReportsTheNewPixelSize) {
    video.window->SetSize({640, 360});
    EXPECT_EQ(video.window->PixelSize(), (Vec2i{640, 360}));
    auto events = Pump();
    // Searched for, not indexed, because a resize can bring other events with it. The new size
    // travels in pos.
    auto it = std::find_if(events.begin(), events.end(),
                           [](const InputEvent& e) { return e.type == InputEvent::Type::Resized; });
    ASSERT_NE(it, events.end());
    EXPECT_EQ(it->pos, (Vec2{640, 360}));
}

} // namespace
} // namespace hv
