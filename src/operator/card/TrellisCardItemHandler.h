#pragma once
// One row of the loyalty card: title (or the link title on a link row), description, value and one button. The
// button runs the row's command: "LINK" opens the card sign-in page (only when the profile names one), "CONVERT"
// opens the conversion picker with the row's block. A row filled again (rows are reused) runs only its latest
// command.
#include "app/core/AssetParser.h"
#include "operator/card/TrellisCardInfo.h"
#include <functional>

namespace hv {

class Button;
class Label;

class TrellisCardItemHandler final : public AssetParser {
public:
    static constexpr const char* kConversionTemplate = "operator/TrellisConversionPopup";
    static void Describe(Class<TrellisCardItemHandler>& c);

    void SetAsset(Value target, const Args& data) override;
    void OnClickButton();
    void OnClickTrellisLink();
    void OnClickTrellisConversion();

    Ref<Label> lblTitle, lblSubTitle, lblValue1, lblButton;
    Ref<Object> goLinkTitle;
    Ref<Button> btnCommon;

    /// What the button does now; empty when it does nothing.
    const std::function<void()>& BoundAction() const { return btnDelegates; }

private:
    void FillContent(const TrellisItemData& row);
    void SetButtonEvent(const std::string& command);

    Ref<Component> kxInfoHandler; // the card screen
    std::shared_ptr<TrellisItemData> cardItemInfo;
    std::shared_ptr<LoyaltyProfile> pInfo;
    std::function<void()> btnDelegates;
};

} // namespace hv
