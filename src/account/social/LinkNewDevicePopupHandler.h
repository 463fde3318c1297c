#pragma once
// Shows the device-link code that the back end issued.
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class LinkNewDevicePopupHandler final : public AssetParser {
public:
    static void Describe(Class<LinkNewDevicePopupHandler>& c);
    Ref<Label> codeFillLabel;
    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void PopupTurnedOff() override { DeInit(); }
    void ClosePopup() {}
    void FillDeviceCode(const std::string& code);
};

} // namespace hv
