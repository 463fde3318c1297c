/*
 * Shows a reached level with the games it unlocks, and opens the one the player picks. Filling
 * sets the level, balances and achievement event, then highlights the first picture. A picture tap
 * only moves the highlight; a button press resolves the game, may stop at entry instructions, may
 * play the chip flight, and ends in LoadGame. When no game can be opened, the stored click
 * positions let the later steps fall back on the action's default handling.
 */
#include "messages/notifications/UnlockNotificationPopupHandler.h"
#include "app/core/BalanceUpdate.h"

#include "app/core/BroadcastManager.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "media/device/AnalyticsPluginHandler.h"
#include "media/images/LazyLoader.h"
#include "slots/popups/GameEntryInstruction.h"
#include "slots/records/SlotGamePlayMode.h"
#include "slots/tournament/TournamentBalance.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

HV_COMPONENT(UnlockNotificationPopupHandler);

void UnlockNotificationPopupHandler::Describe(Class<UnlockNotificationPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("lblLevel", &UnlockNotificationPopupHandler::lblLevel);
    c.Field("vipImage", &UnlockNotificationPopupHandler::vipImage);
    c.Field("chipIcon", &UnlockNotificationPopupHandler::chipIcon);
    c.Field("gameBg1", &UnlockNotificationPopupHandler::gameBg1);
    c.Field("gameBg2", &UnlockNotificationPopupHandler::gameBg2);
    c.Field("normalBg", &UnlockNotificationPopupHandler::normalBg);
    c.Field("highlightBg", &UnlockNotificationPopupHandler::highlightBg);
    c.Method("AnimationComplete", &UnlockNotificationPopupHandler::AnimationComplete);
}

std::optional<UnlockNotificationPopupHandler::GameActionContent>
UnlockNotificationPopupHandler::GameActionContent::Parse(const Json& node) {
    // An empty object counts as no game. A result may still have empty texts, which LoadGame
    // checks for. The values below are placed by position, so their order must follow the struct's
    // fields.
    if (!node.IsObject() || !node.HasMembers()) return std::nullopt;
    return GameActionContent{node["gameMode"].Text(), node["gameId"].Text(), node["provider"].Text(),
                             node["vid"].Text(),      node["type"].Text(),   node["host"].Text()};
}

void UnlockNotificationPopupHandler::FillContent(const Args&) {
    if (const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr) FillLevel(*data);
    const auto* blocks = mNotificationContent ? &mNotificationContent->conts : nullptr;
    const auto first = blocks && *blocks && !(*blocks)->empty() ? (*blocks)->front() : nullptr;
    const auto* pictures = first ? &first->imgList : nullptr;
    // Exactly one picture in the first block means a single game; none or two do not. It must be
    // set before HighlightGame, which reads it to decide on the second frame.
    isSingleGameEnabled = pictures && *pictures && (*pictures)->size() == 1;
    HighlightGame(0);
}

void UnlockNotificationPopupHandler::FillLevel(const Json& data) {
    LevelupData level(data);
    if (level.lvl) {
        SetText(lblLevel, *level.lvl);
        AnalyticsPluginHandler::AchieveLevelEvent(*level.lvl);
    }
    if (vipImage && level.loyltyimg) vipImage->SetAsset(Value(), Args{Value(*level.loyltyimg)});
    // The messages set from here on are stored by key; StartAnimation later looks up the one under
    // ChipBalance to fly the balance.
    SetBroadcastMessage(BroadcastKeys::LevelXp, Value(std::make_shared<LevelupData>(level)));
    if (level.loyaltyData)
        if (const auto& coins = level.loyaltyData->balance)
            SetBroadcastMessage(BroadcastKeys::LoyaltyBalance, Value(BalanceUpdate::Of(*coins)));
    // This balance rolls up with its sounds.
    if (level.chipsData)
        if (const auto& chips = level.chipsData->balance)
            if (auto wallet = TournamentBalance::Of(*chips))
                SetBroadcastMessage(BroadcastKeys::ChipBalance, Value(wallet));
    // Mixing the optional with nullopt makes this conditional yield a copy, which the const
    // reference keeps alive to the end of the method. Without blocks the level and balances above
    // are still set, but no achievement is reported.
    const auto& blocks = mNotificationContent ? mNotificationContent->conts : std::nullopt;
    if (!blocks || blocks->empty()) return;
    const auto& block = *blocks->front();
    Json achievement = Json::MakeObject();
    Json titles = Json::MakeArray(), lines = Json::MakeArray();
    // A missing list loops zero times, so both arrays are always sent: one title and no lines give
    // {"title":["Level 5"],"msg":[]}.
    for (const auto& title : block.title.value_or(std::vector<std::string>{}))
        titles.PushText(title);
    for (const auto& line : block.msgArr.value_or(std::vector<std::string>{}))
        lines.PushText(line);
    achievement.Set("title", titles).Set("msg", lines);
    AnalyticsPluginHandler::UnlockAchievementEvent(achievement.Dump());
}

void UnlockNotificationPopupHandler::HighlightGame(int position) {
    // Stored before the template check, because ChooseGame needs the position even where the
    // template has no frames to highlight.
    selectedImagePosition = position;
    if (!gameBg1 || !gameBg2 || normalBg.empty() || highlightBg.empty()) return;
    // Position 0 is the first frame; every other position lights the second.
    const Ref<Image>& selected = position == 0 ? gameBg1 : gameBg2;
    const Ref<Image>& other = position == 0 ? gameBg2 : gameBg1;
    selected->SetSprite(highlightBg);
    selected->Owner()->SetActive(true);
    other->SetSprite(normalBg);
    // A single game has no second frame to show.
    if (!isSingleGameEnabled) other->Owner()->SetActive(true);
}

// Returning true means the click is dealt with here; false leaves it to the base's default
// actions.
bool UnlockNotificationPopupHandler::HandleAction(int contentPosition, int actionPosition,
                                                  const std::string& buttonType) {
    if (isActionBlocked) return true;
    // Set before anything else, so a second press while the chips fly or the game loads is
    // swallowed. A picture tap clears it at once, since the player has yet to choose.
    isActionBlocked = true;
    if (buttonType == ActionType::Image) {
        HighlightGame(actionPosition);
        isActionBlocked = false;
        return true;
    }
    if (buttonType != ActionType::Button) return false;
    // Kept for OnClickContinue and AnimationComplete, which run after this call has returned and
    // have no click of their own to pass on.
    mContentPosition = contentPosition;
    mActionPosition = actionPosition;
    mButtonType = buttonType;
    // Must precede the instructions, which are looked up by the chosen game's provider. Its result
    // is not needed here: without a game the steps below fall through to the default action.
    ChooseGame(contentPosition, actionPosition);
    if (ShowEntryInstruction()) return true;
    if (!isAnimationEnabled) return LoadGame();
    StartAnimation();
    return true;
}

bool UnlockNotificationPopupHandler::ChooseGame(int contentPosition, int actionPosition) {
    // A LOAD_VIEW button stands for the highlighted picture: after a tap on the second picture,
    // position 1, the game comes from picture 1 of the same block. Other commands use the button's
    // own content.
    auto action = ActionAt(contentPosition, actionPosition, ActionType::Button);
    if (action && action->cmd == ActionCommand::LoadView)
        action = ActionAt(contentPosition, selectedImagePosition, ActionType::Image);
    // Assigned on every press, nullopt included, so a game from an earlier press does not linger.
    gameActionContent = action ? GameActionContent::Parse(action->content) : std::nullopt;
    return gameActionContent.has_value();
}

bool UnlockNotificationPopupHandler::ShowEntryInstruction() {
    auto entry = gameActionContent ? GameEntryInstruction::For(gameActionContent->Provider) : nullptr;
    // False, when no game is chosen, the provider has no instructions or they cannot be shown,
    // sends the caller straight on.
    if (!entry || !GameEntryInstruction::Show(entry, Ref<Component>(this))) return false;
    // The pop-up stays usable: closing the instructions leaves the choice to the player again.
    isActionBlocked = false;
    return true;
}

// Takes up the steps HandleAction skips once the instructions are shown. No caller waits for a
// result here, so the default action is started directly.
void UnlockNotificationPopupHandler::OnClickContinue(const std::string&) {
    if (isAnimationEnabled) return StartAnimation();
    if (!LoadGame()) ProceedAction(mContentPosition, mActionPosition, mButtonType);
}

void UnlockNotificationPopupHandler::StartAnimation() {
    // A repeated call does nothing, so one balance is sent and one wait started.
    if (isAnimStarted) return;
    isAnimStarted = true;
    auto wallet = BroadcastMessageOf(BroadcastKeys::ChipBalance).As<BalanceUpdate>();
    // Without a balance to fly there is nothing to wait for: the game opens now rather than never.
    if (!wallet || wallet->balance.empty()) {
        AnimationComplete();
        return;
    }
    auto flight = std::make_shared<ZentAnimationProperties>();
    if (chipIcon) flight->StartPosition = chipIcon->CanvasCenter();
    const double received = mNotification ? mNotification->ReceivedTime : 0.0;
    // Without a chip icon the balance is still broadcast, only with no flight attached.
    BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance,
                                       Args{Value(wallet->With(chipIcon ? flight : nullptr, received))});
    // The wait is a fixed time; it does not depend on the flight reporting its end.
    Start(WaitForAnimation());
}

Task UnlockNotificationPopupHandler::WaitForAnimation() {
    co_await Seconds(kAnimationSeconds);
    AnimationComplete();
}

// Also registered by name in Describe, so it can be called other than from the timer.
void UnlockNotificationPopupHandler::AnimationComplete() {
    if (!LoadGame()) ProceedAction(mContentPosition, mActionPosition, mButtonType);
}

bool UnlockNotificationPopupHandler::LoadGame() {
    const auto& game = gameActionContent;
    // Opens a game only for the view id "GAME" with both game and provider given; false tells the
    // callers to use the default action.
    if (!game || game->ViewId != "GAME" || game->GameId.empty() || game->Provider.empty()) return false;
    // Any type other than "CLASSIC", an empty one included, plays as a tournament.
    const SlotGamePlayMode mode =
        game->GameType == "CLASSIC" ? SlotGamePlayMode::Classic : SlotGamePlayMode::Tournament;
    const ViewID* view = &ZENTGameState::WebCasino().WebCasino;
    view->SetViewData(Args{Value(game->GameId), Value(game->Provider)});
    // The navigator is given back before the request, so that it is free to take it.
    if (_NotificationType == NotificationType::Explicit)
        if (auto* listener = NotificationPopupListeners()) listener->ReleaseViewController();
    ViewController::pInstance()->LoadView(
        view, {ViewLoadProperty::ViewRequestData(Args{Value(game->GameId), Value(game->Provider), Value(mode)})});
    ClosePopup();
    return true;
}

} // namespace hv
