#pragma once
// The VIP details pop-up: the picture of the VIP club's offer and its perks, with a button for the offer's chips.
// Filled with SetAsset(target, [picture address]); an address the client has no picture for keeps the template's
// art. Buying goes through the store, which this version does not have yet.
#include "app/core/AssetParser.h"
#include <string>

namespace hv {

class Image;

class VIPDetailsHandler final : public AssetParser {
public:
    static void Describe(Class<VIPDetailsHandler>& c);

    Ref<Image> _DetailsImage;
    std::string mUrl;

    void SetAsset(Value target, const Args& dataList) override;
    void OnClickBuy();
    void OnClickClose();
    void PopupTurnedOff() override { OnClickClose(); }
};

} // namespace hv
