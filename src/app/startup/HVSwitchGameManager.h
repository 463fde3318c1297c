#pragma once
// The mode-switch scene of this edition. Each of its views names a destination: entering with one sets the
// destination's orientation, stores its mode as the last played one, shows a background, switches the app mode
// (which rebuilds the configuration), waits (1 s, 1.5 s for the VIP lobby) and asks for the destination, once the
// navigator is free for it (a pop-up may hold it meanwhile). While it waits, a READY network status sends the player
// to the last mode's lobby at once. A view in no row (the show game's) leaves the switch incomplete. It watches
// neither the back key nor the soft keyboard.
#include "app/config/ApplicationConfig.h"
#include "app/core/IBroadcastListner.h"
#include "app/startup/AbstractSwitchGame.h"
#include "app/startup/StartupNeighbours.h"

namespace hv {

class HVSwitchGameManager final : public AbstractSwitchGame, public IBroadcastListner {
public:
    /// The network state that a NetworkStatus message carries first, as a number.
    static constexpr int kNetworkReady = 5;
    static void Describe(Class<HVSwitchGameManager>& c);

    Ref<Object> LandscapeBG, PortraitBG, VIPLobbyBG, ShowBG;
    const ViewID* mViewID = nullptr;
    Value mViewData;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void Init() override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) override;
    /// The switch panel's continue: the lobby of the mode switched to.
    void OnClickToLumenhall();

    void OnCreated() override;
    void OnFrame() override {}
    void OnDestroyed() override;

private:
    enum class WaitForm { Plain, SlotGame };
    struct Row {
        const ViewID* view;
        ScreenOrientation orientation;
        ApplicationConfig::Mode mode;
        double seconds;
        WaitForm form;
        const ViewID* destination; // null: the lobby of the new mode
    };
    static std::vector<Row> Rows();
    void showBg();
    bool NavigatorTakesRequests() const;
    /// This scene's switch view is still the one on screen: nobody has taken the player elsewhere.
    bool StillSwitching() const;
    Task LoadGameView(const ViewID* destination, double seconds);
    /// After the wait, the switch panel takes the switch data when it can; else the destination opens.
    Task ShowSwitchPanel(const ViewID* destination, double seconds);
    Task LoadSlotGameView(const ViewID* destination, double seconds);
};

} // namespace hv
