#pragma once
// The inbox pop-up: a messages tab and an offers tab, each a recycling list filled once, when first shown. Every
// row receives [its InboxMessage, this pop-up]. An empty tab shows the shared empty-state group with the answer's
// text for it, or "No Messages" / "No Promotions". With the opening animation on, the messages tab is filled when
// the animation has ended (PopupTurnedOn).
#include "app/core/AssetParser.h"
#include "ui/lists/ListItemData.h"
#include <memory>

namespace hv {

class Label;
class ListViewManager;
class Toggle;
struct InboxMessageData;

class InboxPopupHandler final : public AssetParser {
public:
    static void Describe(Class<InboxPopupHandler>& c);
    static constexpr const char* kNoMessages = "No Messages";
    static constexpr const char* kNoPromotions = "No Promotions";

    // Set in the template.
    Ref<ListViewManager> _MsgListViewManager;
    Ref<ListViewManager> _OffListViewManager;
    Ref<Object> _EmptyGroup;
    Ref<Label> _EmptyLabel;
    bool isAnimationEnabled = false;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
    void PopupTurnedOn() override;
    void PopupTurnedOff() override { OnClickClose(); }

    /// The tab toggles' value changes.
    void OnClickMessage(bool on);
    void OnClickOffers(bool on);
    void OnClickClose();

    const std::shared_ptr<InboxMessageData>& Data() const { return mData; }

private:
    void SetInboxMessages();
    void SetInboxOffers();
    void FillTab(const Ref<ListViewManager>& list, const ListItemsPtr& rows, const std::string& emptyText,
                 const char* fallback);

    std::shared_ptr<InboxMessageData> mData;
    bool isAnimTurnedOn = false;
    bool isFirstMessageToggle = true;
};

} // namespace hv
