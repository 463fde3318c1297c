#include "lobby/menus/HowToLoader.h"
#include "app/core/AssetParser.h"
#include "app/nav/ZentSceneManager.h"
#include "base/DateTime.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lobby/menus/HowToData.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/NetNeighbours.h"

namespace hv {

std::shared_ptr<HowToRequest> HowToRequest::CreateHowToRequest(HTTPResponseDelegate responseCB,
                                                               const std::string& pageKey) {
    auto request = std::make_shared<HowToRequest>();
    request->mRequestMethodKey = URIList::GET_TUTORIALS;
    request->Initialize(RequestType::POST, std::move(responseCB), {}, HttpRequestPriority::DEFAULT);
    const auto& net = NetNeighbours::Get();
    Json body = Json::MakeObject();
    body.SetText("appIdentifier", net.appIdentity);
    body.SetText("clientIdentity", net.clientIdentity + "-" + std::to_string(DateTime::NowUnixMilliseconds()));
    body.SetText("type", pageKey);
    request->AddData(body);
    return request;
}

void HowToLoader::GetHowtoTutorial(const std::string& pageKey) { GetInstance()->GetHowToOnboardRequest(pageKey); }

void HowToLoader::GetHowToOnboardRequest(const std::string& pageKey) {
    StatusDialog::Show();
    // The request's callback keeps this loader alive until the answer is in.
    HowToRequest::CreateHowToRequest(
        HTTPResponseDelegate::Owned(shared_from_this(), &HowToLoader::GetHowToLoaderListener), pageKey)
        ->SendReq();
}

void HowToLoader::GetHowToLoaderListener(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (response.responseStatus == ResponseStatus::ServerError) {
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return;
    }
    if (response.responseStatus != ResponseStatus::Success || response.responseData.empty()) return;
    auto data = HowToData::Parse(response.responseData);
    auto manager = ZentSceneManager::LocalInstance();
    if (!data || !manager) return;
    auto& assets = Engine::Get().GetAssets();
    if (!assets.HasTemplate(kPopupTemplate)) {
        LogWarning("HowTo", "SlotPopupConfig Not Available");
        return;
    }
    auto popup = assets.Instantiate(kPopupTemplate, manager->PopupCanvas());
    if (auto handler = popup->Get<AssetParser>()) handler->SetAsset(Value(), Args{Value(data)});
}

} // namespace hv
