#pragma once
// A lighter manager for a web casino screen: it checks and keeps the game-load answer of the web casino view and
// leaves the page to the web view. Without a usable answer (no page address) the player is sent to the lobby. A
// pop-up hides the web view while it is up; the screen's buttons show the page again, flash the busy dialog or put
// up a plain alert.
#include "app/nav/ZentSceneManager.h"
#include <memory>

namespace hv {

struct SlotGameResponse;

class WebCasinoGame final : public ZentSceneManager {
public:
    static constexpr double kStatusSeconds = 1.0;
    static void Describe(Class<WebCasinoGame>& c);

    // Named by the screen's template; the manager itself does not use them.
    Ref<Object> _HeaderObj;
    Ref<Object> _ChipBalanceLabel;
    Ref<Object> _HeaderSprite;
    Ref<Object> _BackgroundImage;

    /// The game being shown: the last answer that came with the view.
    std::shared_ptr<SlotGameResponse> mCurrGameDetails;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void OnClickBackListener() override;
    void OnClickShowWebView();
    void ShowStatusDiag();
    void ShowAlertDiag();
    void OnCreated() override;
    bool AllowPopupInit() override;
    /// A pop-up is opening: the web view steps aside so that it can be seen.
    void OnPopupInit() override;

private:
    Task HideStatusLater();
};

} // namespace hv
