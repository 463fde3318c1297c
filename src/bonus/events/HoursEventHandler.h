#pragma once
// The lobby's list of running events, one row an event, fed by HoursEvent messages: events of a type the template
// leaves out, or with no time left, are not listed (a message with none left keeps the rows shown). A message with
// its button off, or without events, empties the list. The first "SALE" event counts down on the sale button and is
// kept for lists made later; a message may ask the lobby to reload.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class CountDownTimer;
class ListViewManager;
struct HoursEventData;
struct HoursEventListData;

class HoursEventHandler final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<HoursEventHandler>& c);
    static constexpr const char* kSale = "SALE";

    // Set in the template.
    Ref<ListViewManager> listViewManager;
    std::vector<std::string> ignoreHoursEvent;
    Ref<Object> _SaleTimerParent;
    Ref<CountDownTimer> _SaleButtonCountDownTimer;
    bool isShowCachedSaleTimer = false;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void FillEventContent(const HoursEventData& eventData);
    void SetSaleTimer(const std::shared_ptr<HoursEventListData>& event);
    void SaleTimerExpired();
};

} // namespace hv
