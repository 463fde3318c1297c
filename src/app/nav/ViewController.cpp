/*
 * Takes requests for views and carries out one switch at a time, either inside the current scene
 * or by loading another. LoadView() refuses or accepts a request, may first hand it to a loader
 * that asks again with the data, and then routes it to SwitchView() or SwitchScene(). A switch
 * lives in mActiveLoadConfig until CompleteViewSwitch(), FailureEnd() or a force release clears
 * it. Its serial lets code that resumes after a callback or a frame see that the switch is no
 * longer its own. Status and current handler change together in SetStatus(), which tells the
 * listeners.
 */
#include "app/nav/ViewController.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/LocaleKeys.h"
#include "app/core/AppNeighbours.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PersistentObject.h"
#include "app/core/ProcessStatics.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include <algorithm>

namespace hv {

namespace {
// Load progress from which LoadScene() allows the new scene to activate; below it the scene is
// held back.
constexpr float kActivationProgress = 0.9f;
constexpr const char* kNoView = "NONE";
constexpr const char* kAuthService = ViewControlHandler::AUTH_SERVICE;

// The one reference to the navigator. IsActive() only looks at it, while pInstance() passes it to
// KeepPersistent().
Ref<ViewController>& TheNavigator() {
    static Ref<ViewController> navigator;
    return navigator;
}
// Only the initialiser matters: it registers the hook that empties the reference when the process
// statics are reset.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { TheNavigator().Reset(); });

std::string NameOf(const ViewID* view) { return view ? view->LogName() : kNoView; }

double SinceStart() { return Engine::Get().GetClock().RealSinceStart(); }

// Six decimals, as std::to_string gives them: 1.5 becomes "1.500000".
std::string SecondsText(double s) { return std::to_string(s); }

/// A scene still loading for a switch that has ended (force-released, failed or replaced) must not come up: it would
/// stand without its view, under a navigator that believes the scene before it is on screen and hands that scene's
/// views to the newcomer's manager.
void Abandon(SceneLoad& load) {
    // A load that is already done keeps its result. Otherwise both flags are set, so the waiting
    // loop in LoadScene() ends too.
    if (load.isDone) return;
    load.failed = true;
    load.isDone = true;
}

void Log(const std::string& text, ZENTLogType type = ZENTLogType::Default) { GorvikUtils::Log(text, type); }
} // namespace

// ---- lifetime ----

Ref<ViewController> ViewController::pInstance() { return KeepPersistent(TheNavigator(), kObjectName); }

bool ViewController::IsActive() { return bool(TheNavigator()); }

void ViewController::OnCreated() {
    SetStatus(ViewControllerStatus::Free, nullptr);
    auto& scenes = Engine::Get().GetScenes();
    scenes.onLoaded.Add(Callback<const std::string&>::Bind(this, &ViewController::OnSceneLoaded));
    scenes.onUnloaded.Add(Callback<const std::string&>::Bind(this, &ViewController::OnSceneUnloaded));
    scenes.onActiveChanged.Add(
        Callback<const std::string&, const std::string&>::Bind(this, &ViewController::OnActiveSceneChanged));
}

// Removes the same three object-and-method bindings that OnCreated() added; the two lists must
// stay in step.
void ViewController::OnDestroyed() {
    auto& scenes = Engine::Get().GetScenes();
    scenes.onLoaded.Remove(Callback<const std::string&>::Bind(this, &ViewController::OnSceneLoaded));
    scenes.onUnloaded.Remove(Callback<const std::string&>::Bind(this, &ViewController::OnSceneUnloaded));
    scenes.onActiveChanged.Remove(
        Callback<const std::string&, const std::string&>::Bind(this, &ViewController::OnActiveSceneChanged));
}

// A null manager is ignored and the former one stays. A new one replaces it at once, after which
// WaitsOn() answers false for the old.
void ViewController::ZentSceneManager(Ref<hv::ZentSceneManager> manager) {
    if (!manager) return;
    mSceneManager = manager;
    Log("*** New Scenemanager loaded : " + manager->Name());
}

// The last view on the back stack, without taking it off; the configuration's default view when
// the stack is missing or empty.
const ViewID* ViewController::PrevoiusView() const {
    if (mPrevViewStack && !mPrevViewStack->empty()) return mPrevViewStack->back();
    return ApplicationConfig::Instance().DEFAULT_VIEW();
}

void ViewController::ClearStateCollection() {
    if (mPrevViewStack) mPrevViewStack->clear();
}

// ---- status ----

void ViewController::SetStatus(ViewControllerStatus status, const StatusHandler* handler) {
    // Any status but Free needs a handler that was given; without one the call changes nothing and
    // tells nobody. Free drops the current handler even when one is passed in.
    const bool hasHandler = handler && handler->IsSet();
    Log("***** before SetStatus : " + ToString(status) + " handler is " + (hasHandler ? "active" : "null"));
    if (status != ViewControllerStatus::Free && !hasHandler) return;
    mStatus = status;
    mCurrentHandler = status == ViewControllerStatus::Free ? StatusHandler() : *handler;
    if (ApplicationConfig::DeveloperConfig().VCLogLevel() >= ZENTLogLevel::DEBUG) {
        auto line = "View Contrl Handler Set to : " + ToString(status);
        if (hasHandler) line += " || by : " + handler->Id() + "- ID: " + handler->Id();
        Log(line, ZENTLogType::ViewController);
    }
    if (!mViewControlHandlers) return;
    auto listeners = *mViewControlHandlers; // a listener may unregister itself while it is told
    // A listener whose object is gone gives null here and is passed over; its entry stays in the
    // list.
    for (auto& listener : listeners)
        if (auto* h = listener.Get()) h->OnViewControllerStatusUpdated(status, mActiveView);
}

// Keeps the status change in the name of whoever asked for the running switch, or of the current
// handler when no switch runs. The handler is copied first, because the call below overwrites
// mCurrentHandler.
void ViewController::SetStatus(ViewControllerStatus status) {
    StatusHandler handler = mActiveLoadConfig ? mActiveLoadConfig->Handler : mCurrentHandler;
    SetStatus(status, &handler);
}

// Duplicates are not filtered: a handler added twice is told twice and needs two removals.
void ViewController::AddViewControllerStatusListner(const StatusHandler& handler) {
    if (!mViewControlHandlers) mViewControlHandlers = std::make_unique<std::vector<StatusHandler>>();
    mViewControlHandlers->push_back(handler);
}

void ViewController::RemoveViewControllerStatusListner(const StatusHandler& handler) {
    if (!mViewControlHandlers) return;
    auto& list = *mViewControlHandlers;
    // Matches by live object, not by id, so two listeners that share an id stay apart. Only the
    // first match goes.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& h) { return h.Get() == handler.Get(); });
    if (it != list.end()) list.erase(it);
}

// ---- requests ----

ViewController::ViewLoadConfig ViewController::BuildRequest(const ViewID* view,
                                                            const std::vector<ViewLoadProperty>& properties) {
    ViewLoadConfig request;
    request.ProcessingView = view;
    using Type = ViewLoadProperty::PropertyType;
    // Options are applied in order, so the last of a kind wins. CacheStateTree and ProgressBar
    // count as true when they carry no bool.
    for (auto& option : properties) {
        switch (option.Type) {
        case Type::CacheStateTree:
            request.CacheStateTree = option.Datas.At<bool>(0).value_or(true);
            break;
        case Type::Handler:
            if (auto handler = option.Datas.At<StatusHandler>(0)) request.Handler = *handler;
            break;
        case Type::ViewSwitchData:
            // Switch data is the first value alone, or null for an empty option, whereas request
            // data below keeps the whole argument list.
            request.ViewSwitchData = option.Datas.Empty() ? Value() : option.Datas[0];
            break;
        case Type::ViewRequestData:
            request.ViewRequestData = option.Datas;
            break;
        case Type::ProgressBar:
            request.DoShowStatusDialouge = option.Datas.At<bool>(0).value_or(true);
            break;
        }
    }
    return request;
}

std::optional<std::string> ViewController::Refusal(const ViewLoadConfig& request) const {
    auto active = mActiveView ? "|| Active View : " + NameOf(mActiveView) : std::string();
    // A running switch refuses everyone, even the handler that started it, so this test comes
    // before the comparison of handlers.
    if (mActiveLoadConfig)
        return Name() + " Busy || Processing View : " + NameOf(mActiveLoadConfig->ProcessingView) +
               " || Input View :" + NameOf(request.ProcessingView) + active;
    if (mStatus == ViewControllerStatus::Free) return std::nullopt;
    // While a loader fetches or somebody holds the navigator, only the same id passes. With a hold
    // by "SceneManager", a request naming "SceneManager" is taken, and one without a handler is
    // refused because an unset id equals nothing.
    if (request.Handler.SameId(mCurrentHandler)) return std::nullopt;
    return Name() + " OnHold by : " + mCurrentHandler.Id() + " || Input View :" + NameOf(request.ProcessingView) +
           active;
}

void ViewController::LogSwitch(const ViewLoadConfig& request, const StatusHandler* handler) const {
    auto line = Name() + "|| Active View :" + NameOf(mActiveView) +
                " || Input View :" + NameOf(request.ProcessingView) + " || Previous View :" + NameOf(PrevoiusView());
    if (handler && handler->IsSet()) line += " || Requested By " + handler->Id() + "- ID: " + handler->Id();
    Log(line, ZENTLogType::ViewController);
}

// Runs twice for a view that has a loader: the first pass starts the loader and returns, the
// second comes from the loader with its answer and does the switch. A refused request is logged
// and dropped, not queued.
void ViewController::LoadView(const ViewID* viewId, const std::vector<ViewLoadProperty>& properties) {
    ApplicationConfig::Instance().CheckView(viewId);
    if (!viewId) return; // a request for no view is ignored
    auto request = BuildRequest(viewId, properties);
    if (auto refusal = Refusal(request)) {
        Log(*refusal, ZENTLogType::ViewController);
        return;
    }
    request.serial = mNextSerial++;

    // On the loader's own request mActiveViewLoader is still set, so no second loader is made,
    // even if that request names another view.
    if (!mActiveViewLoader) {
        mActiveViewLoader = ApplicationConfig::Instance().GetLoader(viewId);
        if (mActiveViewLoader) {
            auto loader = mActiveViewLoader; // the loader may report a failure, which drops it, from LoadView
            if (request.Handler.IsSet()) loader->mRequestHandler = request.Handler;
            StatusHandler asLoader(loader);
            // Makes the loader the current handler before it runs, so that its next request passes
            // Refusal() and those of others do not.
            SetStatus(ViewControllerStatus::ViewRequest, &asLoader);
            if (request.ViewRequestData) loader->mArgs = request.ViewRequestData;
            LogSwitch(request, &asLoader);
            loader->LoadView();
            return;
        }
    }

    // A nameless request is made in the navigator's own name. One that comes from a loader gets
    // back the handler that first asked, so a holder whose request went through a loader is still
    // the holder when the switch ends.
    if (!request.Handler.IsSet())
        request.Handler = StatusHandler(this);
    else if (mActiveViewLoader && mActiveViewLoader->mRequestHandler.IsSet())
        request.Handler = mActiveViewLoader->mRequestHandler;
    LogSwitch(request, &request.Handler);
    // Must be set before the dialog goes up, because ShowStatusDialog() notes in it that there is
    // one to take down. No dialog is shown over the splash scene or before the first view.
    mActiveLoadConfig = request;
    if (request.DoShowStatusDialouge && mActiveView &&
        !SceneID::AreEqual(mActiveView->Scene, &ZENTGameState::SplashScreen()))
        ShowStatusDialog();
    Route();
}

// Applies the same test as LoadView() without starting anything. The answer holds only until the
// status next changes.
bool ViewController::WouldTake(const ViewID* viewId, const std::vector<ViewLoadProperty>& properties) const {
    ApplicationConfig::Instance().CheckView(viewId);
    return viewId && !Refusal(BuildRequest(viewId, properties));
}

void ViewController::ShowStatusDialog() {
    AppNeighbours::Call(AppNeighbours::Get().showStatusDialog);
    // ForceReleaseViewController() reads this flag to tell whether the dialog on screen belongs to
    // the switch.
    if (mActiveLoadConfig) mActiveLoadConfig->statusDialogUp = true;
}

void ViewController::Route() {
    if (!mActiveLoadConfig) return;
    const ViewID* view = mActiveLoadConfig->ProcessingView;
    // A scene reference is not of type View, so asking for the current scene by its SceneID loads
    // that scene again.
    const bool sameScene =
        view->ViewType() == ViewID::Type::View && mActiveView && SceneID::AreEqual(view->Scene, mActiveView->Scene);
    bool inPlace = sameScene;
    // With no view active yet, only the splash screen is shown in place; any other first view goes
    // through a scene load.
    if (!mActiveView) inPlace = ViewID::AreEqual(view, ApplicationConfig::Instance().SplashScreen());
    // The configuration may change the app mode here; it never refuses in this edition.
    if (!ApplicationConfig::Instance().PreloadConfig(view)) return;
    if (inPlace)
        SwitchView();
    else
        SwitchScene();
}

// ---- switching ----

void ViewController::SwitchView() {
    Log("***** lobby blank :  SwitchView called");
    SetStatus(ViewControllerStatus::ViewSwitch);
    if (!mSceneManager) {
        Log("***** Scene manager is null");
        return;
    }
    // The listeners told by SetStatus() may have force-released the navigator, so the switch is
    // looked at again before use.
    if (!mActiveLoadConfig) return;
    const auto serial = mActiveLoadConfig->serial;
    auto manager = mSceneManager;
    auto answer = manager->UpdateView(mActiveLoadConfig->ProcessingView, mActiveLoadConfig->ViewSwitchData);
    if (answer != UpdateViewStatus::Complete) return; // the manager completes or fails the switch later
    // UpdateView() may itself have ended this switch, and a new one may have begun. Completing
    // without comparing serials would end the newcomer: if this was switch 7 and 8 is now active,
    // nothing is done.
    if (mActiveLoadConfig && mActiveLoadConfig->serial == serial) CompleteViewSwitch();
}

void ViewController::SwitchScene() {
    if (!mActiveLoadConfig) return;
    SetStatus(ViewControllerStatus::SceneSwitch);
    mSwitchStartedAt = GorvikUtils::GetCurrentTimeInMilliseconds();
    Start(LoadScene(mActiveLoadConfig->serial), "SceneLoad");
}

// Runs over several frames on behalf of one switch. After each wait or call into a manager the
// switch may be gone, which is why it is checked again before its data is used.
Task ViewController::LoadScene(uint64_t serial) {
    asyncLoad.reset();
    // This is the manager of the scene being left. Its OnSceneToDestroy() task is started but not
    // awaited, so it runs alongside the load.
    if (auto manager = mSceneManager) {
        manager->EndState();
        Start(manager->OnSceneToDestroy());
    }
    auto& scenes = Engine::Get().GetScenes();
    Log("Scene switch triggered @ " +
            DateTime::Local(static_cast<int64_t>(mSwitchStartedAt)).Format("hh:mm:ss.fff tt") +
            "\nactive scene : " + scenes.Current(),
        ZENTLogType::ViewController);
    Log("Async scene load starts");
    Log("Request for sceneLoad : " + SecondsText(SinceStart()));
    // A switch without a registered manager still loads: the new scene's manager takes over.
    if (!mActiveLoadConfig) co_return;
    auto load = scenes.LoadAsync(mActiveLoadConfig->ProcessingView->Scene->SceneName);
    load->allowActivation = false;
    asyncLoad = load;
    while (!load->isDone) {
        // Checked every frame: once the switch has ended or another has taken its place, the scene
        // is abandoned instead of being activated.
        if (!mActiveLoadConfig || mActiveLoadConfig->serial != serial) {
            Abandon(*load);
            co_return;
        }
        Log("Loading progress: " + std::to_string(load->progress * 100) + "%");
        // At 0.45 the scene is still held back; at 0.9 it may activate, and the loop goes on until
        // the load reports itself done.
        if (load->progress >= kActivationProgress) load->allowActivation = true;
        co_await NextFrame();
    }
    Log("** Scene loaded success : " + SecondsText(SinceStart()) + " : " + (load->failed ? "False" : "True"));
    // Force-released, failed or replaced in the frame it came up: the switch is no longer this task's to finish.
    if (!mActiveLoadConfig || mActiveLoadConfig->serial != serial) co_return;
    if (load->failed) {
        // None shows no alert; it only ends the switch and tells the scene manager.
        LoadViewErrorHandler(LoadViewError::None);
        co_return;
    }
    // Read afresh instead of reusing the manager from the start of the load, since a manager that
    // registered in the meantime has replaced it. It is started before SwitchView() asks it for
    // the view.
    if (auto manager = mSceneManager) {
        manager->StartState(mActiveLoadConfig->ViewSwitchData);
        manager->OnSceneLoadComplete(mActiveLoadConfig->ProcessingView, PrevoiusView());
    }
    if (!mActiveLoadConfig || mActiveLoadConfig->serial != serial) co_return;
    auto* view = mActiveLoadConfig->ProcessingView;
    // A scene reference stands for its default view, which becomes the target and later the active
    // view. Without a default the reference itself is passed on.
    if (view->ViewType() == ViewID::Type::Scene)
        if (auto* def = view->Scene->DefaultView) mActiveLoadConfig->ProcessingView = def;
    Log("***** before SwitchView");
    SwitchView();
}

// The successful end of a switch, reached from SwitchView() when the manager answers Complete at
// once. Without a running switch it does nothing, so a second call is harmless.
void ViewController::CompleteViewSwitch() {
    if (!mActiveLoadConfig) return;
    DropLoader();
    if (mActiveLoadConfig->DoShowStatusDialouge) AppNeighbours::Call(AppNeighbours::Get().hideStatusDialog);
    mActiveLoadConfig->statusDialogUp = false; // a force release from the hooks below has nothing to take down
    // The switch stays set while the hooks run, because UpdateBackStack() reads it; a LoadView()
    // from a hook is therefore refused as busy. It is cleared before SetStatus(), so a status
    // listener can already ask for the next view.
    RecordViewChange(mActiveView, mActiveLoadConfig->ProcessingView);
    mActiveLoadConfig.reset();
    // A hold outlives the switches made under it: the navigator goes back to OnHold with the same
    // handler. Otherwise it becomes Free and the handler is dropped.
    SetStatus(mIsHeldExternally ? ViewControllerStatus::OnHold : ViewControllerStatus::Free, &mCurrentHandler);
}

// True only for the registered manager, and only during the ViewSwitch phase, so a manager of an
// earlier scene or a call during the scene load gets false.
bool ViewController::WaitsOn(const hv::ZentSceneManager& manager) const {
    return mActiveLoadConfig && mStatus == ViewControllerStatus::ViewSwitch && mSceneManager.Raw() == &manager;
}

void ViewController::RecordViewChange(const ViewID* oldView, const ViewID* newView) {
    // Switching to the view already shown leaves the back stack alone and tells neither the
    // manager nor the listeners.
    if (ViewID::AreEqual(oldView, newView)) return;
    // The stack is updated before anyone is told, so the hooks already see the new PrevoiusView().
    UpdateBackStack(oldView);
    mActiveView = newView;
    if (auto manager = mSceneManager) manager->OnViewSwitchComplete(newView, oldView);
    mOnViewUpdateListner.Invoke(newView, oldView);
}

// Going forward puts the view being left on the stack; going to a view already on it unwinds the
// stack instead. With [A, B] stacked and C active, a switch to D gives [A, B, C], while a switch
// to A removes B and A and leaves it empty. A request with CacheStateTree false changes nothing.
void ViewController::UpdateBackStack(const ViewID* oldView) {
    if (!mActiveLoadConfig || !oldView || !mActiveLoadConfig->CacheStateTree) return;
    if (!mPrevViewStack) {
        mPrevViewStack = std::make_unique<std::vector<const ViewID*>>(1, oldView);
        return;
    }
    const ViewID* processing = mActiveLoadConfig->ProcessingView;
    if (!processing) return;
    auto isScene = [](const ViewID* v) { return v->ViewType() == ViewID::Type::Scene; };
    // Decides whether this is a way back. A stacked scene reference counts only when the target is
    // a scene reference too.
    auto equals = [&](const ViewID* entry) {
        if (!isScene(entry)) return ViewID::AreEqual(entry, processing);
        return isScene(processing) && SceneID::AreEqual(entry->Scene, processing->Scene);
    };
    // Decides where unwinding stops. This test is wider: a stacked scene reference also matches a
    // plain view of its scene.
    auto matches = [&](const ViewID* entry) {
        if (!isScene(entry)) return ViewID::AreEqual(entry, processing);
        return SceneID::AreEqual(entry->Scene, processing->Scene);
    };
    auto& stack = *mPrevViewStack;
    if (std::none_of(stack.begin(), stack.end(), equals)) {
        stack.push_back(oldView);
        return;
    }
    while (!stack.empty()) {
        const ViewID* popped = stack.back();
        stack.pop_back();
        // The matching entry is taken off as well, because it is about to become the active view
        // and must not be its own predecessor.
        if (matches(popped)) break;
    }
}

// ---- hold ----

bool ViewController::HoldViewController(const StatusHandler& handler) {
    // Any current handler blocks a new hold, be it a holder, a loader or the one behind a running
    // switch. Asking again with the same id answers true and changes nothing.
    if (mCurrentHandler.IsSet()) {
        const bool same = handler.SameId(mCurrentHandler);
        Log(std::string(same ? "View Controller Already held By : " : "View Controller held By : ") + handler.Id(),
            ZENTLogType::ViewController);
        return same;
    }
    if (mStatus != ViewControllerStatus::Free) return false;
    // The flag goes first: the listeners told of the change may hold or release in their turn.
    mIsHeldExternally = true;
    SetStatus(ViewControllerStatus::OnHold, &handler);
    return true;
}

bool ViewController::ReleaseViewController(const StatusHandler& handler) {
    // Even the holder cannot release while a switch runs. The id must be that of the current
    // handler, so a holder whose loader is still fetching gets false as well.
    if (mActiveLoadConfig || !mCurrentHandler.IsSet() || !handler.SameId(mCurrentHandler)) return false;
    // Before the listeners hear of it: one that holds the navigator on hearing it is free keeps its hold.
    mIsHeldExternally = false;
    SetStatus(ViewControllerStatus::Free, nullptr);
    return true;
}

// Ends whatever is going on, hold included, without an alert and without calling LoadViewFailed().
// Only the authentication service's id is obeyed; any other call is silently ignored.
void ViewController::ForceReleaseViewController(const StatusHandler& handler) {
    if (handler.Id() != kAuthService) return;
    // A fetching loader would take its busy dialog down only through the switch it leads to; one still waiting on
    // the player has shown none, and a dialog on screen then is somebody else's.
    const bool dialogUp = (mActiveViewLoader && mActiveViewLoader->ShowedStatusDialog()) ||
                          (mActiveLoadConfig && mActiveLoadConfig->statusDialogUp);
    // The dialog question above has to be settled first: dropping the loader and clearing the
    // switch remove the flags it reads.
    DropLoader();
    if (asyncLoad) Abandon(*asyncLoad);
    if (dialogUp) AppNeighbours::Call(AppNeighbours::Get().hideStatusDialog);
    mActiveLoadConfig.reset();
    mIsHeldExternally = false; // before the listeners hear the navigator is free, as in a release
    SetStatus(ViewControllerStatus::Free, nullptr);
}

void ViewController::DropLoader() {
    if (!mActiveViewLoader) return;
    // Marks the loader as cleared before letting go of it, since a pending request may still keep
    // it alive and deliver an answer.
    mActiveViewLoader->ClearLoader();
    mActiveViewLoader.reset();
}

// ---- failures ----

void ViewController::LoadViewErrorHandler(LoadViewError errorType, const std::shared_ptr<AlertDialogInfo>& alert,
                                          const Value& pResponseData, const ViewID* redirectionView) {
    auto& n = AppNeighbours::Get();
    // A copy, because the alert shown for the answer may be attached to it below before it goes to
    // the scene manager.
    Value response = pResponseData;
    switch (errorType) {
    case LoadViewError::Alert:
        if (alert) AppNeighbours::Call(n.showAlert, alert);
        break;
    case LoadViewError::Redirection_Alert:
        // With no alert to answer, the redirection starts by itself; otherwise it waits until the
        // player has answered.
        if (!alert) {
            StartRedirect(redirectionView);
            break;
        }
        // The answer callback is registered before the alert is shown, so an immediate answer is
        // not missed. It may come much later, hence the check that a navigator still exists.
        AppNeighbours::Call(n.onAlertAnswered, alert, [redirectionView] {
            if (redirectionView && IsActive()) pInstance()->LoadView(redirectionView);
        });
        AppNeighbours::Call(n.showAlert, alert);
        break;
    case LoadViewError::Redirection:
        StartRedirect(redirectionView);
        break;
    case LoadViewError::InvalidData:
    case LoadViewError::Server_ServerError:
    case LoadViewError::Server_AuthFailed:
        // Without a server answer there is nothing to build an alert from, so only the caller's
        // alert, if given, is shown.
        if (pResponseData.IsNull()) {
            if (alert) AppNeighbours::Call(n.showAlert, alert);
            break;
        }
        // An alert built from the answer comes first, and its commands are routed before it is
        // shown. The general invalid-response text is used only when the answer yields none.
        if (auto info = n.responseAlert ? n.responseAlert(pResponseData) : nullptr) {
            AppNeighbours::Call(n.routeAlertCommands, info);
            AppNeighbours::Call(n.showAlert, info);
        } else if (n.simpleAlert) {
            // The answer goes on to the scene manager with the alert it was shown.
            info = n.simpleAlert(Engine::Get().GetTexts().Get(LocaleKeys::INVALID_RESPONSE));
            AppNeighbours::Call(n.setResponseAlert, response, info);
            if (info) AppNeighbours::Call(n.showAlert, info);
        }
        break;
    case LoadViewError::None:
        break;
    }
    // Reached for each error type, so the switch ends whether or not an alert was shown.
    FailureEnd(errorType, alert, response);
}

void ViewController::FailureEnd(LoadViewError errorType, const std::shared_ptr<AlertDialogInfo>& alert,
                                const Value& response) {
    DropLoader();
    if (asyncLoad) Abandon(*asyncLoad);
    // No switch here means that a loader failed before asking a second time; its busy dialog has
    // to come down too. A switch that asked for no dialog leaves the screen alone.
    if (!mActiveLoadConfig || mActiveLoadConfig->DoShowStatusDialouge)
        AppNeighbours::Call(AppNeighbours::Get().hideStatusDialog);
    if (mActiveLoadConfig) mActiveLoadConfig->statusDialogUp = false;
    SetStatus(mIsHeldExternally ? ViewControllerStatus::OnHold : ViewControllerStatus::Free);
    // The manager hears of the failure while a failed switch is still set, so a LoadView() from
    // within LoadViewFailed() is refused as busy.
    if (auto manager = mSceneManager) manager->LoadViewFailed(errorType, alert, response);
    mActiveLoadConfig.reset();
}

void ViewController::StartRedirect(const ViewID* view) {
    if (view) Start(Redirect(view), "Redirect");
}

Task ViewController::Redirect(const ViewID* view) {
    // Never inside the call that asked: the failure that redirects has not ended its switch yet.
    do {
        // Waits at least one frame, then for as long as a switch is running, since LoadView()
        // would refuse the redirection in the meantime.
        co_await NextFrame();
    } while (mActiveLoadConfig);
    // The back stack stays as it was before the failure. The request names no handler, so it is
    // refused if the navigator is on hold by then.
    LoadView(view, {ViewLoadProperty::CacheStateTree(false)});
}

// ---- engine scene events ----

void ViewController::OnSceneLoaded(const std::string& name) {
    Log("***** OnSceneLoaded: " + name + "  : " + SecondsText(SinceStart()));
    if (mActiveLoadConfig && mActiveLoadConfig->DoShowStatusDialouge)
        ShowStatusDialog(); // the new scene has its own busy canvas
}

void ViewController::OnSceneUnloaded(const std::string& name) {
    Log("***** OnSceneUnLoaded: " + name + "  : " + SecondsText(SinceStart()));
}

void ViewController::OnActiveSceneChanged(const std::string& oldName, const std::string& newName) {
    // An empty old name is logged as "Replaced", for example "Replaced, Lobby" when a scene named
    // Lobby becomes active.
    Log("OnActiveSceneChanged Scenes: " + (oldName.empty() ? std::string("Replaced") : oldName) + ", " + newName);
}

} // namespace hv
