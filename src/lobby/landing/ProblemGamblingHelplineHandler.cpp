/*
 * Fills the helpline panel from the first GamblingInfo among the arguments and opens that block's
 * address on a tap. SetAsset stores the address that OnClickHelpline reads, so a tap before the
 * panel is filled does nothing.
 */
#include "lobby/landing/ProblemGamblingHelplineHandler.h"
#include "app/core/GamblingInfo.h"
#include "engine/widgets/Label.h"
#include "messages/MessagesNeighbours.h"

namespace hv {

void ProblemGamblingHelplineHandler::Describe(Class<ProblemGamblingHelplineHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_LblTitle", &ProblemGamblingHelplineHandler::_LblTitle);
    c.Field("_LblHelpline", &ProblemGamblingHelplineHandler::_LblHelpline);
    c.Field("_LblMessage", &ProblemGamblingHelplineHandler::_LblMessage);
    c.Field("_LinkButton", &ProblemGamblingHelplineHandler::_LinkButton);
    c.Method("OnClickHelpline", &ProblemGamblingHelplineHandler::OnClickHelpline);
}

void ProblemGamblingHelplineHandler::SetAsset(Value, const Args& data) {
    if (mFilled) return;
    for (const Value& item : data) {
        auto info = item.As<GamblingInfo>();
        if (!info) continue;
        // Set only once a block is found, so a call without one leaves the panel ready for a later
        // call.
        mFilled = true;
        mUrl = info->Url;
        if (!info->Title.empty()) SetText(_LblTitle, info->Title);
        if (!info->Helpline.empty()) SetText(_LblHelpline, info->Helpline);
        if (const auto& message = info->Message) {
            // Empty lines are dropped and the rest joined by line breaks: "A", "", "B" becomes A
            // and B on two lines. An absent message leaves the label's text alone.
            std::string lines;
            for (const std::string& line : *message) {
                if (line.empty()) continue;
                if (!lines.empty()) lines += "\n";
                lines += line;
            }
            SetText(_LblMessage, lines);
        }
        if (_LinkButton) _LinkButton->SetActive(!mUrl.empty());
        return;
    }
}

void ProblemGamblingHelplineHandler::OnClickHelpline() {
    if (mUrl.empty()) return;
    if (auto& open = MessagesNeighbours::Get().openUrl) open(mUrl);
}

HV_COMPONENT(ProblemGamblingHelplineHandler);

} // namespace hv
