// The widget tree keeps work between frames: each object's graphics, clip and group are found once, and a subtree
// that did not change is not laid out again. What it keeps must never show: these tests change the tree in every
// way a screen does and compare with what a tree built afresh gives.
#include "WidgetFixture.h"
#include "engine/widgets/Image.h"
#include <functional>
#include <random>

namespace hv {
namespace {

class WidgetTreeTest : public test::WidgetTest {
protected:
    /// A copy of `from` and everything below it under `parent`: same names, placements and activity.
    Ref<Object> Copy(const Object& from, Ref<Object> parent) {
        auto to = W().Create(from.Name(), parent);
        to->SetPlacement(from.Place());
        to->SetActive(from.ActiveSelf());
        for (size_t i = 0; i < from.ChildCount(); ++i)
            Copy(*from.Child(i), to);
        return to;
    }
    /// Every object laid out where a fresh copy of the canvas, laid out once, puts it.
    void ExpectSameAsFresh(const std::string& when) {
        auto fresh = Copy(*canvas, nullptr);
        Vec2 units = canvas->Get<Canvas>()->SizeUnits();
        fresh->Layout({0, 0, units.x, units.y}, Affine{});
        std::function<void(const Object&, const Object&)> compare = [&](const Object& kept, const Object& made) {
            if (!kept.ActiveSelf()) return; // not laid out, in either tree
            EXPECT_EQ(kept.LocalRect(), made.LocalRect()) << kept.Name() << " " << when;
            EXPECT_TRUE(kept.ToCanvas() == made.ToCanvas()) << kept.Name() << " " << when;
            for (size_t i = 0; i < kept.ChildCount(); ++i)
                compare(*kept.Child(i), *made.Child(i));
        };
        compare(*canvas, *fresh);
        DestroyNow(fresh);
    }
    size_t VerticesDrawn() { return E().GetUi().LastDrawList().Vertices().size(); }
    Ref<Object> Box(const std::string& name, Ref<Object> parent, Rect r) {
        auto o = W().Create(name, parent);
        Placement p;
        p.anchorMin = p.anchorMax = {0, 0};
        p.pivot = {0, 0};
        p.position = {r.x, r.y};
        p.size = {r.w, r.h};
        o->SetPlacement(p);
        return o;
    }
};

TEST_F(WidgetTreeTest, KeptLayoutIsAlwaysWhatAFreshLayoutGives) {
    std::mt19937 rng(7);
    auto pick = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<Ref<Object>> objects{canvas};
    for (int i = 0; i < 40; ++i) {
        auto parent = objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(rng)];
        auto o = W().Create("o" + std::to_string(i), parent);
        Placement p;
        p.anchorMin = {pick(0, 0.5f), pick(0, 0.5f)};
        p.anchorMax = {pick(0.5f, 1), pick(0.5f, 1)};
        p.pivot = {pick(0, 1), pick(0, 1)};
        p.position = {pick(-50, 50), pick(-50, 50)};
        p.size = {pick(-20, 80), pick(-20, 80)};
        o->SetPlacement(p);
        objects.push_back(o);
    }
    Frames(1);
    ExpectSameAsFresh("at first");
    const char* kinds[] = {"position", "size",    "anchors",  "pivot", "scale",
                           "rotation", "margins", "activity", "parent"};
    for (int step = 0; step < 300; ++step) {
        auto o = objects[std::uniform_int_distribution<size_t>(1, objects.size() - 1)(rng)];
        const int kind = std::uniform_int_distribution<int>(0, 8)(rng);
        switch (kind) {
        case 0:
            o->SetPosition({pick(-50, 50), pick(-50, 50)});
            break;
        case 1:
            o->SetSize({pick(-20, 80), pick(-20, 80)});
            break;
        case 2:
            o->SetAnchors({pick(0, 0.5f), pick(0, 0.5f)}, {pick(0.5f, 1), pick(0.5f, 1)});
            break;
        case 3:
            o->SetPivot({pick(0, 1), pick(0, 1)});
            break;
        case 4:
            o->SetScale({pick(0.5f, 2), pick(0.5f, 2)});
            break;
        case 5:
            o->SetRotation(step % 3 == 0 ? 0 : pick(-90, 90));
            break;
        case 6:
            o->SetMargins(pick(0, 10), pick(0, 10), pick(0, 10), pick(0, 10));
            break;
        case 7:
            o->SetActive(!o->ActiveSelf());
            break;
        default:
            // Under another object (never under itself), with or without keeping its place on screen.
            o->SetParent(objects[std::uniform_int_distribution<size_t>(0, objects.size() - 1)(rng)], step % 2 == 0);
        }
        // Several changes may come in one frame, and a frame may pass with none.
        if (step % 4 != 3) continue;
        Frames(1);
        ExpectSameAsFresh(std::string("after a change of ") + kinds[kind] + " at step " + std::to_string(step));
        if (HasFailure()) return;
    }
}

TEST_F(WidgetTreeTest, ComponentsAddedOrRemovedWhileShownAreDrawnAndHitAtOnce) {
    auto panel = Box("Panel", canvas, {100, 100, 200, 200});
    auto picture = Box("Picture", panel, {50, 50, 100, 100});
    Frames(1);
    EXPECT_EQ(VerticesDrawn(), 0u);
    EXPECT_FALSE(E().GetUi().HitTest(Pixel({200, 200})));

    // A graphic added later draws and takes taps.
    auto image = picture->Add<Image>();
    Frames(1);
    const size_t one = VerticesDrawn();
    EXPECT_GT(one, 0u);
    EXPECT_EQ(E().GetUi().HitTest(Pixel({200, 200})), picture);

    // A second graphic on the same object draws as well.
    auto second = picture->Add<Image>();
    Frames(1);
    EXPECT_EQ(VerticesDrawn(), 2 * one);

    // A clip added to the parent clips what is below it.
    auto clip = panel->Add<Clip>();
    W().MarkDirty();
    Frames(1);
    ASSERT_FALSE(E().GetUi().LastDrawList().Batches().empty());
    EXPECT_TRUE(E().GetUi().LastDrawList().Batches()[0].clipped);

    // A group added later fades everything below it; once it is gone the picture is back.
    auto group = panel->Add<CanvasGroup>();
    group->SetAlpha(0);
    Frames(1);
    EXPECT_EQ(VerticesDrawn(), 0u);
    Destroy(group);
    Destroy(clip);
    Destroy(second);
    Frames(1);
    W().MarkDirty();
    Frames(1);
    EXPECT_EQ(VerticesDrawn(), one);
    ASSERT_FALSE(E().GetUi().LastDrawList().Batches().empty());
    EXPECT_FALSE(E().GetUi().LastDrawList().Batches()[0].clipped);

    // The last graphic removed: nothing to tap.
    Destroy(image);
    Frames(1);
    W().MarkDirty();
    Frames(1);
    EXPECT_EQ(VerticesDrawn(), 0u);
    EXPECT_FALSE(E().GetUi().HitTest(Pixel({200, 200})));
}

TEST_F(WidgetTreeTest, TapsBetweenFramesFindTheTreeAsItIsNow) {
    Ui& ui = E().GetUi();
    auto panel = Box("Panel", canvas, {100, 100, 200, 200});
    panel->Add<Image>();
    Frames(1);
    ASSERT_EQ(ui.HitTest(Pixel({200, 200})), panel);

    // Moved, covered and hidden with no frame in between: each answer is that of the tree after the change.
    panel->SetPosition({500, 100});
    EXPECT_FALSE(ui.HitTest(Pixel({200, 200})));
    EXPECT_EQ(ui.HitTest(Pixel({600, 200})), panel);
    auto cover = Box("Cover", canvas, {550, 150, 100, 100});
    cover->Add<Image>();
    EXPECT_EQ(ui.HitTest(Pixel({600, 200})), cover);
    EXPECT_FALSE(ui.IsReachable(panel)) << "its centre is under the cover";
    cover->SetActive(false);
    EXPECT_TRUE(ui.IsReachable(panel));
    panel->SetActive(false);
    EXPECT_FALSE(ui.HitTest(Pixel({600, 200})));
}

TEST_F(WidgetTreeTest, FramesWithDrawingOffLayOutAndTheirChangesAreDrawnOnceItIsBackOn) {
    Ui& ui = E().GetUi();
    Box("Panel", canvas, {100, 100, 200, 200})->Add<Image>();
    Frames(1);
    const size_t one = VerticesDrawn();
    ASSERT_GT(one, 0u);

    ui.SetDrawing(false);
    auto second = Box("Second", canvas, {400, 100, 100, 100});
    second->Add<Image>();
    Frames(2);
    EXPECT_EQ(VerticesDrawn(), one);
    EXPECT_EQ(ui.HitTest(Pixel({450, 150})), second); // laid out: taps reach it
    // The change came while drawing was off: the first frame with it on draws it, though nothing changed since.
    ui.SetDrawing(true);
    Frames(1);
    EXPECT_EQ(VerticesDrawn(), 2 * one);

    // A forced draw (a screenshot) draws whatever the setting.
    ui.SetDrawing(false);
    Box("Third", canvas, {600, 100, 100, 100})->Add<Image>();
    Frames(1);
    EXPECT_TRUE(ui.Draw(true));
    EXPECT_EQ(VerticesDrawn(), 3 * one);
}

} // namespace
} // namespace hv
