#pragma once
// An item of a swipe picker: its order number (from 1) and the text it shows, which is also the value picked.
#include "app/core/AssetParser.h"

namespace hv {

class Label;

struct SwipeItem : Record {
    int oid = 0;
    std::string name;
    int Oid() const { return oid; }
    const std::string& Name() const { return name; }
};

/// Shows a SwipeItem's name; the last item of the data wins. An empty data list is a caller's fault.
class SwipeItemHandler : public AssetParser {
public:
    static void Describe(Class<SwipeItemHandler>& c);

    Ref<Label> _lblPlayFieldTypeName;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
    const std::shared_ptr<SwipeItem>& SwipeItemInfo() const { return mSwipeItem; }

private:
    std::shared_ptr<SwipeItem> mSwipeItem;
};

} // namespace hv
