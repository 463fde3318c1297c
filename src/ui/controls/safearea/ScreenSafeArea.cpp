/*
 * Works out the usable part of the screen through one replaceable function, held for the whole
 * process and emptied on a process reset. Nothing is cached, so callers notice a change by handing
 * ChangedFrom the rectangle they last used.
 */
#include "ui/controls/safearea/ScreenSafeArea.h"
#include "app/core/GorvikUtils.h"
#include "app/core/ProcessStatics.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace hv {

namespace {
ScreenSafeArea::Source& Current() {
    static ScreenSafeArea::Source source;
    return source;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { Current() = nullptr; });
} // namespace

Vec2i ScreenSafeArea::ScreenSize() { return Engine::Exists() ? Engine::Get().GetUi().ScreenPixels() : Vec2i{}; }

std::optional<Rect> ScreenSafeArea::ChangedFrom(const Rect& last) {
    Rect area = Get();
    if (area == last) return std::nullopt;
    GorvikUtils::Log("mismatched with last safe area");
    return area;
}

Rect ScreenSafeArea::Get() {
    // Without an engine the size is 0 x 0, so the default area is empty too.
    Vec2i screen = ScreenSize();
    if (Current()) return Current()(screen);
    return {0, 0, static_cast<float>(screen.x), static_cast<float>(screen.y)};
}

void ScreenSafeArea::SetSource(Source source) { Current() = std::move(source); }

} // namespace hv
