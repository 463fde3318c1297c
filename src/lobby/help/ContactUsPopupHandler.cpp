/*
 * Fills the contact pop-up from a mixed argument list and closes it towards the view named there.
 * SetAsset has to run before closing for there to be a way back; the close button and
 * PopupTurnedOff share OnClickClose.
 */
#include "lobby/help/ContactUsPopupHandler.h"
#include "app/nav/SceneID.h"
#include "app/nav/ViewController.h"
#include "engine/widgets/InputField.h"
#include <stdexcept>

namespace hv {

void ContactUsPopupHandler::Describe(Class<ContactUsPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Email", &ContactUsPopupHandler::_Email);
    c.Field("_Message", &ContactUsPopupHandler::_Message);
    c.Method("OnClickClose", &ContactUsPopupHandler::OnClickClose);
    c.Method("OnClickSend", &ContactUsPopupHandler::OnClickSend);
}

void ContactUsPopupHandler::SetAsset(Value, const Args& data) {
    // Items are told apart by type, not position. When several of a kind are passed, the last one
    // counts.
    for (const Value& item : data) {
        if (auto view = item.Get<const ViewID*>(); view && *view && (*view)->ViewType() == ViewID::Type::View)
            callbackView = *view;
        if (auto text = item.Get<std::string>(); text && !text->empty() && _Email) _Email->SetText(*text);
    }
}

void ContactUsPopupHandler::OnClickClose() {
    if (callbackView)
        if (auto controller = ViewController::pInstance()) controller->LoadView(callbackView);
    // Runs even without a view to return to.
    DeInit();
}

void ContactUsPopupHandler::Reset() { throw std::logic_error("the contact-us pop-up is never reset"); }

HV_COMPONENT(ContactUsPopupHandler);

} // namespace hv
