#pragma once
// A row of the inbox's offers tab: the offer's picture (body url + inboxImgPath) and its content blocks, whose
// buttons run the offer's purchase.
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

class InboxPopupHandler;
class LazyLoader;
class UINotificationPopupContents;
struct InboxMessage;

class InboxPromotionItemHandler final : public AssetParser {
public:
    static void Describe(Class<InboxPromotionItemHandler>& c);

    // Set in the template.
    Ref<UINotificationPopupContents> _PopUpContents;
    Ref<LazyLoader> _PromotionImage;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
    /// From the content blocks' buttons; only "BTN" clicks act.
    void OnClickActionButton(int contentPosition, int actionPosition, const std::string& buttonType);

    const std::shared_ptr<InboxMessage>& Message() const { return inboxData; }

private:
    Ref<InboxPopupHandler> _InboxHandler;
    std::shared_ptr<InboxMessage> inboxData;
};

} // namespace hv
