#pragma once
// The sample row handler: shows its row's label; a click removes the row through the list that shows it.
#include "app/core/AssetParser.h"
#include "ui/lists/ListViewEvents.h"

namespace hv {

class Label;

/// A row of the sample list: one caption.
struct CaptionRow : ListItemData {
    std::string label;
};

class ListItemHandler : public AssetParser {
public:
    static void Describe(Class<ListItemHandler>& c);

    Ref<Label> text;

    void SetAsset(Value target, const Args& dataList) override;
    /// The row's click: removes it from the list.
    void OnCl();
    const std::shared_ptr<CaptionRow>& Row() const { return idata; }
    /// How many values the last fill carried: the row, then the list's extra values.
    size_t BoundValues() const { return mBoundValues; }

private:
    ListViewEvents* Events() const;

    Ref<Component> eventss;
    std::shared_ptr<CaptionRow> idata;
    size_t mBoundValues = 0;
};

} // namespace hv
