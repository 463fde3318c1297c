#pragma once
// The single navigator. Every change of screen goes through LoadView: the navigator decides whether the request may
// run now, lets a view loader fetch what the view needs, switches to the view inside the current scene through its
// manager or loads another scene first, keeps the back stack and the active view, tells its listeners, and turns
// failures into alerts or redirects. It lives on the persistent object "GameController", made on first use.
//
// The gate: while a switch is in progress every request is refused, whoever asks; while a loader fetches or a
// component holds the navigator, only a request naming a handler with the same id passes. Refused requests are
// dropped (and logged), never queued: a feature that must get through waits for Free or redirects.
//
// Routing: a view of the scene on screen is switched in place; a view of another scene, or any scene reference, loads
// that scene (asynchronously, activated at 0.9) and then switches to the view. The very first request, with no
// active view, switches in place only for the splash view.
//
// Requests made from OnViewSwitchComplete, from the view-update listeners or from LoadViewFailed are refused (the
// request is still in progress); callers redirect instead.
#include "app/nav/AbstractLoadView.h"
#include "app/nav/SceneID.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Scenes.h"
#include <memory>
#include <optional>
#include <vector>

namespace hv {

class AlertDialogInfo;

class ViewController final : public Component, public IViewControllerStatusHandler {
public:
    static constexpr const char* kObjectName = "GameController";

    /// One request, built from its options (a later option of one kind replaces an earlier one).
    struct ViewLoadConfig {
        bool DoShowStatusDialouge = true;
        bool CacheStateTree = true;
        StatusHandler Handler;
        Value ViewSwitchData;
        std::optional<Args> ViewRequestData;
        const ViewID* ProcessingView = nullptr;
        uint64_t serial = 0;         // tells one request from the next
        bool statusDialogUp = false; // the navigator has put the busy dialog up for it and not yet taken it down
    };
    using ViewUpdateListener = Callback<const ViewID*, const ViewID*>;

    static Ref<ViewController> pInstance();
    static bool IsActive();

    Ref<hv::ZentSceneManager> ZentSceneManager() const { return mSceneManager; }
    /// Every concrete scene manager registers itself when it is created. Empty references are ignored.
    void ZentSceneManager(Ref<hv::ZentSceneManager> manager);
    const ViewID* ActiveView() const { return mActiveView; }
    ViewControllerStatus Status() const { return mStatus; }
    /// The top of the back stack, or the configuration's default view when the stack is empty.
    const ViewID* PrevoiusView() const;
    bool IsGameActive() const { return false; }
    size_t BackStackSize() const { return mPrevViewStack ? mPrevViewStack->size() : 0; }

    void LoadView(const ViewID* viewId, const std::vector<ViewLoadProperty>& properties = {});
    void LoadPreviousView() { LoadView(PrevoiusView()); }
    /// Whether LoadView would take this request now: false for no view, during a switch, while another holds the
    /// navigator. Screens that put up the busy dialog before a LoadView ask first: a refused request never ends,
    /// so nothing would take that dialog down again. Asking changes nothing and logs nothing.
    bool WouldTake(const ViewID* viewId, const std::vector<ViewLoadProperty>& properties = {}) const;
    /// The same question of the navigator, made if there is none yet.
    static bool TakesNow(const ViewID* viewId, const std::vector<ViewLoadProperty>& properties = {}) {
        auto navigator = pInstance();
        return navigator && navigator->WouldTake(viewId, properties);
    }
    void ClearStateCollection();
    /// Completes the switch in progress; nothing without one.
    void CompleteViewSwitch();
    /// The same completion, under the name game screens use.
    void OnViewSwitchCompleted() { CompleteViewSwitch(); }
    /// Whether a view switch is waiting on `manager`: it was handed the request's view and answered that it would say
    /// when the view is ready. A manager's later word (a lobby's reload answer, say) must not end another switch.
    bool WaitsOn(const hv::ZentSceneManager& manager) const;

    bool HoldViewController(const StatusHandler& handler);
    bool ReleaseViewController(const StatusHandler& handler);
    /// Only the authentication service may force the navigator free; any other caller is ignored. The busy dialog
    /// put up for the request or the loader it drops comes down with them: nothing else would end them.
    void ForceReleaseViewController(const StatusHandler& handler);

    void LoadViewErrorHandler(LoadViewError errorType, const std::shared_ptr<AlertDialogInfo>& alert = nullptr,
                              const Value& pResponseData = {}, const ViewID* redirectionView = nullptr);
    void LoadViewErrorHandler(LoadViewError errorType, const Value& pResponseData) {
        LoadViewErrorHandler(errorType, nullptr, pResponseData);
    }
    void LoadViewErrorHandler(LoadViewError errorType, const ViewID* redirectionView) {
        LoadViewErrorHandler(errorType, nullptr, {}, redirectionView);
    }
    void LoadViewErrorHandler(LoadViewError errorType, const std::shared_ptr<AlertDialogInfo>& alert,
                              const ViewID* redirectionView) {
        LoadViewErrorHandler(errorType, alert, {}, redirectionView);
    }

    void AddVewUpdateListner(ViewUpdateListener listener) { mOnViewUpdateListner.Add(std::move(listener)); }
    void RemoveViewUpdateListner(const ViewUpdateListener& listener) { mOnViewUpdateListner.Remove(listener); }
    void AddViewControllerStatusListner(const StatusHandler& handler);
    void RemoveViewControllerStatusListner(const StatusHandler& handler);

    std::string HandlerId() const override { return "ViewController"; }
    void OnViewControllerStatusUpdated(ViewControllerStatus, const ViewID*) override {}

    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// The request those options make; it has no serial until LoadView takes it.
    static ViewLoadConfig BuildRequest(const ViewID* view, const std::vector<ViewLoadProperty>& properties);
    /// Why the gate refuses the request: the line to log, or nothing when it passes.
    std::optional<std::string> Refusal(const ViewLoadConfig& request) const;
    void ShowStatusDialog();
    void SetStatus(ViewControllerStatus status, const StatusHandler* handler);
    /// The handler of the request in progress, or the current one.
    void SetStatus(ViewControllerStatus status);
    void Route();
    void SwitchView();
    void SwitchScene();
    Task LoadScene(uint64_t serial);
    Task Redirect(const ViewID* view);
    void RecordViewChange(const ViewID* oldView, const ViewID* newView);
    void UpdateBackStack(const ViewID* oldView);
    void FailureEnd(LoadViewError errorType, const std::shared_ptr<AlertDialogInfo>& alert, const Value& response);
    void DropLoader();
    void StartRedirect(const ViewID* view);
    void LogSwitch(const ViewLoadConfig& request, const StatusHandler* handler) const;
    void OnSceneLoaded(const std::string& name);
    void OnSceneUnloaded(const std::string& name);
    void OnActiveSceneChanged(const std::string& oldName, const std::string& newName);

    Ref<hv::ZentSceneManager> mSceneManager;
    const ViewID* mActiveView = nullptr;
    std::unique_ptr<std::vector<const ViewID*>> mPrevViewStack; // top at the back
    ViewControllerStatus mStatus = ViewControllerStatus::Free;
    Event<const ViewID*, const ViewID*> mOnViewUpdateListner;
    std::unique_ptr<std::vector<StatusHandler>> mViewControlHandlers;
    StatusHandler mCurrentHandler;
    std::shared_ptr<AbstractLoadView> mActiveViewLoader;
    std::optional<ViewLoadConfig> mActiveLoadConfig;
    bool mIsHeldExternally = false;
    std::shared_ptr<SceneLoad> asyncLoad;
    uint64_t mNextSerial = 1;
    double mSwitchStartedAt = 0;
};

} // namespace hv
