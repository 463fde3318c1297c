/*
 * Fills a picker item from the values it is handed, writing the name to the label and keeping the
 * item itself for SwipeItemInfo.
 */
#include "ui/lists/SwipeItemHandler.h"
#include "engine/widgets/Label.h"
#include <stdexcept>

namespace hv {

void SwipeItemHandler::Describe(Class<SwipeItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("label", &SwipeItemHandler::_lblPlayFieldTypeName);
}
HV_COMPONENT(SwipeItemHandler);

void SwipeItemHandler::SetAsset(Value, const Args& dataList) {
    if (dataList.Empty()) throw std::invalid_argument("a swipe item needs its data");
    // Values of other types are skipped, so data without a SwipeItem leaves the earlier one in
    // place.
    for (auto& value : dataList)
        if (auto item = value.As<SwipeItem>()) {
            SetText(_lblPlayFieldTypeName, item->name);
            mSwipeItem = item;
        }
}

} // namespace hv
