/*
 * Takes a notification pop-up from its filling to its removal. SetAsset keeps the manager as
 * listener, prepares the broadcasts and fills the title and blocks; a tap returns through the
 * click target to OnClickActionButton, which tries HandleAction and then ProceedAction. Closing
 * releases the navigator, sends the broadcasts and destroys the owner, at once or after an
 * animation, with mClosing marking a close under way. SetAsset has to come first: without a
 * listener, neither the navigator nor the manager's slot can be released.
 */
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include "app/core/BalanceUpdate.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include "messages/MessagesNeighbours.h"
#include "messages/notifications/UINotificationPopupContents.h"
#include "messages/popups/MenuAnimHelper.h"
#include "net/AlertDialogInfo.h"
#include "ui/lists/SwipeViewHandler.h"

namespace hv {

void AbstractNotificationPopupHandler::Describe(Class<AbstractNotificationPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_NotificationType", &AbstractNotificationPopupHandler::_NotificationType);
    c.Field("contentSize", &AbstractNotificationPopupHandler::contentSize);
    c.Field("_AllowParentToFillContents", &AbstractNotificationPopupHandler::_AllowParentToFillContents);
    c.Field("_BroadcastKeys", &AbstractNotificationPopupHandler::_BroadcastKeys);
    c.Field("_BroadcastMessages", &AbstractNotificationPopupHandler::_BroadcastMessages);
    c.Field("_EnablePopupCloseCallback", &AbstractNotificationPopupHandler::_EnablePopupCloseCallback);
    c.Field("_ReleaseAutoPopupNotifLockOnFill", &AbstractNotificationPopupHandler::_ReleaseAutoPopupNotifLockOnFill);
    c.Field("isAnimationEnabled", &AbstractNotificationPopupHandler::isAnimationEnabled);
    c.Field("AutoDestroyDuration", &AbstractNotificationPopupHandler::AutoDestroyDuration);
    c.Field("_Title", &AbstractNotificationPopupHandler::_Title);
    c.Field("_PopupContents", &AbstractNotificationPopupHandler::_PopupContents);
    c.Field("_MultiContentSwipeViewHandler", &AbstractNotificationPopupHandler::_MultiContentSwipeViewHandler);
    c.Field("mediaURLVersion", &AbstractNotificationPopupHandler::mediaURLVersion);
    c.Field("isCloseAnimationEnabled", &AbstractNotificationPopupHandler::isCloseAnimationEnabled);
    c.Field("isEnableDefaultAnimation", &AbstractNotificationPopupHandler::isEnableDefaultAnimation);
    c.Field("tweenCloseSpeed", &AbstractNotificationPopupHandler::tweenCloseSpeed);
    c.Field("_TweenPosition", &AbstractNotificationPopupHandler::_TweenPosition);
    c.Field("_TweenAlpha", &AbstractNotificationPopupHandler::_TweenAlpha);
    c.Field("_MenuAnimHelper", &AbstractNotificationPopupHandler::_MenuAnimHelper);
    c.Field("_ToastAnimation", &AbstractNotificationPopupHandler::_ToastAnimation);
    c.Field("AnimationEndDuration", &AbstractNotificationPopupHandler::AnimationEndDuration);
    c.Field("_PopupLaunchBackgroundMusic", &AbstractNotificationPopupHandler::_PopupLaunchBackgroundMusic);
    c.Method("OnClickDefaultCloseButton", &AbstractNotificationPopupHandler::OnClickDefaultCloseButton);
    c.Method("ClosePopup", &AbstractNotificationPopupHandler::ClosePopup);
}

// The manager is held as a plain component and cast at each use. The result is null before the
// first accepted fill, so code that can run that early has to test it.
INotificationPopupListener* AbstractNotificationPopupHandler::NotificationPopupListeners() const {
    return mListener ? dynamic_cast<INotificationPopupListener*>(mListener.Get()) : nullptr;
}

void AbstractNotificationPopupHandler::SetAsset(Value target, const Args& dataList) {
    auto component = target.Opt<Ref<Component>>();
    // The target is checked before any member changes, so a refused fill leaves the pop-up as it
    // was.
    if (!component || !*component || !dynamic_cast<INotificationPopupListener*>(component->Get())) {
        LogError("notifications", "a notification pop-up was filled without its manager");
        return;
    }
    mListener = *component;
    // Emptied first, so that a second fill does not send each broadcast twice.
    mBroadcastInfo.clear();
    for (size_t i = 0; i < _BroadcastKeys.size(); ++i) {
        Value message;
        // Keys and texts are paired by index. With three keys and the texts "a" and "", the first
        // key gets "a" and the other two get null, which BroadCast skips unless
        // SetBroadcastMessage supplies a value.
        if (i < _BroadcastMessages.size() && !_BroadcastMessages[i].empty()) message = Value(_BroadcastMessages[i]);
        mBroadcastInfo.push_back({_BroadcastKeys[i], message});
    }
    // The cast at the top has succeeded, so the listener is not null here. The manager is told at
    // the fill and need not wait for the pop-up to go.
    if (_ReleaseAutoPopupNotifLockOnFill) NotificationPopupListeners()->PopupClosed(_NotificationType);
    mNotification = dataList.FirstAs<NotificationMessage>();
    mNotificationContent = mNotification ? mNotification->detail : nullptr;
    if (_AllowParentToFillContents && mNotificationContent) {
        if (contentSize == NotificationContentSize::One) {
            FillTitle(mNotificationContent->titleList);
            if (const auto& blocks = mNotificationContent->conts; _PopupContents && blocks)
                _PopupContents->FillContent(ClickTarget(), *blocks, MediaURL());
        } else if (const auto& conts = mNotificationContent->conts; _MultiContentSwipeViewHandler && conts) {
            // One page per block, in order; each page's handler fills itself from its block.
            const auto& blocks = *conts;
            // Items are numbered from 1 and blocks from 0: three blocks become items 1, 2 and 3,
            // and Init receives 3.
            for (size_t k = 0; k < blocks.size(); ++k)
                _MultiContentSwipeViewHandler->AddItem(static_cast<int>(k) + 1, Args{blocks[k]}); // named k
            _MultiContentSwipeViewHandler->Init(static_cast<int>(blocks.size()));
            _MultiContentSwipeViewHandler->Refresh();
        }
    }
    // This call comes last, when the listener, notification and broadcasts are in place. It is
    // made even without a notification or with the common filling switched off, and receives the
    // whole argument list as one nested value, followed by the type.
    FillContent(Args{Value(dataList), Value(_NotificationType)});
}

UINotificationPopupContents::ClickTarget AbstractNotificationPopupHandler::ClickTarget() {
    return [self = Ref<AbstractNotificationPopupHandler>(this)](int c, int a, const std::string& type) {
        if (self) self->OnClickActionButton(c, a, type);
    };
}

// Version 1 selects url, and any other number selects MediaURLV2.
std::string AbstractNotificationPopupHandler::MediaURL() const {
    if (!mNotificationContent) return {};
    return mediaURLVersion == 1 ? mNotificationContent->url : mNotificationContent->MediaURLV2;
}

// Blocks are compared by pointer, so an equal copy is not found. The -1 for a missing block can go
// straight into ActionAt, which answers a negative position with null.
int AbstractNotificationPopupHandler::ContentPosition(const std::shared_ptr<Container>& block) const {
    if (!block || !mNotificationContent) return -1;
    const auto& conts = mNotificationContent->conts;
    if (!conts) return -1;
    const auto& blocks = *conts;
    for (size_t k = 0; k < blocks.size(); ++k)
        if (blocks[k] == block) return static_cast<int>(k);
    return -1;
}

void AbstractNotificationPopupHandler::FillTitle(const std::optional<std::vector<std::string>>& titleList) {
    if (!titleList) return;
    // The shorter list sets the limit: with three labels and two titles, the third label keeps its
    // text.
    for (size_t i = 0; i < _Title.size() && i < titleList->size(); ++i)
        if (_Title[i]) _Title[i]->SetText((*titleList)[i]);
}

void AbstractNotificationPopupHandler::OnClickActionButton(int contentPosition, int actionPosition,
                                                           const std::string& buttonType) {
    // A true result from HandleAction means the tap is dealt with, and the default action is left
    // out.
    if (!HandleAction(contentPosition, actionPosition, buttonType))
        ProceedAction(contentPosition, actionPosition, buttonType);
}

std::shared_ptr<Action> AbstractNotificationPopupHandler::ActionAt(int contentPosition, int actionPosition,
                                                                   const std::string& buttonType) const {
    // Negative positions are refused before the casts to size_t below, which would turn -1 into a
    // huge index.
    if (!mNotificationContent || contentPosition < 0 || actionPosition < 0) return nullptr;
    const auto& conts = mNotificationContent->conts;
    if (!conts) return nullptr;
    const auto& blocks = *conts;
    if (static_cast<size_t>(contentPosition) >= blocks.size()) return nullptr;
    const auto& block = blocks[contentPosition];
    // Only buttons and images have a list to look in; another type leaves the pointer null and so
    // yields no action.
    const auto* list = buttonType == ActionType::Button  ? &block->btnList
                       : buttonType == ActionType::Image ? &block->imgList
                                                         : nullptr;
    if (!list || !*list || static_cast<size_t>(actionPosition) >= (*list)->size()) return nullptr;
    return (**list)[actionPosition];
}

void AbstractNotificationPopupHandler::ProceedAction(int contentPosition, int actionPosition,
                                                     const std::string& buttonType) {
    auto action = ActionAt(contentPosition, actionPosition, buttonType);
    if (!action) return;
    if (action->cmd == ActionCommand::LoadURI) {
        // Content that is not an object gives an empty Json, which fails the string test below.
        // The pop-up stays open after a link command, whether or not an address was found.
        const Json url = action->content.IsObject() ? action->content["url"] : Json();
        if (url.IsString() && !url.Text().empty())
            if (auto& open = MessagesNeighbours::Get().openUrl) open(url.Text());
        return;
    }
    ClosePopup();
}

// One close can pass here more than once, for example from LoadView and again from ClosePopup, so
// the listener's ReleaseViewController has to accept repeated calls.
void AbstractNotificationPopupHandler::ReleaseNavigator() {
    if (_NotificationType != NotificationType::Explicit) return;
    if (auto* listener = NotificationPopupListeners()) listener->ReleaseViewController();
}

void AbstractNotificationPopupHandler::BroadCast() {
    // Without a notification the broadcasts carry a time of 0.
    const double received = mNotification ? mNotification->ReceivedTime : 0.0;
    for (const auto& info : mBroadcastInfo) {
        if (info.key == BroadcastKeys::None || info.message.IsNull()) continue;
        // A balance goes out as its one record, stamped with the notification's time.
        if (auto update = info.message.As<BalanceUpdate>())
            BroadcastManager::BroadcastMessage(info.key, Args{Value(update->With(update->flight, received))});
        else
            BroadcastManager::BroadcastMessage(info.key, Args{info.message, Value(received)});
    }
}

void AbstractNotificationPopupHandler::PlayLaunchMusic() const {
    if (_PopupLaunchBackgroundMusic.empty()) return;
    auto clip = AudioClips::Find(_PopupLaunchBackgroundMusic);
    auto sound = SoundManager::instance();
    if (clip && sound) sound->PlaySingle(clip, true);
}

// Only keys already listed by SetAsset are changed, and an unknown key adds nothing. It has to be
// called after SetAsset, which rebuilds the list and would discard an earlier value.
void AbstractNotificationPopupHandler::SetBroadcastMessage(BroadcastKeys key, const Value& message) {
    for (auto& info : mBroadcastInfo)
        if (info.key == key) info.message = message;
}

// Null can mean an unknown key or a listed key that has no message yet.
Value AbstractNotificationPopupHandler::BroadcastMessageOf(BroadcastKeys key) const {
    for (const auto& info : mBroadcastInfo)
        if (info.key == key) return info.message;
    return Value();
}

void AbstractNotificationPopupHandler::ClosePopup() {
    // Released before the mClosing test, so that a repeated call still frees the navigator while
    // the rest of the close runs once.
    ReleaseNavigator();
    if (mClosing) return;
    // Set before the broadcasts, so that a receiver that calls ClosePopup in response does not
    // send them again.
    mClosing = true;
    BroadCast();
    if (isCloseAnimationEnabled && StartCloseAnimation()) return;
    Destroy(Owner());
}

// True means that a later step will destroy the owner; false leaves that to the caller. The alpha
// tween alone does not count as such a step.
bool AbstractNotificationPopupHandler::StartCloseAnimation() {
    // A pop-up closed before its animator has begun to open it has no turn-off to play: it goes at once, so that
    // no unseen pop-up is left over the screen.
    const bool opening =
        _MenuAnimHelper && _MenuAnimHelper->_animator && _MenuAnimHelper->_animator->StateName() != "Off";
    if (opening && !mTurnedOff) {
        // The animator plays the turn-off; its end (PopupTurnedOff) destroys the pop-up.
        _MenuAnimHelper->TurnOff();
        return true;
    }
    if (_TweenAlpha) _TweenAlpha->PlayReverse();
    bool later = false;
    if (_TweenPosition) {
        if (isEnableDefaultAnimation) {
            // Played in reverse, the tween ends at its from value. Changing the sign sends the
            // pop-up out at the opposite x: a from.x of -600 makes it end at 600.
            _TweenPosition->from.x = -_TweenPosition->from.x;
            _TweenPosition->duration = tweenCloseSpeed;
        }
        // Added only now, so that the end of the opening tween cannot destroy the pop-up, and
        // before PlayReverse, so that the end of the closing one is not missed.
        _TweenPosition->onFinished.Add(Callback<>::Function([self = Ref<AbstractNotificationPopupHandler>(this)] {
            if (self) Destroy(self->Owner());
        }));
        _TweenPosition->PlayReverse();
        later = true;
    }
    // With a position tween as well, both run and whichever finishes first removes the pop-up.
    if (_ToastAnimation) {
        _ToastAnimation->SetBool("PlayForward", false);
        _ToastAnimation->SetBool("PlayReverse", true);
        Start(CloseAnimatorAnimationComplete());
        later = true;
    }
    return later;
}

Task AbstractNotificationPopupHandler::CloseAnimatorAnimationComplete() {
    // The wait is a fixed time and does not follow the animator, so AnimationEndDuration has to
    // cover the closing clip or the clip is cut short.
    co_await Seconds(AnimationEndDuration);
    Destroy(Owner());
}

void AbstractNotificationPopupHandler::PopupTurnedOff() {
    // A close that is already under way only waited for the animation: finishing it must not start another close
    // (a second turn-off would never end, and the manager's slot would stay taken).
    // Its broadcasts went out when the close began, and go only once.
    if (mClosing) {
        ReleaseNavigator();
        Destroy(Owner());
        return;
    }
    // Set before TurnedOff, so that a ClosePopup made from there does not ask the animator for a
    // second turn-off.
    mTurnedOff = true; // the animation has played: closing from here on goes at once
    TurnedOff();
}

void AbstractNotificationPopupHandler::LoadView(const std::shared_ptr<AlertDialogInfo>& info) {
    // The navigator is freed before the router runs, so that the action it starts does not find it
    // still held by this pop-up. Without a router or info, the pop-up only closes.
    ReleaseNavigator();
    if (auto& router = MessagesNeighbours::Get().alertDialogActionListener; router && info) router(info);
    ClosePopup();
}

void AbstractNotificationPopupHandler::LoadView(const ViewID* viewId, const std::vector<ViewLoadProperty>& properties) {
    ReleaseNavigator();
    // With no active view controller the load is skipped, but the pop-up still closes.
    if (ViewController::IsActive()) ViewController::pInstance()->LoadView(viewId, properties);
    ClosePopup();
}

// This close plays no animation. Setting mClosing before the broadcasts makes a ClosePopup called
// by one of their receivers return early.
void AbstractNotificationPopupHandler::OnClickDefaultCloseButton() {
    ReleaseNavigator();
    mClosing = true;
    BroadCast();
    Destroy(Owner());
}

// The manager is told here rather than in the closing methods, so that its slot is held until the
// pop-up is really gone, whichever way it was closed.
void AbstractNotificationPopupHandler::OnDestroyed() {
    auto* listener = NotificationPopupListeners();
    if (_EnablePopupCloseCallback && listener) {
        listener->PopupClosed(_NotificationType);
        return;
    }
    GorvikUtils::Log("Please tick enablepopupclosecallback in the subclass of AbstractNotificationPopupHandler to "
                     "release the notification state");
}

} // namespace hv
