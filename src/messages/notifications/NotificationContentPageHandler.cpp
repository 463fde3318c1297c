/*
 * Fills one page from the single content block in its data: the pop-up above it in the hierarchy
 * supplies the block's place, the click target and the media address, and the contents component
 * lays it out.
 */
#include "messages/notifications/NotificationContentPageHandler.h"

#include "engine/Object.h"
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/UINotificationPopupContents.h"

namespace hv {

HV_COMPONENT(NotificationContentPageHandler);

void NotificationContentPageHandler::Describe(Class<NotificationContentPageHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_PageContents", &NotificationContentPageHandler::_PageContents);
}

void NotificationContentPageHandler::SetAsset(Value, const Args& dataList) {
    auto block = dataList.FirstAs<Container>();
    auto popup = Obj().GetInParent<AbstractNotificationPopupHandler>();
    if (!block || !popup || !_PageContents) return;
    mContentPosition = popup->ContentPosition(block);
    if (mContentPosition < 0) return;
    // The layout numbers the one block it is given 0; the pop-up knows it by its place among all blocks.
    auto click = popup->ClickTarget();
    // Copied into a local so the click callback holds the number itself and needs nothing from
    // this page when it runs.
    const int position = mContentPosition;
    _PageContents->FillContent([click, position](int, int a, const std::string& type) { click(position, a, type); },
                               {block}, popup->MediaURL());
}

} // namespace hv
