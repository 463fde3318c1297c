#pragma once
// The base of every notification pop-up and toast. The manager instantiates the template and fills it with
// SetAsset(manager, [message]); the base fills titles and content blocks from the message's detail, routes clicks
// (the subclass's HandleAction first, the default action when it answers false), sends the template's broadcasts
// when it closes, gives the navigator back (explicit pop-ups, on every close path) and, when its object is
// destroyed, tells the manager that its slot is free.
//
// The template's broadcasts are two parallel lists: `_BroadcastKeys` and `_BroadcastMessages` (a text each; an
// entry with key None or no message is skipped). Subclasses may replace messages while filling. Each goes out as
// [message, the notification's receive time].
//
// Opening and closing: a pop-up with a `_MenuAnimHelper` opens through its animator and, with
// isCloseAnimationEnabled, closes through it (the end of the turn-off animation destroys it); a toast with a
// `_ToastAnimation` plays its animator backwards and goes AnimationEndDuration seconds later. Without either, the
// tweens below serve.
//
// Content: with contentSize One the base fills the titles and `_PopupContents`; with Many it adds one page per
// content block to `_MultiContentSwipeViewHandler`, and each page's handler fills itself from its block.
#include "app/core/AssetParser.h"
#include "app/core/BroadcastKeys.h"
#include "messages/notifications/INotificationPopupListener.h"
#include "messages/notifications/NotificationMessage.h"
#include "messages/notifications/UINotificationPopupContents.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class AlertDialogInfo;
class Animator;
class Label;
class MenuAnimHelper;
class SwipeViewHandler;
class TweenAlpha;
class TweenPosition;
class ViewID;
class ViewLoadProperty;

struct BroadCastInfo {
    BroadcastKeys key = BroadcastKeys::None;
    Value message;
};

class AbstractNotificationPopupHandler : public AssetParser {
public:
    static void Describe(Class<AbstractNotificationPopupHandler>& c);
    static constexpr int AUTO_DESTROY_DEFAULT_DURATION = 5;

    // Set in the template.
    NotificationType _NotificationType = NotificationType::Explicit;
    NotificationContentSize contentSize = NotificationContentSize::One;
    bool _AllowParentToFillContents = true;
    std::vector<BroadcastKeys> _BroadcastKeys;
    std::vector<std::string> _BroadcastMessages;
    bool _EnablePopupCloseCallback = true;
    bool _ReleaseAutoPopupNotifLockOnFill = false;
    bool isAnimationEnabled = false;
    int AutoDestroyDuration = AUTO_DESTROY_DEFAULT_DURATION;
    std::vector<Ref<Label>> _Title;
    Ref<UINotificationPopupContents> _PopupContents;
    Ref<SwipeViewHandler> _MultiContentSwipeViewHandler;
    int mediaURLVersion = 1;
    /// Closing plays the tweens below before the pop-up goes: the fade starts, the position tween plays back (to
    /// the mirrored side when isEnableDefaultAnimation) over tweenCloseSpeed seconds and its end destroys the pop-up.
    /// A fade alone does not delay the destruction.
    bool isCloseAnimationEnabled = false;
    bool isEnableDefaultAnimation = true;
    float tweenCloseSpeed = 0.6f;
    Ref<TweenPosition> _TweenPosition;
    Ref<TweenAlpha> _TweenAlpha;
    Ref<MenuAnimHelper> _MenuAnimHelper;
    /// A toast's animator: closing sets its bools "PlayForward" false and "PlayReverse" true.
    Ref<Animator> _ToastAnimation;
    float AnimationEndDuration = 1;
    /// A sound clip's name that pop-ups which announce themselves play once when they start; empty: silent.
    std::string _PopupLaunchBackgroundMusic;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}
    /// The end of the turn-off animation. When a close started it, the pop-up goes now; otherwise the animation
    /// was the player's way of closing, and the pop-up's own close runs (TurnedOff).
    void PopupTurnedOff() final;

    void FillTitle(const std::optional<std::vector<std::string>>& titleList);
    /// Entry for clicks on content buttons ("BTN") and images ("IMG").
    void OnClickActionButton(int contentPosition, int actionPosition, const std::string& buttonType);
    /// The default action: CLOSE and unknown commands close; LOAD_URL opens content["url"] and stays open.
    void ProceedAction(int contentPosition, int actionPosition, const std::string& buttonType);
    void ClosePopup();
    /// Runs the alert command through the router, then closes.
    void LoadView(const std::shared_ptr<AlertDialogInfo>& info);
    /// Asks the navigator for a view, then closes.
    void LoadView(const ViewID* viewId, const std::vector<ViewLoadProperty>& properties);
    /// For a template's close button: broadcasts and goes at once.
    void OnClickDefaultCloseButton();

    /// The click entry of this pop-up, for content layouts.
    UINotificationPopupContents::ClickTarget ClickTarget();
    /// The base address of the content's pictures.
    std::string MediaURL() const;
    /// Where a block stands among the notification's content blocks, or -1.
    int ContentPosition(const std::shared_ptr<Container>& block) const;
    const std::shared_ptr<NotificationMessage>& Notification() const { return mNotification; }
    INotificationPopupListener* NotificationPopupListeners() const;

    void OnDestroyed() override;

protected:
    virtual void FillContent(const Args& dataList) = 0;
    /// What closing by the turn-off animation does; by default what the close button does.
    virtual void TurnedOff() { OnClickDefaultCloseButton(); }
    virtual bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) = 0;
    /// The action a click names, or null.
    std::shared_ptr<Action> ActionAt(int contentPosition, int actionPosition, const std::string& buttonType) const;
    void BroadCast();
    /// Plays `_PopupLaunchBackgroundMusic` once, when it names a clip and a sound player exists.
    void PlayLaunchMusic() const;
    void SetBroadcastMessage(BroadcastKeys key, const Value& message);
    /// The message of the first broadcast entry with this key (null when none).
    Value BroadcastMessageOf(BroadcastKeys key) const;

    std::shared_ptr<NotificationMessage> mNotification;
    std::shared_ptr<NotificationDetail> mNotificationContent;
    bool isActionBlocked = false;

private:
    void ReleaseNavigator();
    /// Whether an animation will destroy the pop-up later.
    bool StartCloseAnimation();
    Task CloseAnimatorAnimationComplete();
    Ref<Component> mListener;
    std::vector<BroadCastInfo> mBroadcastInfo;
    bool mClosing = false;
    bool mTurnedOff = false;
};

} // namespace hv
