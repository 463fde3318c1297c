#pragma once
// A marketing offer: its content, an optional terms link (data {"tosURL", "tosLabel"}) that opens the terms in the
// web-page pop-up, and buttons whose content names what they do by "vid": "BUYCHIPS" starts a chip purchase with
// the content's promotion code ("prid") and leaves the offer open, "TOS" runs the terms command and leaves it open,
// anything else runs as an alert command and closes the offer.
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "messages/notifications/IAnimationStateListener.h"

namespace hv {

class MarketingPopupHandler final : public AbstractNotificationPopupHandler, public IAnimationStateListener {
public:
    static void Describe(Class<MarketingPopupHandler>& c);
    static constexpr const char* kBuyChips = "BUYCHIPS";
    static constexpr const char* kTerms = "TOS";

    // Set in the template: the terms link, with a label and a button among its children.
    Ref<Object> _TosGo;

    void TurnedOff() override { ClosePopup(); }
    void OnClickTOS();
    /// Bound where a template wants a plain close: closes the offer.
    void DeinitPopup() { ClosePopup(); }
    void AnimationComplete() override {}
    const std::string& TermsUrl() const { return mTOSURL; }

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    std::string mTOSURL, mTOSTitle;
};

} // namespace hv
