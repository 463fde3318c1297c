#pragma once
// What a screen needs to fill a wrapping list: the wrap content, the row template, how many rows it makes at most,
// the usual distance between rows and the scroll view. In a template: "#wrap,template,pageSize,itemHeight[,#scroll]".
#include "engine/Registry.h"
#include <string>

namespace hv {

class ScrollView;
class WrapContent;

class UIWrapContentInputControls {
public:
    Ref<hv::WrapContent> wrapContent;
    std::string itemPrefab; // the row template
    int pageSize = 0;       // the most rows a screen makes
    int defaultItemHeight = 0;
    Ref<ScrollView> scrollView;

    const Ref<hv::WrapContent>& WrapContent() const { return wrapContent; }
    const std::string& ItemPrefab() const { return itemPrefab; }
    int PageSize() const { return pageSize; }
    int DefaultItemHeight() const { return defaultItemHeight; }
    /// Sets the distance between rows.
    void Padding(int value);
    /// Back to the start of the list, when there is a scroll view.
    void ResetPosition();
};

template <> struct FieldTraits<UIWrapContentInputControls> {
    static void Parse(std::string_view t, UIWrapContentInputControls& out, FieldContext& ctx);
};

} // namespace hv
