/*
 * Registers the tip's label and close method on top of what AssetParser describes.
 */
#include "ui/controls/TipHandler.h"
#include "engine/widgets/Label.h"

namespace hv {

void TipHandler::Describe(Class<TipHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Text", &TipHandler::_Text);
    c.Method("OnClickClose", &TipHandler::OnClickClose);
}

HV_COMPONENT(TipHandler);

} // namespace hv
