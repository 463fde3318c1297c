#pragma once
// The coming-soon panel of the landing page, for what this edition does not open yet: it leads to the operator's
// web site, or back through the start-up check to the casino. Its leaving buttons act once.
#include "app/core/AssetParser.h"

namespace hv {

class ComingSoonPopupHandler final : public AssetParser {
public:
    static void Describe(Class<ComingSoonPopupHandler>& c);

    bool pActionFlag = true;

    void OnClickShowHVWebView() { ShowHVWebScreen(); }
    void OnClickShowHVWebViewImmediate() { ShowHVWebScreen(); }
    void OnClickCasinoGame();
    void OnClcikClose() { DeInit(); }
    void PopupTurnedOff() override { DeInit(); }
    void DeInit() override;
    void SetAsset(Value, const Args&) override {}
    /// The panel stays in the scene between showings: each showing may leave once.
    void OnEnabled() override { pActionFlag = true; }

private:
    void ShowHVWebScreen();
};

} // namespace hv
