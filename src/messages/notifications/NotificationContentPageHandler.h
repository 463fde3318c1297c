#pragma once
// One swipe page of a notification pop-up that shows each content block on a page of its own. The pop-up adds the
// page with the data [block]; the page fills its own labels, buttons and pictures from that block, and its clicks
// reach the pop-up as clicks on that block, so a button on the third page runs the third block's action.
#include "app/core/AssetParser.h"

namespace hv {

class UINotificationPopupContents;

class NotificationContentPageHandler final : public AssetParser {
public:
    static void Describe(Class<NotificationContentPageHandler>& c);

    // Set in the template.
    Ref<UINotificationPopupContents> _PageContents;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}

    /// The block this page shows, among the pop-up's blocks (-1 before it is filled).
    int ContentPosition() const { return mContentPosition; }

private:
    int mContentPosition = -1;
};

} // namespace hv
