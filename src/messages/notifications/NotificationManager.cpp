/*
 * Routes each parsed message to a pop-up, a toast or the bus, or parks it in one of three priority
 * queues. ProcessNotification checks the gates and passes the message to SetNotification or
 * AddNotificationToQueue; bus keys, navigator status, PopupClosed and a waiting task later bring
 * queued ones back. One FREE/BUSY state for pop-ups and one for toasts link these calls: each
 * turns BUSY before something is shown and FREE in PopupClosed, so whatever is shown has to report
 * its closing. Short addresses have their own queue, and their answers enter through
 * NotifcationHandler like other texts.
 */
#include "messages/notifications/NotificationManager.h"

#include "app/core/AssetParser.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PersistentObject.h"
#include "app/core/ProcessStatics.h"
#include "app/nav/ViewController.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "media/web/WebViewController.h"
#include "messages/AlertDialog.h"
#include "messages/notifications/NotificationNeighbours.h"
#include "messages/notifications/NotificationRequest.h"

namespace hv {

HV_COMPONENT(NotificationManager);

namespace {

// One list for adding and removing the listener, so that both name the same keys.
const std::vector<BroadcastKeys> kKeys = {BroadcastKeys::SpinStart, BroadcastKeys::SpinStop, BroadcastKeys::LobbyReady,
                                          BroadcastKeys::OnBoardPlaying, BroadcastKeys::NetworkStatus};

Ref<NotificationManager>& TheManager() {
    static Ref<NotificationManager> manager;
    return manager;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { TheManager().Reset(); });

void Log(const std::string& line) { GorvikUtils::Log(line, ZENTLogType::Notification); }
const char* Flag(bool flag) { return flag ? "True" : "False"; }

Ref<hv::ZentSceneManager> SceneManager() {
    if (!ViewController::IsActive()) return nullptr;
    return ViewController::pInstance()->ZentSceneManager();
}

} // namespace

Ref<NotificationManager> NotificationManager::Instance() {
    auto& manager = TheManager();
    if (manager) return manager;
    // The reference is stored before the manager registers itself, so a callback during
    // registration that asks for the instance finds this one and does not make a second.
    manager = AddPersistent<NotificationManager>(INSTANCE_NAME);
    ViewController::pInstance()->AddViewControllerStatusListner(StatusHandler(manager.Get()));
    BroadcastManager::AddListener(kKeys, Ref<Component>(manager.Get()));
    return manager;
}

bool NotificationManager::Exists() { return bool(TheManager()); }

void NotificationManager::OnDestroyed() {
    BroadcastManager::RemoveListener(kKeys, Ref<Component>(this));
    if (ViewController::IsActive()) ViewController::pInstance()->RemoveViewControllerStatusListner(StatusHandler(this));
    // Cleared only while it still points here; the late end of an old manager must not drop a
    // newer one.
    if (TheManager().Get() == this) TheManager().Reset();
}

void NotificationManager::NotifcationHandler(const std::string& text, NotificationOrigin origin) {
    auto message = NotificationMessage::Parse(text);
    if (!message) return;
    SetAppMode(message->AppMode);
    Log("Notification Parse : Success");
    // Set before processing, which may show or broadcast the message within the same call.
    message->notifSource = origin;
    ProcessNotification(message);
}

// Called for each text that parses, even if its message is then queued. A name not listed here
// sets NONE, so the mode of an earlier message does not linger.
void NotificationManager::SetAppMode(const std::string& appMode) {
    using Mode = ApplicationConfig::Mode;
    if (appMode == "SLOTS")
        mAppMode = Mode::SLOTS;
    else if (appMode == "COMMON")
        mAppMode = ApplicationConfig::Instance().GetDefaultMode();
    else if (appMode == "HVSPORTS")
        mAppMode = Mode::SPORTS;
    else if (appMode == "TVSHOWS")
        mAppMode = Mode::BRIX;
    else
        mAppMode = Mode::NONE;
}

// With no active navigator this answers true, as there is no switch or holder to wait for.
bool NotificationManager::NavigatorFree() const {
    return !ViewController::IsActive() || ViewController::pInstance()->Status() == ViewControllerStatus::Free;
}

bool NotificationManager::OtherPopupOpen() {
    auto scene = SceneManager();
    return (scene && scene->IsPopupActive()) || AlertDialog::IsActive() || WebViewController::IsActive();
}

void NotificationManager::WaitForOtherPopups() {
    // Several messages may ask while the same pop-up is open; the running wait serves them all,
    // since it works off the queue and not one message.
    if (mOtherPopupsWait.IsRunning()) return;
    mOtherPopupsWait = Start(ProcessOnceOtherPopupsClose(), "otherPopups");
}

Task NotificationManager::ProcessOnceOtherPopupsClose() {
    co_await Until([] { return !OtherPopupOpen(); });
    // Looked at again because one of our own pop-ups may have opened during the wait. In that case
    // its PopupClosed carries the queue on.
    if (mNotificationState != NotificationState::FREE) co_return;
    if (NotificationNeighbours::Get().SessionActive())
        ProcessPendingNotification();
    else
        ShowNextWithoutSession();
}

// A scene that takes messages needing a session lets everything through; another one passes only
// the bus keys on its list. Parse sets the bus key just for implicit messages, so the list is
// meant for those. Without a scene nothing passes and the message is queued.
bool NotificationManager::SceneAllows(const NotificationMessage& message) const {
    auto scene = SceneManager();
    if (!scene) return false;
    if (scene->IsAllowedToProcessAuthRequiredNotification()) return true;
    const auto& allowed = scene->AllowNotifications();
    return std::find(allowed.begin(), allowed.end(), message.broadCastKey) != allowed.end();
}

// The gates get stricter by type. During a spin in a ready lobby without onboarding, an implicit
// and an auto message pass, while an explicit one fails on isGameActive. An auto message that is
// not calm falls through to the last test, which needs calm as well, and so is refused.
bool NotificationManager::MayGoNow(const NotificationMessage& message) const {
    if (!NotificationNeighbours::Get().NetworkUsable()) return false;
    const bool calm = isLobbyReady && !isOnBoardPlaying;
    if (message.notifType == NotificationType::Implicit) return true;
    if (message.notifType == NotificationType::Auto && calm) return true;
    return NavigatorFree() && mNotificationState == NotificationState::FREE && !isGameActive && calm &&
           !OtherPopupOpen();
}

void NotificationManager::ProcessNotification(const std::shared_ptr<NotificationMessage>& message) {
    if (!message) return;
    // Without a session neither the network nor the scene is asked; what counts is whether the
    // message needs a session and whether something is in its way.
    if (!NotificationNeighbours::Get().SessionActive()) {
        // A pop-up needs the navigator's hold, which a switch in progress or another holder refuses: such news
        // waits for the navigator to come free instead of being lost (a start-up link's answer often comes back
        // while the first screen is still being switched to).
        const bool popupMustWait =
            message->notifType == NotificationType::Explicit && (!NavigatorFree() || OtherPopupOpen());
        if (message->isAuthRequired || mNotificationState == NotificationState::BUSY || popupMustWait)
            AddNotificationToQueue(message);
        else
            SetNotification(message);
        // The wait is started only for an open pop-up. If the navigator itself is busy, its change
        // to Free calls ShowNextWithoutSession, so no task is needed.
        if (popupMustWait && NavigatorFree()) WaitForOtherPopups();
        return;
    }
    if (MayGoNow(*message) && SceneAllows(*message)) {
        SetNotification(message);
        return;
    }
    LogQueued(*message);
    AddNotificationToQueue(message);
    // No callback here tells that an alert or a web page has closed, so without this wait the
    // message would sit until some unrelated event worked off the queue.
    if (message->notifType == NotificationType::Explicit && OtherPopupOpen()) WaitForOtherPopups();
}

// Lists most of what MayGoNow weighs, but not the network, the navigator or the scene's answer. If
// all the flags shown look favourable, one of those three held the message back.
void NotificationManager::LogQueued(const NotificationMessage& message) const {
    Log("Notification " + message.key + "is added to queue ");
    Log(std::string("because isGameActive : ") + Flag(isGameActive) + " isLobbyReady : " + Flag(isLobbyReady) +
        " isOnBoardPlaying : " + Flag(isOnBoardPlaying) + " otherPopupOpen : " + Flag(OtherPopupOpen()) +
        " Notification State : " + hv::ToString(mNotificationState) + " type : " + hv::ToString(message.notifType));
}

void NotificationManager::SetNotification(const std::shared_ptr<NotificationMessage>& message) {
    switch (message->notifType) {
    case NotificationType::Explicit:
        SetDisplayExplicitNotification(message);
        return;
    case NotificationType::Auto:
        // MayGoNow does not look at the toast state, so a second toast is caught here and joins
        // the end of its priority's list.
        if (mAutoNotificationState == NotificationState::BUSY)
            AddNotificationToQueue(message);
        else
            SetDisplayAutoNotification(message);
        return;
    case NotificationType::Implicit:
        Broadcast(*message);
        return;
    // Such a message is neither shown nor queued; it ends here, as it does in
    // AddNotificationToQueue.
    case NotificationType::None:
        return;
    }
}

void NotificationManager::Broadcast(const NotificationMessage& message) const {
    // The payload travels as the first argument, and may be an empty value if its record could not
    // be built.
    BroadcastManager::BroadcastMessage(message.broadCastKey, Args{message.data});
}

void NotificationManager::AddNotificationToQueue(const std::shared_ptr<NotificationMessage>& message) {
    switch (message->notifType) {
    case NotificationType::Explicit:
        AddPendingNotification(mExplicitNotificationList, message);
        return;
    case NotificationType::Auto:
        AddPendingNotification(mAutoNotificationList, message);
        return;
    case NotificationType::Implicit:
        AddPendingNotification(mImplicitNotificationList, message);
        return;
    case NotificationType::None:
        return;
    }
}

// Null means that the asset could not be made, and both callers then undo their BUSY state. An
// object without an AssetParser still counts as shown, although nobody hands it the message.
Ref<Object> NotificationManager::Show(const std::shared_ptr<NotificationMessage>& message, Ref<Object> canvas) {
    Ref<Object> popup;
    try {
        popup = Engine::Get().GetAssets().Instantiate(message->popupAsset, canvas);
    } catch (const std::exception& e) {
        LogError("notifications", "the pop-up of '{}' could not be made: {}", message->key, e.what());
        return nullptr;
    }
    if (auto parser = popup->Get<AssetParser>()) parser->SetAsset(Value(Ref<Component>(this)), Args{Value(message)});
    return popup;
}

void NotificationManager::SetDisplayExplicitNotification(const std::shared_ptr<NotificationMessage>& message) {
    if (!ViewController::pInstance()->HoldViewController(StatusHandler(this))) {
        // Callers look for a free navigator first; should it still refuse, the message keeps its place in line.
        LogWarning("notifications", "the navigator is not free: '{}' waits", message->key);
        mExplicitNotificationList[message->priority].push_front(message);
        return;
    }
    // Set only once the navigator is held and before the pop-up is made, so that explicit messages
    // arriving meanwhile are queued.
    mNotificationState = NotificationState::BUSY;
    auto scene = SceneManager();
    if (Show(message, scene ? scene->PopupCanvas() : nullptr)) return;
    // Nothing could be shown: give the navigator back and go on with the queue.
    ReleaseViewController();
    // The order matters: PopupClosed goes on with the queue only if the navigator is free, so the
    // release comes first. The state is still BUSY during that release, so a Free status reported
    // from within it starts nothing. The failed message has already left the queue and is not
    // tried again.
    PopupClosed(NotificationType::Explicit);
}

void NotificationManager::SetDisplayAutoNotification(const std::shared_ptr<NotificationMessage>& message) {
    mAutoNotificationState = NotificationState::BUSY;
    auto scene = SceneManager();
    if (Show(message, scene ? scene->ToastCanvas() : nullptr)) return;
    // A toast that could not be made is treated as closed, which frees the state and tries the
    // next one. Each failing message has left the queue by then, so the chain ends.
    PopupClosed(NotificationType::Auto);
}

void NotificationManager::AddPendingNotification(Queue& queue, std::shared_ptr<NotificationMessage> message) {
    queue[message->priority].push_back(std::move(message));
}

// The map is sorted by priority, so its first list holds the lowest number. With a and b queued at
// priority 1 and c at 3, the calls return a, b, c and then null, even if c arrived first.
std::shared_ptr<NotificationMessage> NotificationManager::GetPendingNotification(Queue& queue) {
    if (queue.empty()) return nullptr;
    auto first = queue.begin();
    auto message = first->second.front();
    first->second.pop_front();
    // No empty list may stay in the map: front() above relies on it, and so do the callers that
    // take a non-empty map to mean a waiting message.
    if (first->second.empty()) queue.erase(first);
    return message;
}

size_t NotificationManager::QueuedCount(NotificationType type) const {
    const Queue* queue = type == NotificationType::Explicit   ? &mExplicitNotificationList
                         : type == NotificationType::Auto     ? &mAutoNotificationList
                         : type == NotificationType::Implicit ? &mImplicitNotificationList
                                                              : nullptr;
    size_t count = 0;
    if (queue)
        for (const auto& [priority, list] : *queue)
            count += list.size();
    return count;
}

// Starts at most one toast and one pop-up per call; the rest follow as PopupClosed comes in.
// Implicit messages are all sent, whatever the spin, lobby or onboarding flags say.
void NotificationManager::ProcessPendingNotification() {
    if (!NotificationNeighbours::Get().SessionActive()) return;
    const bool calm = !isGameActive && isLobbyReady && !isOnBoardPlaying;
    if (mAutoNotificationState == NotificationState::FREE && calm && !mAutoNotificationList.empty())
        ProcessPendingAutoNotification();
    if (!mExplicitNotificationList.empty() && calm && NavigatorFree()) {
        if (OtherPopupOpen())
            WaitForOtherPopups();
        else if (auto message = GetPendingNotification(mExplicitNotificationList))
            SetDisplayExplicitNotification(message);
    }
    Queue implicit;
    // Swapped out before sending: a listener may cause new implicit messages to be queued, and
    // these go into the emptied member instead of the queue being drained, so the loop is sure to
    // end.
    implicit.swap(mImplicitNotificationList);
    while (auto message = GetPendingNotification(implicit))
        Broadcast(*message);
}

void NotificationManager::ProcessPendingAutoNotification() {
    // PopupClosed comes here directly, so the queue and the state are checked again and not taken
    // for granted.
    if (mAutoNotificationList.empty() || mAutoNotificationState != NotificationState::FREE) return;
    if (auto message = GetPendingNotification(mAutoNotificationList)) SetDisplayAutoNotification(message);
}

void NotificationManager::ClearNotificationQueue() {
    Log("Clear notiifcation queue");
    mAutoNotificationList.clear();
    mExplicitNotificationList.clear();
    mImplicitNotificationList.clear();
}

// Gives back the navigator only. The state stays BUSY until PopupClosed, so a closing pop-up has
// to make both calls.
void NotificationManager::ReleaseViewController() {
    if (ViewController::IsActive()) ViewController::pInstance()->ReleaseViewController(StatusHandler(this));
    Log("View controller released by notif manager");
}

// If the navigator is still held when a pop-up closes, nothing is started now; its later change to
// Free picks up the queue.
void NotificationManager::PopupClosed(NotificationType type) {
    if (type == NotificationType::Auto) {
        mAutoNotificationState = NotificationState::FREE;
        ProcessPendingAutoNotification();
        Log("Toast says closing");
    } else if (type == NotificationType::Explicit) {
        mNotificationState = NotificationState::FREE;
        if (!NotificationNeighbours::Get().SessionActive())
            ShowNextWithoutSession();
        else if (NavigatorFree())
            ProcessPendingNotification();
        Log("Popup says closing");
    }
}

// Without a session the queue is not worked off, but a message that needs none was only queued because a pop-up
// was still on screen (closing pop-ups animate away) or the navigator was busy: it follows once both are free
// rather than waiting for a sign-in.
void NotificationManager::ShowNextWithoutSession() {
    if (!NavigatorFree()) return;
    if (OtherPopupOpen()) return WaitForOtherPopups();
    for (auto& [priority, list] : mExplicitNotificationList)
        for (auto it = list.begin(); it != list.end(); ++it) {
            // Messages that need a session are stepped over and keep their place. With one of
            // those at priority 1 and a free one at 2, the second is shown and the first stays.
            if ((*it)->isAuthRequired) continue;
            auto message = std::move(*it); // the list entry goes next
            list.erase(it);
            // The key is passed as a copy because priority refers into the very entry being
            // erased. After this, list and it are dangling, so the loops must be left, as the
            // return below does.
            if (list.empty()) mExplicitNotificationList.erase(int(priority));
            // Shown only after it has left the queue, since this call can change the same map: a
            // refused hold puts the message back in front, and a failed pop-up leads here again
            // through PopupClosed.
            SetDisplayExplicitNotification(message);
            return;
        }
}

void NotificationManager::OnViewControllerStatusUpdated(ViewControllerStatus status, const ViewID*) {
    // A scene switch counts as the end of a spin, so a SpinStop that never arrives does not hold
    // the queue back for good.
    if (status == ViewControllerStatus::SceneSwitch) isGameActive = false;
    if (status != ViewControllerStatus::Free || mNotificationState != NotificationState::FREE) return;
    if (!NotificationNeighbours::Get().SessionActive()) {
        ShowNextWithoutSession();
        return;
    }
    auto scene = SceneManager();
    // A scene that does not take messages needing a session leaves the queue untouched; a later
    // event tries again.
    if (scene && scene->IsAllowedToProcessAuthRequiredNotification()) ProcessPendingNotification();
}

void NotificationManager::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    auto firstBool = [&]() -> std::optional<bool> { return datas ? datas->At<bool>(0) : std::nullopt; };
    switch (key) {
    case BroadcastKeys::SpinStart:
        Log("Hold notification in queue");
        isGameActive = true;
        return;
    case BroadcastKeys::SpinStop:
        isGameActive = false;
        ProcessPendingNotification();
        Log("Release notification from queue");
        return;
    case BroadcastKeys::NetworkStatus: {
        auto state = datas ? datas->At<int>(0) : std::nullopt;
        auto scene = SceneManager();
        // A broadcast without a number leaves the optional empty, which compares unequal to the
        // ready value, so nothing is started.
        if (state == kNetworkReady && NavigatorFree() && mNotificationState == NotificationState::FREE && scene &&
            scene->IsAllowedToProcessAuthRequiredNotification())
            ProcessPendingNotification();
        return;
    }
    case BroadcastKeys::LobbyReady:
        // A broadcast without a flag keeps the old value, yet the queue is still worked off below.
        if (auto flag = firstBool()) isLobbyReady = *flag;
        ProcessPendingNotification();
        Log(std::string("lobby ready : ") + Flag(isLobbyReady));
        return;
    case BroadcastKeys::OnBoardPlaying:
        if (auto flag = firstBool()) isOnBoardPlaying = *flag;
        ProcessPendingNotification();
        Log(std::string("onboard playing : ") + Flag(isOnBoardPlaying));
        return;
    default:
        return;
    }
}

void NotificationManager::AddURLToQueue(NotificationURL url) {
    if (!NotificationURL::IsTrusted(url.Url)) {
        LogWarning("notifications", "not fetched, not a host of this edition: {}", NotificationURL::ForLog(url.Url));
        return;
    }
    Log("SURL added to Queue");
    notificationURLQueue.push_back(std::move(url));
    // A running fetch task finds the new address in its own loop; a second task would fetch two at
    // a time and could break the arrival order.
    if (mShortenURLState != NotificationState::FREE) return;
    mShortenURLState = NotificationState::BUSY;
    Start(ObtainNotificationFromURL());
}

Task NotificationManager::ObtainNotificationFromURL() {
    while (!notificationURLQueue.empty()) {
        // Moved out before the wait, so that nothing refers into the queue while further addresses
        // are added to it.
        NotificationURL next = std::move(notificationURLQueue.front());
        notificationURLQueue.pop_front();
        co_await GetNotification(std::move(next));
    }
    // Nothing suspends between the last look at the queue and this line, so on a single thread no
    // address can slip in without a task to fetch it.
    mShortenURLState = NotificationState::FREE;
}

// The address is taken by value because the coroutine needs it after suspending, when a caller's
// reference might be gone.
Task NotificationManager::GetNotification(NotificationURL url) {
    Log("[Shorten URL] : " + NotificationURL::ForLog(url.Url));
    if (url.Url.empty()) co_return;
    mIsProcessingPushNotification = true;
    auto request = NotificationRequest::LoadShortURL(url.Url);
    co_await HTTPRequest::SendReq_Async(request);
    // An alert takes precedence: if the answer carries one, a notification in the same answer is
    // not delivered.
    if (request->aInfo) {
        AlertDialog::CreateServerAlert(request->aInfo);
    } else if (request->notification) {
        Log("Notification Parse : Success");
        NotifcationHandler(request->RawData, url.Source);
    }
    mIsProcessingPushNotification = false;
}

} // namespace hv
