#pragma once
// The problem-gambling helpline panel: the block's title, the number to call, its lines and a link to the
// helpline's page. It is filled once; the link button shows only when there is a page to open.
#include "app/core/AssetParser.h"
#include <string>

namespace hv {

class ProblemGamblingHelplineHandler final : public AssetParser {
public:
    static void Describe(Class<ProblemGamblingHelplineHandler>& c);

    Ref<Label> _LblTitle, _LblHelpline, _LblMessage;
    Ref<Object> _LinkButton;

    /// The first helpline block among the data fills the panel; later calls change nothing.
    void SetAsset(Value target, const Args& data) override;
    /// Opens the helpline's page in the platform's browser.
    void OnClickHelpline();
    const std::string& Url() const { return mUrl; }

private:
    bool mFilled = false;
    std::string mUrl;
};

} // namespace hv
