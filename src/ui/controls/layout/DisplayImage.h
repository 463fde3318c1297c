#pragma once
// Shows a picture fetched by address, sized to the clipping panel two levels up (a tile in a scrolled strip).
// Filled with SetAsset(_, {address...}): every text item goes to the loader in turn, so the last one wins.
#include "app/core/AssetParser.h"

namespace hv {

class LazyLoader;

class DisplayImage : public AssetParser {
public:
    static void Describe(Class<DisplayImage>& c);
    Ref<LazyLoader> _LazyLoader;
    Ref<Object> widget;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
    void OnFirstFrame() override;
};

} // namespace hv
