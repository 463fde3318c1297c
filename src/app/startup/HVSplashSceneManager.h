#pragma once
// The splash scene's manager: the first place the client talks to the back end.
//
// Created: logs the device and the last crash, registers with the navigator, binds the link plugin, switches the
// push service on and registers for pushes, starts the app event listener and
// shows the launch-screen layout of the screen's aspect class. Before its first frame (its own start step: no
// pop-up stack, the back key always asks whether to quit): cleans up after a client update, then StartApp asks for
// the splash view and sends the app-version check. The answer decides:
//   no answer / server error  -> its alert with a RETRY button that sends the check again;
//   failure                   -> with a stored, unexpired session the automatic sign-in, else the same alert;
//   success                   -> geofences, the prize draw, privacy notice, landing page and helpline, the player's
//                                settings, a forced update (its pop-up waits for the player), an account migration
//                                (its pop-up takes over), the session (the session service signs in and calls
//                                LoginResponse), else routing at once.
// Routing waits one frame when the navigator is busy (once), then for the intro video and any push being handled,
// and goes through the mode-switch scene to a lobby or sign-in of the notification's app mode, or to the landing
// view when no mode was asked for.
#include "app/nav/ZentSceneManager.h"
#include "app/startup/LaunchScreenSet.h"
#include "base/Json.h"

namespace hv {

struct HTTPResponse;
class AlertDialogInfo;
class SoundSettingHandler;

class HVSplashSceneManager : public ZentSceneManager {
public:
    using LaunchScreenSet = hv::LaunchScreenSet;
    static constexpr const char* kVersionPopup = "app/JXP_PopUp_VersionUpdate";
    static constexpr int kBannerWidth = 72;
    static void Describe(Class<HVSplashSceneManager>& c);

    bool playIntroClipOnLaunch = false;
    /// The splash's sound switch; may be absent. On means sound off, as on the settings screen.
    Ref<SoundSettingHandler> _SoundToggle;
    Ref<Object> player;
    LaunchScreenSet hvWebScreen, slotScreen, IPadScreen, ExtendedPortrait, activeScreen;

    bool pIsResReceived() const { return mIsResRecived; }
    void pIsResReceived(bool value);

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void EndState() override { StopTasks(); }
    void OnClickBackListener() override;
    /// The session service's sign-in result: whatever it is, routing starts.
    void LoginResponse() { pIsResReceived(true); }
    void OnAnimCompleted() { mIsAnimCompleted = true; }

    virtual void ValidateVersionListner(const HTTPResponse& response);
    void RetryAppVersion(const std::shared_ptr<AlertDialogInfo>& alert);
    void VersionAlertLisnter(const std::shared_ptr<AlertDialogInfo>& alert);
    /// The migration pop-up's buttons: a command goes to the app-wide router, none starts the routing.
    void AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alert);
    /// The stored switch of the push service ("PNSE"); off until the splash first turns it on.
    static bool IsPushServiceEnabled();
    static void IsPushServiceEnabled(bool on);
    /// {"DeviceInfo": {...}}: the device's properties as texts, for the analytics of the app start.
    static Json CaptureDeviceInfo();
    /// The analytics of the app start: the start time (local, as text) and the device's identifier as key/value
    /// items, then the device record.
    static void UpdateAppStartInDataCollection();

    void OnCreated() override;
    void OnFirstFrame() override;

protected:
    void SendAppVersion();
    /// The alert of a failed check, with RETRY on its first button.
    void ShowRetryAlert(const std::shared_ptr<AlertDialogInfo>& alert);
    void StartAutoLogin();
    /// A pressed button's command, for the app-wide router.
    static void RouteCommand(const std::shared_ptr<AlertDialogInfo>& alert);
    bool HasLiveStoredSession() const;
    /// True when the session service took the answer (it calls LoginResponse later).
    bool OfferSession(const Json& answer);
    virtual void ApplySuccess(const std::string& body);
    /// The player's settings of a signed-in answer: the two consents and the sound choice.
    void ApplySettings(const Json& settings);
    /// The prize draw and privacy notice, kept for the sign-in pop-ups (each only when the answer has it).
    void KeepDrawAndPrivacy(const Json& answer);
    /// Those two, the landing page (cleared when absent) and the helpline, kept for the screens that show them.
    void KeepAnswerBlocks(const Json& answer);
    /// True when the answer offers an account migration and its pop-up took over.
    bool ShowMigration(const Json& answer);
    /// Whether a migration prompt is among the holder's children.
    static bool MigrationShows(const Ref<Object>& holder);
    Task WhileMigrationShows(Ref<Object> holder);
    void SetSoundToggle(bool on);
    bool ShowVersionUpdate(const Json& answer);
    void ShowVersionPopup(const std::shared_ptr<AlertDialogInfo>& alert);
    void LogDevice() const;
    /// Binds the link plugin to the link receiver, switches the push service on and registers for pushes.
    void StartLinksAndPush();
    void ChooseLayout();
    virtual Task StartApp();
    virtual Task OnResponseRecivedAction();
    void SwitchToGame();
    void SwitchToLogin();
    void SwitchToLanding();

    bool mIsResRecived = false;
    bool mIsAnimCompleted = false;
};

} // namespace hv
