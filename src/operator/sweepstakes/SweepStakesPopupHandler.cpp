/*
 * Fetches a draw, opens the pop-up on it and fills its texts and rows. GetSweepStakes turns the
 * answer into a SweepStakesData and passes it as the pop-up's one argument; SetAsset keeps that
 * record in dgData, which FillContent and TermsAndConditions read. Rows are filled the same way,
 * one record through the row's own SetAsset.
 */
#include "operator/sweepstakes/SweepStakesPopupHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewController.h"
#include "messages/ServerCall.h"
#include "net/AuthRequest.h"
#include "operator/OperatorPopups.h"

namespace hv {

HV_COMPONENT(SweepStakesPopupHandler);
HV_COMPONENT(SweepStakesItemHandler);

namespace {

using operatorui::ShowText;

/// Fills `list` with one `rowTemplate` row an item, each given [item].
template <class T>
void FillList(const Ref<Object>& list, const std::string& rowTemplate, const std::vector<std::shared_ptr<T>>& items) {
    // A missing list or template name means no rows; so does an empty vector, as the loop then
    // never runs.
    if (!list || rowTemplate.empty()) return;
    Assets& assets = Engine::Get().GetAssets();
    for (const auto& item : items) {
        Ref<Object> row = assets.Instantiate(rowTemplate, list);
        // The item travels as the first argument, which SweepStakesItemHandler reads as data[0]. A
        // row with no AssetParser stays as instantiated.
        if (auto parser = row->GetInChildren<AssetParser>(true)) parser->SetAsset(Value(), Args{Value(item)});
    }
}

} // namespace

void SweepStakesPopupHandler::Describe(Class<SweepStakesPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("tittle", &SweepStakesPopupHandler::tittle);
    c.Field("subTittle", &SweepStakesPopupHandler::subTittle);
    c.Field("prefabSweepStakeItem", &SweepStakesPopupHandler::prefabSweepStakeItem);
    c.Field("prefabWinnersItem", &SweepStakesPopupHandler::prefabWinnersItem);
    c.Field("userSweepStakeItem", &SweepStakesPopupHandler::userSweepStakeItem);
    c.Field("waysList", &SweepStakesPopupHandler::waysList);
    c.Field("winnersList", &SweepStakesPopupHandler::winnersList);
    c.Field("goTos", &SweepStakesPopupHandler::goTos);
    c.Method("OnClickClose", &SweepStakesPopupHandler::OnClickClose);
    c.Method("TermsAndConditions", &SweepStakesPopupHandler::TermsAndConditions);
}

void SweepStakesPopupHandler::GetSweepStakes(const std::string& sweepId) {
    if (sweepId.empty()) return;
    auto request = HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, URIList::GET_SWEEP_STAKES, {},
                                                               HttpRequestPriority::DEFAULT);
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ZentTocken});
    Json body = Json::MakeObject();
    body.SetText("sweepStakeId", sweepId);
    request->AddData(body);
    ServerCall::Send(request, Callback<const Json&>::Function([](const Json& answer) {
                         // The answer goes back to text because Parse takes text. Parse gives a
                         // record in every case, so the pop-up opens even on an answer with none
                         // of the expected fields. The lambda captures nothing and so depends on
                         // no handler being alive.
                         operatorui::OpenPopup(kTemplate, Args{Value(SweepStakesData::Parse(answer.Dump()))});
                     }));
}

void SweepStakesPopupHandler::SetAsset(Value, const Args& data) {
    if (data.Empty()) return;
    dgData = data[0].As<SweepStakesData>();
    FillContent();
}

// Rows are only added, never cleared, so this counts on running once for each pop-up.
void SweepStakesPopupHandler::FillContent() {
    if (!dgData) return;
    ShowText(tittle, dgData->Tittle);
    ShowText(subTittle, dgData->Hdr);
    // The player's own line depends on this list too: with no ways to earn entries it is not
    // filled, even if the answer has one. Winners are listed either way.
    if (!dgData->sweeStakesList.empty()) {
        FillList(waysList, prefabSweepStakeItem, dgData->sweeStakesList);
        if (userSweepStakeItem && dgData->UserSweepStakes) {
            userSweepStakeItem->SetActive(true);
            if (auto row = userSweepStakeItem->GetInChildren<AssetParser>(true))
                row->SetAsset(Value(), Args{Value(dgData->UserSweepStakes)});
        }
    }
    FillList(winnersList, prefabWinnersItem, dgData->winnersList);
    // Hidden without a terms address, the same condition on which TermsAndConditions does nothing.
    if (goTos) goTos->SetActive(!dgData->TosUrl.empty());
}

void SweepStakesPopupHandler::TermsAndConditions() {
    if (!dgData || dgData->TosUrl.empty()) return;
    WebViewController::Init(Owner(), dgData->TosTitle, dgData->TosUrl, WebViewType::WebView, false, false);
}

void SweepStakesItemHandler::Describe(Class<SweepStakesItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("lblMissionDescription", &SweepStakesItemHandler::lblMissionDescription);
    c.Field("lblTicketCount", &SweepStakesItemHandler::lblTicketCount);
}

void SweepStakesItemHandler::SetAsset(Value, const Args& data) {
    if (data.Empty()) return;
    // The record's type picks the texts. A winner with Rank "1" and Prizevalue "50" fails the
    // first cast, passes the second and shows "1" and "50"; any other type leaves both labels as
    // they were.
    if (auto way = data[0].As<SweepStakesCategory>()) {
        ShowText(lblMissionDescription, way->MSG);
        // The count label takes the Entry text, not the number in TotalCount.
        ShowText(lblTicketCount, way->Entry);
    } else if (auto winner = data[0].As<WinnersCategory>()) {
        ShowText(lblMissionDescription, winner->Rank);
        ShowText(lblTicketCount, winner->Prizevalue);
    }
}

} // namespace hv
