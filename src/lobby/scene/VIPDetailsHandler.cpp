/*
 * Shows one picture in a pop-up and closes it on either button, with the buy button also calling
 * the app's buyChips hook.
 */
#include "lobby/scene/VIPDetailsHandler.h"
#include "app/core/AppNeighbours.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "lobby/tiles/SlotGameItem.h"

namespace hv {

void VIPDetailsHandler::Describe(Class<VIPDetailsHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_DetailsImage", &VIPDetailsHandler::_DetailsImage);
    c.Method("OnClickBuy", &VIPDetailsHandler::OnClickBuy);
    c.Method("OnClickClose", &VIPDetailsHandler::OnClickClose);
}

void VIPDetailsHandler::SetAsset(Value target, const Args& dataList) {
    auto url = dataList.First<std::string>();
    // Without an address the earlier mUrl and picture stay.
    if (!url || url->empty()) return;
    mUrl = *url;
    if (_DetailsImage) SetLobbyPicture(*_DetailsImage, mUrl);
}

void VIPDetailsHandler::OnClickBuy() {
    // The pop-up is told to close before the hook runs, so closing does not depend on what the
    // hook does.
    OnClickClose();
    AppNeighbours::Call(AppNeighbours::Get().buyChips);
}

void VIPDetailsHandler::OnClickClose() { Destroy(Owner()); }

HV_COMPONENT(VIPDetailsHandler);

} // namespace hv
