#pragma once
// The one place where parsed server notifications are delivered. Texts arrive from the real-time server, from the
// short-URL fetches of pushes and links, and from in-app link commands. Each is shown now or queued:
//  - explicit ones open a pop-up that holds the navigator, one at a time, never during a spin, while the navigator
//    is busy, while another pop-up is on screen (the scene's, an alert or a web page), while onboarding plays or
//    before the lobby is ready;
//  - auto ones open a toast, one at a time, once the lobby is ready and no onboarding plays (spins do not matter);
//  - implicit ones are broadcast on the bus under their configured key with their payload.
// Nothing goes without a usable network; without a session only messages that need none go: at once, a pop-up as
// soon as the navigator is free and no other pop-up is open. Queued messages are ordered by priority (lower first),
// then by arrival, and are worked off on SpinStop, LobbyReady, OnBoardPlaying, NetworkStatus READY, the navigator
// going Free, an explicit pop-up closing and the last other pop-up closing.
// The manager lives on the persistent object "NotificationManager", made on first use.
#include "app/config/ApplicationConfig.h"
#include "app/core/IBroadcastListner.h"
#include "app/nav/IViewControllerStatusHandler.h"
#include "messages/notifications/INotificationPopupListener.h"
#include "messages/notifications/NotificationMessage.h"
#include "messages/notifications/NotificationURL.h"
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace hv {

class NotificationManager final : public Component,
                                  public IViewControllerStatusHandler,
                                  public INotificationPopupListener,
                                  public IBroadcastListner {
public:
    static constexpr const char* INSTANCE_NAME = "NotificationManager";
    /// The number a NetworkStatus broadcast carries for a ready network.
    static constexpr int kNetworkReady = 5;

    using Queue = std::map<int, std::list<std::shared_ptr<NotificationMessage>>>;

    static Ref<NotificationManager> Instance();
    static bool Exists();

    /// The entry for a notification text; one that does not parse is dropped.
    void NotifcationHandler(const std::string& text, NotificationOrigin origin);
    void ProcessNotification(const std::shared_ptr<NotificationMessage>& message);
    void SetNotification(const std::shared_ptr<NotificationMessage>& message);
    void AddNotificationToQueue(const std::shared_ptr<NotificationMessage>& message);
    void SetDisplayExplicitNotification(const std::shared_ptr<NotificationMessage>& message);
    void SetDisplayAutoNotification(const std::shared_ptr<NotificationMessage>& message);
    static void AddPendingNotification(Queue& queue, std::shared_ptr<NotificationMessage> message);
    static std::shared_ptr<NotificationMessage> GetPendingNotification(Queue& queue);
    void ProcessPendingNotification();
    void ProcessPendingAutoNotification();
    /// Sign-out: empties the three queues (states, flags and addresses stay).
    void ClearNotificationQueue();
    /// Without a session: the first queued explicit message that needs none, shown now if the navigator is free.
    void ShowNextWithoutSession();
    void SetAppMode(const std::string& appMode);

    /// Queues a short address; the queue is fetched one address at a time, in arrival order. Addresses that are
    /// not on the edition's hosts are logged (without their query values) and dropped.
    void AddURLToQueue(NotificationURL url);
    NotificationState ShortenURLState() const { return mShortenURLState; }
    bool IsProcessingPushNotification() const { return mIsProcessingPushNotification; }
    ApplicationConfig::Mode AppMode() const { return mAppMode; }

    NotificationState State() const { return mNotificationState; }
    NotificationState AutoNotificationState() const { return mAutoNotificationState; }
    size_t QueuedCount(NotificationType type) const;

    std::string HandlerId() const override { return INSTANCE_NAME; }
    void OnViewControllerStatusUpdated(ViewControllerStatus status, const ViewID* view) override;
    void ReleaseViewController() override;
    void PopupClosed(NotificationType type) override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnDestroyed() override;

private:
    bool NavigatorFree() const;
    /// A pop-up the player is looking at that is not one of ours: the scene's stack, an alert or a web page.
    static bool OtherPopupOpen();
    /// Works off the pop-up queue once the other pop-ups on screen have closed; one wait at a time.
    void WaitForOtherPopups();
    Task ProcessOnceOtherPopupsClose();
    bool SceneAllows(const NotificationMessage& message) const;
    bool MayGoNow(const NotificationMessage& message) const;
    void LogQueued(const NotificationMessage& message) const;
    void Broadcast(const NotificationMessage& message) const;
    Ref<Object> Show(const std::shared_ptr<NotificationMessage>& message, Ref<Object> canvas);

    Task ObtainNotificationFromURL();
    Task GetNotification(NotificationURL url);

    std::deque<NotificationURL> notificationURLQueue;
    NotificationState mShortenURLState = NotificationState::FREE;
    bool mIsProcessingPushNotification = false;
    Queue mExplicitNotificationList, mAutoNotificationList, mImplicitNotificationList;
    NotificationState mNotificationState = NotificationState::FREE;
    NotificationState mAutoNotificationState = NotificationState::FREE;
    ApplicationConfig::Mode mAppMode = ApplicationConfig::Mode::NONE;
    TaskHandle mOtherPopupsWait;
    bool isLobbyReady = true;
    bool isGameActive = false;
    bool isOnBoardPlaying = false;
};

} // namespace hv
