#include "lobby/scene/SlotLobbyManagerV3.h"
#include "account/loyalty/TrellisCardLinkPopup.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/Edition.h"
#include "app/config/LocaleKeys.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ServerAmount.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ViewLoadProperty.h"
#include "app/nav/ViewSwitchInfo.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "base/NumberFormat.h"
#include "bonus/BonusRewardManager.h"
#include "bonus/CollectBonusRequest.h"
#include "bonus/DailyBonusInfo.h"
#include "bonus/level/LevelSlider.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "lobby/header/SlotGameHeaderHandler.h"
#include "lobby/scene/CarouselAndTallCardData.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "net/routing/ZentNetworkManager.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/CasinoSlotRequest.h"
#include "social/friends/SocialLoader.h"
#include <cstdlib>

namespace hv {

namespace {
constexpr const char* kRefreshTallcard = "REFRESHTALLCARD";
const std::vector<BroadcastKeys> kKeys{BroadcastKeys::LobbyReady, BroadcastKeys::FavouriteGames,
                                       BroadcastKeys::RefreshTallcard};

void BroadcastReady(bool ready) { BroadcastManager::BroadcastMessage(BroadcastKeys::LobbyReady, Args{Value(ready)}); }
} // namespace

void SlotLobbyManagerV3::Describe(Class<SlotLobbyManagerV3>& c) {
    c.Extends<AbstractLobbyManager>();
    c.Field("_slotLobbyGames", &SlotLobbyManagerV3::_slotLobbyGames);
    c.Field("_headerHandler", &SlotLobbyManagerV3::_headerHandler);
    c.Field("_hide_DailyBonusPopup", &SlotLobbyManagerV3::_hide_DailyBonusPopup);
    c.Field("lobbyType", &SlotLobbyManagerV3::lobbyType);
    c.Field("lobbyGameItemPerPage", &SlotLobbyManagerV3::lobbyGameItemPerPage);
    c.Field("isEnableLobbyReadyBroadcast", &SlotLobbyManagerV3::isEnableLobbyReadyBroadcast);
    c.Method("OnClickVIPButtonRoom", &SlotLobbyManagerV3::OnClickVIPButtonRoom);
    c.Method("OnClickSocial", &SlotLobbyManagerV3::OnClickSocial);
    c.Method("OnClickDailyBonus", &SlotLobbyManagerV3::OnClickDailyBonus);
    c.Method("OnClickRetry", &SlotLobbyManagerV3::OnClickRetry);
}

void SlotLobbyManagerV3::OnCreated() {
    AbstractLobbyManager::OnCreated();
    BroadcastManager::AddListener(Ref<Component>(this), kKeys);
}

void SlotLobbyManagerV3::OnDestroyed() {
    BroadcastManager::RemoveListener(kKeys, Ref<Component>(this));
    BroadcastManager::RemoveListener(BroadcastKeys::ReloadLobby, Ref<Component>(this));
    AbstractLobbyManager::OnDestroyed();
}

const ViewID* SlotLobbyManagerV3::OwnView() const { return ApplicationConfig::Instance().LobbyScreen(); }

UpdateViewStatus SlotLobbyManagerV3::UpdateView(const ViewID* view, const Value& data) {
    if (isEnableLobbyReadyBroadcast) BroadcastReady(false);
    if (auto info = data.As<ViewSwitchInfo>(); info && info->command == kBuyChipsCommand) isReqBuyChips = true;
    const ViewID* own = OwnView();
    if (!view || !own || !own->Equals(view)) return UpdateViewStatus::Failed;
    // The regular lobby has no lobby type: a visit to the VIP lobby must not leave its type for search and back.
    UserProperty::LobbyType.reset();
    TurnLandscape();
    PopulatedCachedData();
    // Today's daily bonus comes first: the lobby is asked for once its answer is in.
    if (BonusRewardManager::Instance().IsDailyBonusEnabled && !_hide_DailyBonusPopup) {
        RequestDailyBonus();
        return UpdateViewStatus::InComplete;
    }
    RequestLobbyAndExtra();
    return UpdateViewStatus::InComplete;
}

void SlotLobbyManagerV3::RequestLobbyAndExtra() {
    RequestLobby(0, false);
    RequestExtra(lobbyType);
    OnLobbyFilled.Invoke();
}

void SlotLobbyManagerV3::RequestDailyBonus() {
    CollectBonusRequest::GetDailyBonus(
        Callback<const HTTPResponse&>::Bind(this, &SlotLobbyManagerV3::GetDailyBonusListener))
        ->SendReq();
}

void SlotLobbyManagerV3::GetDailyBonusListener(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::Success) {
        if (auto reply = DailyBonusInfo::JSONToDailyBonus(response.responseData)) OpenDailyBonus(reply);
    } else if (response.responseStatus == ResponseStatus::Fail ||
               response.responseStatus == ResponseStatus::ServerError) {
        if (response.alertinfo)
            AlertDialog::CreateServerAlert(response.alertinfo);
        else
            AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(NetText(LocaleKeys::INVALID_RESPONSE)));
    }
    // Asked once: the next visit to the lobby goes straight to its games.
    BonusRewardManager::Instance().IsDailyBonusEnabled = false;
    RequestLobbyAndExtra();
}

Ref<Object> SlotLobbyManagerV3::OpenDailyBonusPopup(Ref<Object> parent) {
    // The edition's pre-spin daily bonus, unless the developer chose another edition.
    switch (Edition::Current().dailyBonus) {
    case Edition::DailyBonus::WheelGame:
        return SlotPopupConfig::Open(&SlotPopupConfig::_DailyBonus, parent);
    case Edition::DailyBonus::Sorrel:
        return Engine::Get().GetAssets().Instantiate(kSorrelTemplate, parent);
    case Edition::DailyBonus::OperatorWheelGame:
        return Engine::Get().GetAssets().Instantiate(kOperatorWheelGameTemplate, parent);
    case Edition::DailyBonus::PreSpin:
        break;
    }
    return SlotPopupConfig::Open(&SlotPopupConfig::_DailyBonusPreSpin, parent);
}

void SlotLobbyManagerV3::OpenDailyBonus(const std::shared_ptr<DailyBonusInfo>& reply) {
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    Ref<Object> canvas = manager ? manager->PopupCanvas() : Ref<Object>();
    Ref<Object> popup = OpenDailyBonusPopup(canvas ? canvas : Owner());
    auto handler = popup ? popup->Get<AssetParser>() : nullptr;
    if (!handler) return;
    // The pop-up says the lobby is ready when it closes.
    isDailyBonusEnabled = true;
    handler->SetAsset(Value(Ref<Component>(this)), Args{Value(reply)});
}

void SlotLobbyManagerV3::TurnLandscape() {
    // The lobbies are landscape screens, whichever screen came before (the sign-in and landing are portrait).
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::LandscapeLeft);
}

void SlotLobbyManagerV3::PopulatedCachedData() {
    if (!_headerHandler) return;
    _headerHandler->SetChipsBalance(UserProperty::mChipBalance, false);
    // Names longer than the header's room are cut here first; the header shortens them once more.
    _headerHandler->UserName(GorvikUtils::WrapText(UserProperty::UserDisplayName.value_or(""), kNameLength));
    _headerHandler->LoyaltyChipsBalance(UserProperty::mLoyaltyChipBalance);
    const std::string avatar = UserProperty::AvatharUrl();
    if (!avatar.empty()) _headerHandler->UserAvatar(avatar);
}

void SlotLobbyManagerV3::RequestLobby(int page, bool reload) {
    // A reload is asked for behind the busy dialog.
    auto listener = reload ? ServerCall::Busy(HTTPResponseDelegate::Bind(this, &SlotLobbyManagerV3::ReloadLobbyListner))
                           : HTTPResponseDelegate::Bind(this, &SlotLobbyManagerV3::GetLobbyGamesResponseListener);
    CasinoSlotRequest::CreateSlotLobbyRequest(listener, true, GamesLobbyType(), false, "", page, lobbyGameItemPerPage)
        ->SendReq();
}

bool SlotLobbyManagerV3::RefusesMisshapen(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success ||
        !GetSlotLobbyResponse::HasMisshapenLists(response.responseData))
        return false;
    LogWarning("Lobby", "the lobby answer sends its games in a list that is not one: refused as invalid");
    AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(NetText(LocaleKeys::INVALID_RESPONSE)));
    return true;
}

void SlotLobbyManagerV3::GetLobbyGamesResponseListener(const HTTPResponse& response) {
    std::shared_ptr<GetSlotLobbyResponse> answer;
    if (response.responseStatus == ResponseStatus::Success) {
        if (!RefusesMisshapen(response)) answer = GetSlotLobbyResponse::Of(response);
    } else if (response.alertinfo)
        AlertDialog::CreateServerAlert(response.alertinfo);
    if (answer) {
        ZENTGameState::SlotLobby().SetViewData(Args{Value(answer)});
        // An answer without a level block keeps the one we know.
        if (answer->SlotUserInfo) UserProperty::UserLevel = answer->SlotUserInfo;
        // An answer without a balance (a reload for a favourite, say) leaves the shown one alone.
        const bool hasBalance = answer->HasChipBalance && ServerAmount::Chips(answer->ChipBalance, "lobby answer");
        if (hasBalance) UserProperty::mChipBalance = FormatFixed(answer->ChipBalance, 0);
        if (_headerHandler) {
            if (hasBalance) _headerHandler->SetChipsBalance(UserProperty::mChipBalance, false);
            if (auto level = answer->SlotUserInfo) {
                if (!level->Level.empty() && _headerHandler->_LevelSlider)
                    _headerHandler->_LevelSlider->SetLevel(level->Level, level->LevelPercent, level->Xp,
                                                           level->EndPoints);
                if (!level->LoyaltyTier.empty()) {
                    LogInfo("Lobby", "loyalty tier {}", level->LoyaltyTier);
                    _headerHandler->LoyaltyImage(*level);
                    _headerHandler->SetLoyaltyTier(level->LoyaltyTier);
                }
            }
        }
    }
    const bool toGames = HandsToGames(answer.get());
    if (answer && toGames) mIsLevelProcessed = true;
    if (toGames && _slotLobbyGames) _slotLobbyGames->FillGames(answer ? Args{Value(answer)} : Args{Value()});
    if (!mIsReloadLobbyGameDataListenerAdded) {
        BroadcastManager::AddListener(BroadcastKeys::ReloadLobby, Ref<Component>(this));
        mIsReloadLobbyGameDataListenerAdded = true;
    }
    // A loyalty-card prompt left by the sign-in goes first; its pop-up says the lobby is ready when it closes.
    if (isEnableLobbyReadyBroadcast && !isDailyBonusEnabled && !TrellisCardLinkPopup::isTrelliscardConfirmLinked())
        BroadcastReady(true);
    LodViewCompleted();
}

void SlotLobbyManagerV3::ReloadLobbyListner(const HTTPResponse& response) {
    // A reload starts a new round of the games view: it takes the next LobbyReady as a reset, then lays out.
    if (isEnableLobbyReadyBroadcast) BroadcastReady(false);
    // The carousel is not asked again: the view gets the last answer, so that the reload is drawn.
    if (_slotLobbyGames) _slotLobbyGames->FillExtra(Args{Value(carouselAndTallCardData)});
    GetLobbyGamesResponseListener(response);
}

void SlotLobbyManagerV3::RequestExtra(const std::string& type) {
    LobbyAuthDependentRequest::GetCarouselAndTallCardData(
        Callback<const HTTPResponse&>::Bind(this, &SlotLobbyManagerV3::GetLobbyExtraItemsListener), type)
        ->SendReq();
}

void SlotLobbyManagerV3::GetLobbyExtraItemsListener(const HTTPResponse& response) {
    const auto status = response.responseStatus;
    if (status == ResponseStatus::Success) {
        carouselAndTallCardData = CarouselAndTallCardData::Parse(response.responseData);
    } else if (status == ResponseStatus::Fail || status == ResponseStatus::ServerError) {
        // A failure without the server's own words still tells the player; the last good cards stay.
        if (response.alertinfo)
            AlertDialog::CreateServerAlert(response.alertinfo);
        else
            AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(NetText(LocaleKeys::INVALID_RESPONSE)));
    }
    // Sessions, redirections and maintenance are the network layer's to tell.
    if (_slotLobbyGames) _slotLobbyGames->FillExtra(Args{Value(carouselAndTallCardData)});
}

void SlotLobbyManagerV3::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key == BroadcastKeys::ReloadLobby && datas && datas->At<bool>(0).value_or(false)) RequestLobby(1, true);
    if (key == BroadcastKeys::FavouriteGames) RequestLobby(1, true);
    if (key == BroadcastKeys::RefreshTallcard && FollowsTallCardRefresh() && datas &&
        datas->At<std::string>(0) == kRefreshTallcard)
        RequestExtra(lobbyType);
    if (key != BroadcastKeys::LobbyReady || !datas || !datas->At<bool>(0).value_or(false)) return;
    ShowPendingAlert();
    if (isReqBuyChips) {
        isReqBuyChips = false;
        AppNeighbours::Call(AppNeighbours::Get().buyChips);
    }
}

void SlotLobbyManagerV3::ShowPendingAlert() {
    // The sign-in answer's message for the lobby is shown once at most, at the first LobbyReady true.
    auto pending = std::move(UserProperty::AlertActionsInfo);
    UserProperty::AlertActionsInfo = nullptr;
    if (!pending || pending->empty() || !pending->front()) return;
    const AlertMessage& message = *pending->front();
    if (message.MessageList.empty() || message.MessageList.front().empty() || message.Actions.empty()) return;
    const auto shown = static_cast<std::ptrdiff_t>(std::min<size_t>(message.Actions.size(), 2));
    std::vector<AlertDialogAction> actions(message.Actions.begin(), message.Actions.begin() + shown);
    auto alert = AlertDialogInfo::GetSimpleAlertWithActions(
        message.MessageList.front(), message.Title,
        AlertResponseDelegate::Function([](const std::shared_ptr<AlertDialogInfo>& answer) {
            ZentNetworkManager::AlertDialogActionListener(answer);
        }),
        actions);
    if (alert) AlertDialog::Create(alert);
}

void SlotLobbyManagerV3::TriggerBackAction() { GorvikUtils::QuitApp(); }

bool SlotLobbyManagerV3::RunVipButton() {
    auto buttons = carouselAndTallCardData ? carouselAndTallCardData->vipButtonList : nullptr;
    if (!buttons) return false;
    const auto& items = buttons->Items;
    if (!items || items->empty()) return false;
    auto item = std::dynamic_pointer_cast<CarouselAndTallcardItemData>(items->front());
    if (!item || !item->ActionContent.IsObject() || item->Command.empty()) return true;
    const std::string vid = item->ActionContent["vid"].Text();
    if (vid.empty()) return true;
    auto info = std::make_shared<AlertDialogInfo>();
    info->command = vid;
    info->data = item->ActionContent;
    ZentNetworkManager::AlertDialogActionListener(info);
    return true;
}

void SlotLobbyManagerV3::OnClickVIPButtonRoom() {
    if (RunVipButton()) return;
    LogInfo("Lobby", "SlotLobbyManager : OnClickVIPButtonRoom : carouselAndTallCardData is Empty");
    // Without the server's button (a failed carousel answer) the button still leads to the VIP room.
    if (auto controller = ViewController::pInstance())
        controller->LoadView(&ZENTGameState::SwitchGame().VIPLobbyView,
                             {ViewLoadProperty::ViewSwitchData(Value(std::string(VipLobbyName)))});
}

void SlotLobbyManagerV3::OnClickSocial() { OpenFriends(); }

void SlotLobbyManagerV3::OpenFriends() { SocialLoader::MyFriends(); }
void SlotLobbyManagerV3::OnClickDailyBonus() {
    // Today's bonus when it waits; once collected there is nothing more to ask for until tomorrow.
    RequestDailyBonusOnly();
}

void SlotLobbyManagerV3::RequestDailyBonusOnly() {
    CollectBonusRequest::GetDailyBonus(
        Callback<const HTTPResponse&>::Bind(this, &SlotLobbyManagerV3::DailyBonusButtonListener))
        ->SendReq();
}

void SlotLobbyManagerV3::DailyBonusButtonListener(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success) {
        if (response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo);
        return;
    }
    auto reply = DailyBonusInfo::JSONToDailyBonus(response.responseData);
    if (!reply) {
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(hv::Text("LOBBY_DAILY_BONUS_COLLECTED")));
        return;
    }
    if (isEnableLobbyReadyBroadcast) BroadcastReady(false);
    OpenDailyBonus(reply);
}
void SlotLobbyManagerV3::OnClickRetry() {
    RequestLobby(1, true);
    // The carousel, the tall cards and the VIP button come with their own answer: ask again if it failed too.
    if (!carouselAndTallCardData) RequestExtra(lobbyType);
}

HV_COMPONENT(SlotLobbyManagerV3);

} // namespace hv
