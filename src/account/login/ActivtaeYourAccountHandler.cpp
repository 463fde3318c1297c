/*
 * Copies server-supplied captions and a description over the texts of a reminder, and on its
 * button requests activation and closes. SetAsset accepts the content as its first argument and
 * leaves the labels alone when there is none.
 */
#include "account/login/ActivtaeYourAccountHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "engine/widgets/Label.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(ActivtaeYourAccountHandler);

void ActivtaeYourAccountHandler::Describe(Class<ActivtaeYourAccountHandler>& c) {
    c.Field("btnlist", &ActivtaeYourAccountHandler::btnlist);
    c.Field("descriptionList", &ActivtaeYourAccountHandler::descriptionList);
    c.Method("OnClicActivateAccount", &ActivtaeYourAccountHandler::OnClicActivateAccount);
}

void ActivtaeYourAccountHandler::Reset() { throw std::logic_error("the activation reminder cannot be reset"); }

void ActivtaeYourAccountHandler::SetAsset(Value, const Args& data) {
    if (auto content = data.Empty() ? nullptr : data[0].As<GuestUserContent>()) FillContent(*content);
}

void ActivtaeYourAccountHandler::FillContent(const GuestUserContent& content) {
    // Captions are paired by index up to the shorter list: three server buttons and two labels set
    // labels 0 and 1. A null button or an empty text keeps the label's present caption.
    if (content.Buttons)
        for (size_t i = 0; i < content.Buttons->size() && i < btnlist.size(); ++i) {
            const auto& button = (*content.Buttons)[i];
            if (button && !button->Text.empty()) SetText(btnlist[i], button->Text);
        }
    // Only the first description is shown, in the first label.
    if (!descriptionList.empty() && content.Descriptions && !content.Descriptions->empty() &&
        !content.Descriptions->front().empty())
        SetText(descriptionList[0], content.Descriptions->front());
}

void ActivtaeYourAccountHandler::OnClicActivateAccount() {
    ZentLoginRequest::ActivateUser(); // without a session nothing is sent; the reminder closes all the same
    DeInit();
}

} // namespace hv
