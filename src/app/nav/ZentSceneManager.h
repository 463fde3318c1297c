#pragma once
// The base of every scene's manager: the navigator's partner inside the scene. A concrete manager registers itself
// as the navigator's scene manager when it is created, shows its scene's views when asked (UpdateView) and hears
// the scene and view changes. The base gives every scene the same back key, owns its pop-up stack and holds the
// canvases under which toasts, pop-ups, alerts and the busy dialog are placed.
//
// Steps: the start step (first frame) makes this the manager pop-ups register with and gives it a pop-up stack,
// holding the pop-ups of this scene that opened before it; each frame, the back key (Escape) closes the top pop-up that
// takes it, or runs the scene's own back action, except while the soft keyboard is open and for 0.2 s after it closed.
// A manager that overrides one of these steps replaces it: with its own start step it has no stack, and its back key
// always reaches TriggerBackAction. Disabling pauses (PauseState), enabling again resumes (ResumeState), destruction
// ends (EndState).
#include "app/core/BroadcastKeys.h"
#include "app/nav/CustomStack.h"
#include "app/nav/IViewControllerStatusHandler.h"
#include "engine/Callback.h"
#include "engine/Registry.h"
#include <memory>
#include <vector>

namespace hv {

class AlertDialogInfo;
class Canvas;

class ZentSceneManager : public Component, public IViewControllerStatusHandler {
public:
    static constexpr const char* VIEW_UPDATE_HANDLER_ID = "SceneManager";

    /// The base of the pop-ups that go on a scene's stack (alerts, the busy dialog, web pages ...). While enabled it
    /// is on the stack of the manager that last ran the base start step; the back key reaches it when on top.
    class PopupManager : public Component {
    public:
        static constexpr const char* POPUP_ID = "popId";
        static constexpr const char* POPUP_VARIANT = "popVar";
        static constexpr int kDefaultLayer = 59;
        static void Describe(Class<PopupManager>& c);

        Ref<hv::Canvas> _Canvas;
        Ref<Object> _PopupRectTx;
        bool _HandleDeviceBack = true;
        bool _IgnoreBackAction = false;
        int _PopUpId = 0;
        std::string _VariantId;

        virtual void OnClickBackListener() = 0;
        /// Shown or hidden as the stack decides; only active pop-ups react.
        virtual void OnStateChanged(bool isVisible, bool isActive);
        /// Destroys the pop-up at the end of the frame; from then on it counts as gone.
        void ClosePopup() {
            mClosing = true;
            ::hv::Destroy(Owner());
        }
        /// Closed, refused by its scene, or destroyed.
        bool IsClosing() const { return mClosing; }
        /// Goes on the stack of the manager pop-ups register with (done when enabled).
        void Register();
        /// Leaves that stack while it stays on screen (a dialog fading out): the back key goes past it.
        void Unregister();

        void OnEnabled() override;
        void OnDisabled() override;
        void OnDestroyed() override;

    protected:
        virtual void Enable() {}
        virtual void Disable() {}
        virtual void Destroy() {}

    private:
        bool mClosing = false;
    };

    static void Describe(Class<ZentSceneManager>& c);

    // Set in the scene.
    Ref<Object> _TransitionImage;
    Ref<Object> _ToastCanvas, _SubLobbyCanvas, _PopupCanvas, _Transition_Canvas, _AlertCanvas, _StatusDialog_Canvas;
    std::vector<BroadcastKeys> _AllowNotifications;
    /// Called after the scene's own back action, with the manager's object.
    Callback<Ref<Object>> BackActionReciverCB;

    Ref<Object> ToastCanvas() const { return _ToastCanvas; }
    Ref<Object> SubLobbyCanvas() const { return _SubLobbyCanvas; }
    Ref<Object> PopupCanvas() const { return _PopupCanvas; }
    Ref<Object> TransitionCanvas() const { return _Transition_Canvas; }
    Ref<Object> AlertCanvas() const { return _AlertCanvas; }
    Ref<Object> StatusDialogCanvas() const { return _StatusDialog_Canvas; }
    const std::vector<BroadcastKeys>& AllowNotifications() const { return _AllowNotifications; }
    bool IsAllowedToProcessAuthRequiredNotification() const { return mIsAllowedToProcessAuthRequiredNotification; }
    bool IsLevelProcessed() const { return mIsLevelProcessed; }
    /// The stack exists and holds an active pop-up.
    bool IsPopupActive() const { return ActivePopups && ActivePopups->Count() > 0; }

    std::string HandlerId() const override { return VIEW_UPDATE_HANDLER_ID; }
    void OnViewControllerStatusUpdated(ViewControllerStatus, const ViewID*) override {}

    /// Show `view` (one of this scene's) with the request's switch data. Complete: shown now. InComplete or Redirect:
    /// call LodViewCompleted() when ready. Failed: report a failure through the navigator's error handler.
    virtual UpdateViewStatus UpdateView(const ViewID* view, const Value& data) = 0;
    virtual UpdateViewStatus UpdateView(const std::string& view, const Callback<>& callback, const Args& data) {
        return UpdateViewStatus::InComplete;
    }
    virtual void StartState(const Value& data) {}
    virtual void EndState() {}
    virtual void PauseState() {}
    virtual void ResumeState() {}
    /// The scene's back action, then BackActionReciverCB.
    virtual void TriggerBackAction();
    virtual void OnClickBackListener() {}
    virtual void OnSceneLoadComplete(const ViewID* currView, const ViewID* prevView) {}
    virtual void OnViewSwitchComplete(const ViewID* currView, const ViewID* prevView) {}
    /// Shows the transition image and ends a frame later; run by the navigator when the scene is to be replaced.
    virtual Task OnSceneToDestroy();
    virtual void LoadViewFailed(LoadViewError errorType, const std::shared_ptr<AlertDialogInfo>& alert,
                                const Value& pResponseData) {}

    /// This scene's pop-up stack; null until the base start step ran.
    std::unique_ptr<CustomStack<PopupManager>> ActivePopups;
    /// The manager that ran the base start step last: new pop-ups register on its stack.
    static Ref<ZentSceneManager> LocalInstance();
    /// That manager's pop-up canvas; empty while there is none.
    static Ref<Object> LocalPopupCanvas();
    /// Whether a pop-up opened now would stay: that manager takes new pop-ups, or there is none.
    static bool PopupsAllowed();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    friend class PopupManager;
    virtual bool AllowPopupInit() { return true; }
    virtual void OnPopupInit() {}
    virtual void OnPopupClose() {}
    virtual void OnAllPopupClosed() {}
    /// Once a frame, after the back key.
    virtual void UpdateState() {}
    /// Completes the view switch this manager was handed, when the navigator still waits on it.
    void LodViewCompleted();

    bool mIsLevelProcessed = false;
    bool mIsAllowedToProcessAuthRequiredNotification = true;
    bool mIsStatePaused = false;
    bool mIsKeyBoardOpen = false;

private:
    void OnBackKey() { mBackPressed = true; }
    Task KeyboardClose();
    bool mBackPressed = false;
    bool mBackSubscribed = false;
};

} // namespace hv
