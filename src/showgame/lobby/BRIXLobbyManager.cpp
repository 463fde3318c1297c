/*
 * Loads the show lobby in two steps. UpdateView sends the request for the games list and reports
 * the switch as incomplete; GetGamesListListener later fills the header and the body and calls
 * LodViewCompleted, which ends the switch. OnClickLumenhall leaves for the slots with the values
 * that the header holds at that moment.
 */
#include "showgame/lobby/BRIXLobbyManager.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/LocaleKeys.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Log.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "showgame/lobby/BRIXGameHeaderHandler.h"
#include "showgame/lobby/BRIXLobbyBodyHandler.h"
#include "showgame/records/BRIXRequest.h"
#include <fmt/format.h>

namespace hv {

HV_COMPONENT(BRIXLobbyManager);

void BRIXLobbyManager::Describe(Class<BRIXLobbyManager>& c) {
    c.Extends<AbstractLobbyManager>();
    c.Field("_bodyHandler", &BRIXLobbyManager::_bodyHandler);
    c.Field("_headerHandler", &BRIXLobbyManager::_headerHandler);
    c.Method("OnClickLumenhall", &BRIXLobbyManager::OnClickLumenhall);
}

// Answers only for the configured lobby screen; any other view, or a missing one, is Failed before
// the orientation changes or a request goes out.
UpdateViewStatus BRIXLobbyManager::UpdateView(const ViewID* view, const Value&) {
    const ViewID* lobby = ApplicationConfig::Instance().LobbyScreen();
    if (!view || !lobby || !lobby->Equals(view)) return UpdateViewStatus::Failed;
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::LandscapeLeft);
    auto request = BRIXRequest::GetGamesList(
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &BRIXLobbyManager::GetGamesListListener)));
    if (!request->SendReq()) {
        // No service to ask: the busy dialog goes with the request, the player hears why, and the lobby opens
        // empty rather than leaving the switch hanging.
        request->mResponseCB = {};
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(NetText(LocaleKeys::INVALID_RESPONSE)));
        LodViewCompleted();
        return UpdateViewStatus::Complete;
    }
    // From here the switch depends on the listener, so each of its paths has to reach
    // LodViewCompleted.
    return UpdateViewStatus::InComplete;
}

// The list is null both for a failed response and for a successful one with unusable text. Either
// way the header and the body are left untouched, and an alert appears only if the response
// carries one.
void BRIXLobbyManager::GetGamesListListener(const HTTPResponse& response) {
    auto list =
        response.responseStatus == ResponseStatus::Success ? BRIXGameList::Parse(response.responseData) : nullptr;
    if (list) {
        if (_headerHandler) {
            _headerHandler->SuitCase(UserProperty::LoyaltyChipBalance);
            if (list->StreakInfo) {
                _headerHandler->CurrentStreak(list->StreakInfo->Streak);
                _headerHandler->Entry(list->StreakInfo->UserEntry);
            }
            _headerHandler->Avatar(UserProperty::AvatharUrl());
            // A missing or empty score is not passed on, so the header keeps the score it had.
            if (list->SeasonScore && list->SeasonScore->balance && !list->SeasonScore->balance->empty())
                _headerHandler->SeasonScore(*list->SeasonScore->balance);
            // The balance, unlike the score, always gets a value: missing or empty text falls back
            // to UserProperty::ChipBalance, while a sent "0" is not empty and is shown as 0.
            const bool chipsSent = list->Chips && list->Chips->balance && !list->Chips->balance->empty();
            _headerHandler->ChipsBalance(chipsSent ? *list->Chips->balance : UserProperty::ChipBalance);
        }
        if (_bodyHandler) _bodyHandler->FillData(list);
    } else if (response.alertinfo) {
        AlertDialog::CreateServerAlert(response.alertinfo);
    }
    // Stands outside the branches on purpose: a switch begun in UpdateView would otherwise stay
    // incomplete after a failed answer.
    LodViewCompleted();
}

// Going back from this lobby quits the application.
void BRIXLobbyManager::OnClickBackListener() { GorvikUtils::QuitApp(); }

// Passes the header's chip balance and season score as the switch data, under "chips" and
// "sscore". Without a header there is nothing to read, so the press is logged and no switch
// starts.
void BRIXLobbyManager::OnClickLumenhall() {
    if (!_headerHandler) {
        LogInfo("ShowLobby", "_headerHandler is null");
        return;
    }
    Json data = Json::MakeObject();
    data.SetText("chips", _headerHandler->ChipsBalance());
    data.SetText("sscore", _headerHandler->SeasonScore());
    ViewController::pInstance()->LoadView(
        &ZENTGameState::SwitchGame().Slot,
        {ViewLoadProperty::ProgressBarStaus(true), ViewLoadProperty::ViewSwitchData(Value(data))});
}

} // namespace hv
