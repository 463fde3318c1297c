#pragma once
// The header's main menu: the operator's web site, the sports book and the landing page, and a close button. The
// web site is left for only once per menu, behind the busy dialog, however often it is tapped.
#include "app/core/AssetParser.h"

namespace hv {

class HamburgerMainmenuHandler final : public AssetParser {
public:
    static void Describe(Class<HamburgerMainmenuHandler>& c);

    bool pActionFlag = true;

    void SetAsset(Value, const Args&) override {}
    void Reset() override {}
    void OnClickBackToLandingPage();
    void OnClickSports();
    void OnClickHome();
    void OnClickClose() { DeInit(); }
    void PopupTurnedOff() override { DeInit(); }
};

} // namespace hv
