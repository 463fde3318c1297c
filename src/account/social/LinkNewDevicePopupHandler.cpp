/*
 * Writes the device-link code from the pop-up's opening data into its label; it cannot be reset,
 * and trying to throws.
 */
#include "account/social/LinkNewDevicePopupHandler.h"
#include "engine/widgets/Label.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(LinkNewDevicePopupHandler);

void LinkNewDevicePopupHandler::Describe(Class<LinkNewDevicePopupHandler>& c) {
    c.Field("codeFillLabel", &LinkNewDevicePopupHandler::codeFillLabel);
}

void LinkNewDevicePopupHandler::Reset() { throw std::logic_error("the device-code pop-up cannot be reset"); }

void LinkNewDevicePopupHandler::SetAsset(Value, const Args& data) {
    // A null first item discards the data, even when strings follow it.
    if (data.Empty() || data[0].IsNull()) return;
    // Every string goes to the same label, so the last one stays.
    for (size_t i = 0; i < data.Size(); ++i)
        if (const std::string* code = data[i].Get<std::string>()) FillDeviceCode(*code);
}

void LinkNewDevicePopupHandler::FillDeviceCode(const std::string& code) { SetText(codeFillLabel, code); }

} // namespace hv
