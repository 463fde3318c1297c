/*
 * Fills a streak prize page: SetAsset stores the carousel data, and SetContent writes the title,
 * the text lines and the picture into the bound widgets, or changes nothing when there is no page.
 */
#include "showgame/drawing/BRIXStreakPrizeItemHandler.h"
#include "media/images/LazyLoader.h"

namespace hv {

HV_COMPONENT(BRIXStreakPrizeItemHandler);

void BRIXStreakPrizeItemHandler::Describe(Class<BRIXStreakPrizeItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("tittle", &BRIXStreakPrizeItemHandler::tittle);
    c.Field("msg", &BRIXStreakPrizeItemHandler::msg);
    c.Field("imgUrl", &BRIXStreakPrizeItemHandler::imgUrl);
}

void BRIXStreakPrizeItemHandler::SetAsset(Value, const Args& data) {
    carouselData.Take(data);
    SetContent();
}

void BRIXStreakPrizeItemHandler::SetContent() {
    const auto& page = carouselData.page;
    if (!page) return;
    SetIfAny(tittle, page->Title);
    // Line i goes to label i until either list ends: four lines on two labels show the first two,
    // and labels beyond the last line keep their text.
    if (page->MessageList)
        for (size_t i = 0; i < page->MessageList->size() && i < msg.size(); ++i)
            SetIfAny(msg[i], (*page->MessageList)[i]);
    if (const std::string url = carouselData.PictureUrl(); imgUrl && !url.empty())
        imgUrl->SetAsset(Value(Ref<Component>(this)), Args{Value(url)});
}

} // namespace hv
