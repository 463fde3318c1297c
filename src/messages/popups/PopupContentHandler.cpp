/*
 * Exposes the page base to templates by name; the bound methods are virtual, so a call lands in
 * the subclass's override.
 */
#include "messages/popups/PopupContentHandler.h"

namespace hv {

HV_COMPONENT(PopupContentHandler);

void PopupContentHandler::Describe(Class<PopupContentHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("showPPToolTip", &PopupContentHandler::showPPToolTip);
    c.Method("OnSetContent", &PopupContentHandler::OnSetContent);
    c.Method("OnToggleChange", &PopupContentHandler::OnToggleChange);
}

} // namespace hv
