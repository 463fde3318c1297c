#pragma once
// A fresh engine with a canvas, the theme, the text tables and drawing on stand-ins for the GPU and the fonts, plus
// real pointer, key and text input through Ui::HandleEvent. The window is 1334x750, so one unit is one pixel.
#include "engine/Ui.h"
#include "engine/draw/DrawFakes.h"
#include "engine/platform/Window.h"
#include "engine/widgets/DrawServices.h"
#include "support/EngineFixture.h"

namespace hv::test {

class WidgetTest : public EngineTest {
protected:
    static constexpr float kHeight = 750;

    void SetUp() override {
        EngineTest::SetUp();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        draw = std::make_unique<DrawServices>(gpu, fonts, pictures, E().GetAssets().PathOf("art"));
        E().GetUi().SetScreenPixels({1334, 750});
        canvas = W().Create("Canvas");
        canvas->Add<Canvas>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        draw.reset();
    }
    /// Ends this engine and starts a fresh one in the same process, as the driver's restart does, through the
    /// fixture's own SetUp again.
    void NewEngine() {
        canvas = nullptr;
        draw.reset();
        engine.reset();
        SetUp();
    }

    /// An instance of XML under the canvas, laid out by one frame.
    Ref<Object> Make(const std::string& xml) {
        auto node = Assets::ParseText(xml, "test.xml");
        auto o = E().GetAssets().Instantiate(*node, canvas);
        Frames(1);
        return o;
    }
    Ref<Object> MakeTemplate(const std::string& name) {
        auto o = E().GetAssets().Instantiate(name, canvas);
        Frames(1);
        return o;
    }
    template <class T> Ref<T> Find(const Ref<Object>& root, const std::string& name) {
        auto o = name.empty() ? root : root->FindDeep(name);
        if (!o) throw std::runtime_error("no object " + name);
        auto t = o->Get<T>();
        if (!t) throw std::runtime_error("no such component on " + name);
        return t;
    }

    static Vec2 Pixel(Vec2 units) { return {units.x, kHeight - units.y}; }
    static Vec2 Centre(const Ref<Object>& o) { return o->CanvasCenter(); }

    void Send(InputEvent::Type type, Vec2 units) {
        InputEvent e;
        e.type = type;
        e.pos = Pixel(units);
        E().GetUi().HandleEvent(e);
    }
    void Press(Vec2 at) { Send(InputEvent::Type::PointerDown, at); }
    void Move(Vec2 at) { Send(InputEvent::Type::PointerMove, at); }
    void Release(Vec2 at) { Send(InputEvent::Type::PointerUp, at); }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
        Frames(1);
    }
    void Tap(const Ref<Object>& o) { Tap(Centre(o)); }
    /// Presses at `from`, moves by `by` in `steps` moves a frame apart, and optionally releases.
    void Drag(Vec2 from, Vec2 by, int steps = 10, bool release = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        if (release) Release(from + by);
        Frames(1);
    }
    void Wheel(Vec2 at, float steps, float sideways = 0) {
        InputEvent e;
        e.type = InputEvent::Type::Wheel;
        e.pos = Pixel(at);
        e.wheel = {sideways, steps};
        E().GetUi().HandleEvent(e);
        Frames(1);
    }
    void Key(const std::string& key, bool shift = false, bool ctrl = false) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = key;
        e.shift = shift;
        e.ctrl = ctrl;
        E().GetUi().HandleEvent(e);
    }
    void Type(const std::string& text) {
        InputEvent e;
        e.type = InputEvent::Type::Text;
        e.text = text;
        E().GetUi().HandleEvent(e);
    }

    FakeRenderer gpu;
    FakeFonts fonts;
    FlatPictures pictures;
    std::unique_ptr<DrawServices> draw;
    Ref<Object> canvas;
};

} // namespace hv::test
