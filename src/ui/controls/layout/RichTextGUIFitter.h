#pragma once
// Sizes the rectangle of the label on its object to the text's preferred size, within minimum and maximum bounds
// and a line limit, every frame while the label has text. It can take its maximum width from the room a
// horizontal row leaves free.
//
// Contract:
// - Bounds of 0 or less are not set; the side not fitted still takes the preferred value.
// - Past `maxLine` lines the height stays what the rectangle has (the text may not grow taller).
// - With `autoAdjustMaxWidth`, at the end of the first frame: maximum width = row width - (the other active fitters
//   in the row + the row's left and right padding + its spacing once + `offset`).
#include "engine/Component.h"
#include "engine/Registry.h"
#include "ui/controls/layout/ContentSizeFitHandler.h"
#include <string>

namespace hv {

class Label;
class HorizontalLayout;

class RichTextGUIFitter : public Component {
public:
    static void Describe(Class<RichTextGUIFitter>& c);

    FitContentDirection _FitDirection = FitContentDirection::None;
    float minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    int maxLine = 0;
    Ref<Label> richText;
    std::string currentText; // never changed: any text is fitted
    bool autoAdjustMaxWidth = false;
    float _AutoMaxWidth = 0;
    Ref<HorizontalLayout> _HorizontalLayoutGroup;
    Ref<Object> _ParentRectTransform;
    float offset = 0;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    /// One fitting step (what each frame does).
    void Fit();

private:
    Task AdjustMaxWidth();
};

} // namespace hv
