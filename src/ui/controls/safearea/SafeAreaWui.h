#pragma once
// Keeps a widget inside the safe area through its edge offsets, looked at every frame: whenever the safe area
// differs from the one last applied, the widget's edges named by `mPosition` move by the insets in its root
// canvas's units, and a list of further widgets moves their left and right edges.
//
// Contract:
// - The root's units: pixel for pixel when the canvas draws at scale 1, else in proportion to the widget's width
//   on the screen (whole-number arithmetic, truncated toward zero).
// - Without a root the safe area is only recorded (and logged).
// - Listed widgets move from the offsets captured the first time, so applying again never adds up; only their
//   left and right modes are used.
#include "ui/controls/safearea/SafeAreaEngine.h"

namespace hv {

class Canvas;

/// A widget whose left and right edges follow the insets. In a template: "#widget left=Shrink right=Expand".
struct WidgetToResize {
    Ref<Object> panel; // not read
    Ref<Object> widget;
    ResizeWidgetPosition leftPos = ResizeWidgetPosition::None, rightPos = ResizeWidgetPosition::None,
                         bottomPos = ResizeWidgetPosition::None, topPos = ResizeWidgetPosition::None;
    int left = 0, right = 0, top = 0, bottom = 0; // offsets captured the first time
    bool isFirstTime = true;
};

template <> struct FieldTraits<std::vector<WidgetToResize>> {
    static void Parse(std::string_view t, std::vector<WidgetToResize>& out, FieldContext& ctx);
};

class SafeAreaWui : public Component {
public:
    /// How the root turns pixels into its units.
    enum class RootScaling { Flexible = 0, Constrained = 1, ConstrainedOnMobile = 2 };
    static void Describe(Class<SafeAreaWui>& c);

    Ref<Object> widget;
    Ref<Canvas> mUIRoot;
    Rect LastSafeArea;
    WidgetAnchorPosition mPosition = WidgetAnchorPosition::Default;
    std::vector<WidgetToResize> widgetsListToResize;

    static Rect GetSafeArea();
    static RootScaling ScalingOf(const Canvas& root);

    void OnCreated() override;
    void OnFrame() override;

private:
    void Refresh();
    void ApplySafeArea(const Rect& area);
    Vec2i currentScreenSize; // stored when created; not read
};

} // namespace hv
