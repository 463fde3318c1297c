#pragma once
// The show lobby's carousel page of a streak prize: a title, its lines of text one label each, and its picture.
#include "app/core/AssetParser.h"
#include "showgame/lobby/CarouselPageData.h"
#include <vector>

namespace hv {

class LazyLoader;

class BRIXStreakPrizeItemHandler final : public AssetParser {
public:
    static void Describe(Class<BRIXStreakPrizeItemHandler>& c);
    void SetAsset(Value target, const Args& data) override;
    void SetContent();

    Ref<Label> tittle;
    std::vector<Ref<Label>> msg;
    Ref<LazyLoader> imgUrl;

private:
    CarouselPageData carouselData;
};

} // namespace hv
