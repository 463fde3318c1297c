/*
 * Ties a scene's manager to the navigator, the back key and the pop-up stack. The first-frame step
 * publishes the manager in one shared slot, where pop-ups look it up when they are enabled,
 * disabled or destroyed. A back key event only sets a flag; the next OnFrame() consumes it and
 * either closes the top pop-up or runs the scene's back action. Enabling, disabling and
 * destruction drive the resume, pause and end hooks that concrete managers override.
 */
#include "app/nav/ZentSceneManager.h"
#include "app/config/Constants.h"
#include "app/core/AppNeighbours.h"
#include "app/core/GorvikUtils.h"
#include "app/core/ProcessStatics.h"
#include "app/nav/ViewController.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace hv {

namespace {
// One slot for all managers: the last to run the base OnFirstFrame() replaces the one before it.
Ref<ZentSceneManager>& Local() {
    static Ref<ZentSceneManager> local;
    return local;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { Local().Reset(); });

bool KeyboardVisible() {
    // The hook may be unset, in which case the keyboard counts as closed and the back key is never
    // held up.
    auto& visible = AppNeighbours::Get().softKeyboardVisible;
    return visible && visible();
}
} // namespace

void ZentSceneManager::Describe(Class<ZentSceneManager>& c) {
    c.Field("_TransitionImage", &ZentSceneManager::_TransitionImage);
    c.Field("_ToastCanvas", &ZentSceneManager::_ToastCanvas);
    c.Field("_SubLobbyCanvas", &ZentSceneManager::_SubLobbyCanvas);
    c.Field("_PopupCanvas", &ZentSceneManager::_PopupCanvas);
    c.Field("_Transition_Canvas", &ZentSceneManager::_Transition_Canvas);
    c.Field("_AlertCanvas", &ZentSceneManager::_AlertCanvas);
    c.Field("_StatusDialog_Canvas", &ZentSceneManager::_StatusDialog_Canvas);
    c.Field("_AllowNotifications", &ZentSceneManager::_AllowNotifications);
    c.Method("TriggerBackAction", &ZentSceneManager::TriggerBackAction);
}

Ref<ZentSceneManager> ZentSceneManager::LocalInstance() { return Local(); }

Ref<Object> ZentSceneManager::LocalPopupCanvas() {
    auto manager = Local();
    return manager ? manager->PopupCanvas() : nullptr;
}

bool ZentSceneManager::PopupsAllowed() {
    auto manager = Local();
    // Having no manager counts as allowed, in line with Register(), which then leaves the pop-up
    // open without a stack.
    return !manager || manager->AllowPopupInit();
}

void ZentSceneManager::TriggerBackAction() {
    OnClickBackListener();
    if (BackActionReciverCB) BackActionReciverCB(Owner());
}

Task ZentSceneManager::OnSceneToDestroy() {
    // Without an image the task still yields once, so whoever runs it sees the same steps.
    if (_TransitionImage) _TransitionImage->SetActive(true);
    co_yield Value(true);
}

void ZentSceneManager::LodViewCompleted() {
    if (!ViewController::IsActive()) return;
    // Only a switch handed to this manager: the lobby also answers reloads, and one that came in while a machine's
    // scene was loading would end that switch, leaving the navigator sure the machine was up over the lobby.
    auto navigator = ViewController::pInstance();
    if (navigator->WaitsOn(*this)) navigator->CompleteViewSwitch();
}

void ZentSceneManager::OnFirstFrame() {
    // The slot and the new stack must both be in place before the Register() calls below, which
    // find the manager through Local() and add to its ActivePopups.
    Local() = Ref<ZentSceneManager>(this);
    ActivePopups = std::make_unique<CustomStack<PopupManager>>();
    // A pop-up may open on this scene in the frame it came up, before this step (a notification shown as the switch
    // ends): it went on the stack of the scene being left, or on none. Left there, the back key would not reach it
    // and a web page would be drawn over it. It belongs on this scene's stack.
    std::vector<Ref<PopupManager>> early;
    Owner()->GetAllInChildren<PopupManager>(early);
    for (auto& popup : early)
        if (popup->Enabled()) popup->Register();
}

void ZentSceneManager::OnFrame() {
    // The flag is taken in every frame, before the keyboard check, so a press made while the
    // keyboard is up is dropped and not replayed later.
    const bool back = std::exchange(mBackPressed, false);
    if (KeyboardVisible()) {
        mIsKeyBoardOpen = true;
        Start(KeyboardClose());
        // Leaving here also skips UpdateState(). During the delay after closing, UpdateState()
        // runs again and only the back key stays blocked.
        return;
    }
    if (!mIsKeyBoardOpen && back) {
        auto top = ActivePopups ? ActivePopups->Peek() : Ref<PopupManager>();
        // _IgnoreBackAction is tested first and wins when both flags are set: the scene gets the
        // key. With neither flag set, the pop-up stays and the key is swallowed.
        if (!top || top->_IgnoreBackAction) {
            TriggerBackAction();
        } else if (top->_HandleDeviceBack) {
            // Popped before its listener runs, so a pop-up opened by the listener is not the one
            // removed.
            ActivePopups->Pop();
            top->OnClickBackListener();
        }
    }
    UpdateState();
}

Task ZentSceneManager::KeyboardClose() {
    while (KeyboardVisible())
        co_await NextFrame();
    co_await Seconds(Constants::KeyboardCloseTimer);
    mIsKeyBoardOpen = false;
}

void ZentSceneManager::OnEnabled() {
    // OnDisabled() keeps the subscription, so without this flag each new enable would add the
    // handler again.
    if (!mBackSubscribed) {
        Engine::Get().GetUi().onBack.Add(Callback<>::Bind(this, &ZentSceneManager::OnBackKey));
        mBackSubscribed = true;
    }
    // The first enable ends here; ResumeState() only follows an earlier pause.
    if (!mIsStatePaused) return;
    mIsStatePaused = false;
    ResumeState();
}

void ZentSceneManager::OnDisabled() {
    mIsStatePaused = true;
    PauseState();
}

void ZentSceneManager::OnDestroyed() {
    // An equal callback is built from the same object and method to find the one added. Left in
    // place, it would call into a destroyed manager.
    if (mBackSubscribed) Engine::Get().GetUi().onBack.Remove(Callback<>::Bind(this, &ZentSceneManager::OnBackKey));
    EndState();
}

// ---- pop-ups ----

void ZentSceneManager::PopupManager::Describe(Class<PopupManager>& c) {
    c.Field("_Canvas", &PopupManager::_Canvas);
    c.Field("_PopupRectTx", &PopupManager::_PopupRectTx);
    c.Field("_HandleDeviceBack", &PopupManager::_HandleDeviceBack);
    c.Field("_IgnoreBackAction", &PopupManager::_IgnoreBackAction);
    c.Field("_PopUpId", &PopupManager::_PopUpId);
    c.Field("_VariantId", &PopupManager::_VariantId);
    c.Method("ClosePopup", &PopupManager::ClosePopup);
}

void ZentSceneManager::PopupManager::OnStateChanged(bool isVisible, bool isActive) {
    if (!isActive) return;
    if (isVisible)
        Enable();
    else
        Disable();
}

void ZentSceneManager::PopupManager::OnEnabled() { Register(); }

void ZentSceneManager::PopupManager::Register() {
    auto local = Local();
    if (!local) return;
    if (!local->AllowPopupInit()) {
        // A refused pop-up is closed at once: it gets no stack entry and no click tag, and
        // OnPopupInit() is not called.
        ClosePopup();
        return;
    }
    if (!local->ActivePopups) local->ActivePopups = std::make_unique<CustomStack<PopupManager>>();
    const int layer = _Canvas ? _Canvas->sortingOrder : kDefaultLayer;
    Ref<PopupManager> self(this);
    local->ActivePopups->EnableHandler(static_cast<int64_t>(Obj().InstanceId()), self, layer,
                                       [self](bool visible, bool active) {
                                           if (self) self->OnStateChanged(visible, active);
                                       });
    // Clicks inside the pop-up are reported with the pop-up they were made in.
    if (auto& tag = AppNeighbours::Get().tagPopupClicks) tag(Obj(), std::to_string(_PopUpId), _VariantId);
    // Called last, so an override already finds the pop-up on the stack.
    local->OnPopupInit();
}

// OnPopupClose() is not called here; that waits for OnDestroyed().
void ZentSceneManager::PopupManager::Unregister() {
    auto local = Local();
    if (local && local->ActivePopups) local->ActivePopups->RemoveHandler(static_cast<int64_t>(Obj().InstanceId()));
}

void ZentSceneManager::PopupManager::OnDisabled() {
    auto local = Local();
    if (local && local->ActivePopups) local->ActivePopups->DisableHandler(static_cast<int64_t>(Obj().InstanceId()));
}

void ZentSceneManager::PopupManager::OnDestroyed() {
    mClosing = true;
    if (auto local = Local(); local && local->ActivePopups) {
        // Removal comes before the count, so the closing pop-up is not included: when the last one
        // goes, the count is 0 and OnAllPopupClosed() runs.
        local->ActivePopups->RemoveHandler(static_cast<int64_t>(Obj().InstanceId()));
        local->OnPopupClose();
        GorvikUtils::Log("[VC] Popups Count : " + std::to_string(local->ActivePopups->Count()));
        if (local->ActivePopups->Count() == 0) local->OnAllPopupClosed();
    }
    // This is the pop-up's own hook, not the engine call used in ClosePopup(), and it runs even
    // without a manager.
    Destroy();
}

} // namespace hv
