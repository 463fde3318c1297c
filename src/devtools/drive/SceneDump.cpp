/*
 * Describe walks the world's roots depth first and writes one line per active object, joining its
 * name, PixelRect and WhatItShows. It keeps no state and reads the engine as it stands at the
 * call.
 */
#include "devtools/drive/SceneDump.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Selectable.h"
#include <algorithm>
#include <fmt/format.h>

namespace hv {

namespace {

// Canvas y grows upwards and window y downwards, hence the flip: with scale 2, height 1000 and a
// top edge at y1 = 300, the rectangle starts at 1000 - 600 = 400. Without a canvas above it, the
// object's line has no rectangle.
std::string PixelRect(const Object& o) {
    auto canvas = o.GetInParent<Canvas>();
    if (!canvas) return "";
    float s = canvas->Scale();
    float height = static_cast<float>(Engine::Get().GetUi().ScreenPixels().y);
    Vec2 c[4];
    o.CanvasCorners(c);
    // Least and greatest of all four corners, so a turned or mirrored object still gets its
    // enclosing box.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    return fmt::format(" [{:.0f} {:.0f} {:.0f}x{:.0f}]", x0 * s, height - y1 * s, (x1 - x0) * s, (y1 - y0) * s);
}

std::string WhatItShows(const Object& o) {
    std::string out;
    if (auto label = o.Get<Label>(); label && label->Enabled()) out += fmt::format(" \"{}\"", label->Shown());
    if (auto field = o.Get<InputField>(); field && field->Enabled()) out += fmt::format(" field=\"{}\"", field->Text());
    if (auto control = o.Get<Selectable>(); control && !control->IsInteractable()) out += " (disabled)";
    return out;
}

void DescribeTree(const Object& o, int depth, std::string& out) {
    // Returning before the children drops the whole subtree.
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    out += fmt::format("{:{}}{}{}{}\n", "", depth * 2, o.Name(), PixelRect(o), WhatItShows(o));
    for (auto& child : o.Children())
        DescribeTree(*child, depth + 1, out);
}

} // namespace

std::string SceneDump::Describe() {
    Engine& e = Engine::Get();
    Vec2i px = e.GetUi().ScreenPixels();
    std::string out = fmt::format("screen {}x{}, scene {}\n", px.x, px.y, e.GetScenes().Current());
    for (auto& root : e.GetWorld().Roots())
        DescribeTree(*root, 1, out);
    return out;
}

} // namespace hv
