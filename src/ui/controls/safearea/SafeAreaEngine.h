#pragma once
// Keeps a panel inside the screen's safe area: whenever the screen size changes it moves the panel's edges named by
// `mPosition` by the safe-area insets, moves a list of further panels, and calls back.
//
// Contract:
// - Insets are taken as symmetric (right = left, top = bottom) and scaled to 750 units on the screen's short side.
// - Each instance remembers the screen size it last saw, so every panel follows every change on its own.
// - Listed panels move from the offsets captured the first time they are moved, so applying again never adds up.
// - A listed entry without a panel is logged and skipped.
#include "base/EnumNames.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

/// Which edges a safe-area component moves.
enum class WidgetAnchorPosition {
    Default = 0,
    LeftAndRight = 1,
    LeftOnly = 2,
    RightOnly = 3,
    BottomOnly = 4,
    PortraitTopAndBottomOnly = 5,
    PortraitTopOnly = 6,
    PortraitBottomOnly = 7,
};
HV_ENUM_NAMES(WidgetAnchorPosition, Default, LeftAndRight, LeftOnly, RightOnly, BottomOnly, PortraitTopAndBottomOnly,
              PortraitTopOnly, PortraitBottomOnly)
template <> struct EnumFieldNames<WidgetAnchorPosition> {
    static std::optional<WidgetAnchorPosition> Parse(std::string_view t) { return hv::Parse<WidgetAnchorPosition>(t); }
};

/// How one edge of a listed panel follows the insets: outward or inward.
enum class ResizeWidgetPosition { None = 0, Expand = 1, Shrink = 2 };
HV_ENUM_NAMES(ResizeWidgetPosition, None, Expand, Shrink)

enum class FixedSizePanelHorizontalAlignment { None = 0, LeftToRight = 1, RightToLeft = 2 };
HV_ENUM_NAMES(FixedSizePanelHorizontalAlignment, None, LeftToRight, RightToLeft)
enum class FixedSizePanelVerticalAlignment { None = 0, TopToBottom = 1, BottomToTop = 2 };
HV_ENUM_NAMES(FixedSizePanelVerticalAlignment, None, TopToBottom, BottomToTop)

/// Scaled insets: x left, y bottom, z top, w right.
struct SafeInsets {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const SafeInsets&) const = default;
};

/// A panel whose edges follow the insets. In a template: "#panel left=Shrink right=Expand top=.. bottom=.. times=N".
struct PanelToResize {
    Ref<Object> panel;
    ResizeWidgetPosition leftPos = ResizeWidgetPosition::None, rightPos = ResizeWidgetPosition::None,
                         bottomPos = ResizeWidgetPosition::None, topPos = ResizeWidgetPosition::None;
    float left = 0, right = 0, top = 0, bottom = 0; // edge offsets captured the first time
    int noOfTimesToUseSafeAreaForResize = 1;
    bool UsePanelInitialPos = false;
};

/// A fixed-size panel moved by the insets. In a template: "#panel horizontal=LeftToRight vertical=.. units=N".
struct FixedSizePanelToPosition {
    Ref<Object> fixedSizePanel;
    FixedSizePanelHorizontalAlignment HorizontalAlign = FixedSizePanelHorizontalAlignment::None;
    FixedSizePanelVerticalAlignment VerticalAlign = FixedSizePanelVerticalAlignment::None;
    int noOfTimesToUseSafeAreaForPosition = 0; // added as units, not multiplied
    Vec2 defaultPosition;
    bool UsePanelInitialPos = false;
};

template <> struct FieldTraits<std::vector<PanelToResize>> {
    static void Parse(std::string_view t, std::vector<PanelToResize>& out, FieldContext& ctx);
};
template <> struct FieldTraits<std::vector<FixedSizePanelToPosition>> {
    static void Parse(std::string_view t, std::vector<FixedSizePanelToPosition>& out, FieldContext& ctx);
};

class SafeAreaEngine : public Component {
public:
    using SafeAreaUpdateCallback = Callback<>;
    static void Describe(Class<SafeAreaEngine>& c);

    SafeAreaUpdateCallback safeAreaUpdatedCallback; // one slot: assigning replaces
    Ref<Object> panel;
    Rect LastSafeArea;
    WidgetAnchorPosition mPosition = WidgetAnchorPosition::Default;
    std::vector<PanelToResize> panelsListToResize;

    /// The insets scaled to 750 units on the short side.
    static SafeInsets FindSafeArea();
    static Rect GetSafeArea();
    static void SetPanelsToResize(std::vector<PanelToResize>& panels, SafeInsets insets);
    static void SetFixedPanelsToPositionWithRespectToSafeArea(std::vector<FixedSizePanelToPosition>& panels,
                                                              SafeInsets insets);
    Vec2i CurrentScreenSize() const { return currentScreenSize; }

    void OnCreated() override;
    void OnFrame() override;

private:
    void Refresh();
    void ApplySafeArea(const Rect& area);
    Vec2i currentScreenSize; // per instance: each panel notices every change itself
};

} // namespace hv
