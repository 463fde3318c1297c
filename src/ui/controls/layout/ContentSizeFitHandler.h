#pragma once
// Lays its active children out once, at the end of its first frame: in a row (left to right) or a column (top
// down), inside padding, a fixed gap apart, placed by one of nine alignments; it can also fit its own size to them
// within a maximum, and size the children.
//
// Contract:
// - The gap total counts every child taken at creation, inactive ones too; sizes count only the active ones.
// - Fitting a side sets it to the children's total when the maximum is set and larger, else to the maximum
//   (so an unset maximum of 0 gives 0).
// - Each placed child gets its pivot and both anchors at the alignment's corner, and is not followed afterwards.
#include "base/EnumNames.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

enum class ContentAlignmentType {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};
HV_ENUM_NAMES(ContentAlignmentType, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft,
              BottomCenter, BottomRight)
enum class AlignmentDirection { Horizontal = 0, Vertical = 1 };
HV_ENUM_NAMES(AlignmentDirection, Horizontal, Vertical)
enum class FitContentDirection { Horizontal = 0, Vertical = 1, Both = 2, None = 3 };
HV_ENUM_NAMES(FitContentDirection, Horizontal, Vertical, Both, None)
template <> struct EnumFieldNames<ContentAlignmentType> {
    static std::optional<ContentAlignmentType> Parse(std::string_view t) { return hv::Parse<ContentAlignmentType>(t); }
};
template <> struct EnumFieldNames<AlignmentDirection> {
    static std::optional<AlignmentDirection> Parse(std::string_view t) { return hv::Parse<AlignmentDirection>(t); }
};
template <> struct EnumFieldNames<FitContentDirection> {
    static std::optional<FitContentDirection> Parse(std::string_view t) { return hv::Parse<FitContentDirection>(t); }
};

class ContentSizeFitHandler : public Component {
public:
    struct ChildAlignmentDetail {
        Vec2 pivot;
        Vec2 pos; // the running anchored position
    };
    static void Describe(Class<ContentSizeFitHandler>& c);

    std::vector<Ref<Object>> childRectTx;
    Ref<Object> parentRectTx;
    ContentAlignmentType _AlignmentType = ContentAlignmentType::MiddleCenter;
    AlignmentDirection _Direction = AlignmentDirection::Horizontal;
    float _PaddingLeft = 0, _PaddingRight = 0, _PaddingTop = 0, _PaddingBottom = 0;
    float _SpaceBetweenChilds = 0;
    bool _FitChild = false;
    bool _ControlChildSize = false;
    FitContentDirection _FitDirection = FitContentDirection::Horizontal;
    float maxWidth = 0, maxHeight = 0;

    void OnCreated() override;
    /// The layout itself (run once by the component at the end of its first frame).
    void Arrange();

private:
    Task AtEndOfFirstFrame();
    Vec2 ParentSize() const;
};

} // namespace hv
