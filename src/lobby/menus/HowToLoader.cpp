/*
 * Asks the server for tutorial pages and opens a pop-up with them. GetHowtoTutorial makes a
 * loader, which sends a HowToRequest; the answer comes back to GetHowToLoaderListener, which
 * parses it, places the pop-up on the current scene's canvas and hands it the data. The checks all
 * come before the pop-up is made, so a failed one leaves nothing half open.
 */
#include "lobby/menus/HowToLoader.h"
#include "app/core/AssetParser.h"
#include "app/nav/ZentSceneManager.h"
#include "base/DateTime.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "lobby/menus/HowToData.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/NetNeighbours.h"

namespace hv {

std::shared_ptr<HowToRequest> HowToRequest::CreateHowToRequest(HTTPResponseDelegate responseCB,
                                                               const std::string& pageKey) {
    const auto& net = NetNeighbours::Get();
    Json body = Json::MakeObject();
    body.SetText("appIdentifier", net.appIdentity);
    // Identity "abc" at 5000 ms gives "abc-5000", so requests sent in different milliseconds carry
    // different values.
    body.SetText("clientIdentity", net.clientIdentity + "-" + std::to_string(DateTime::NowUnixMilliseconds()));
    body.SetText("type", pageKey);
    return Make<HowToRequest>(RequestType::POST, URIList::GET_TUTORIALS, std::move(responseCB), body);
}

// GetInstance returns a new loader each time, not a shared one. It also puts the loader in a
// shared_ptr, which shared_from_this needs.
void HowToLoader::GetHowtoTutorial(const std::string& pageKey) { GetInstance()->GetHowToOnboardRequest(pageKey); }

void HowToLoader::GetHowToOnboardRequest(const std::string& pageKey) {
    // The request's callback keeps this loader alive until the answer is in.
    HowToRequest::CreateHowToRequest(
        ServerCall::Busy(HTTPResponseDelegate::Owned(shared_from_this(), &HowToLoader::GetHowToLoaderListener)),
        pageKey)
        ->SendReq();
}

void HowToLoader::GetHowToLoaderListener(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::ServerError) {
        if (response.alertinfo) AlertDialog::Create(response.alertinfo);
        return;
    }
    if (response.responseStatus != ResponseStatus::Success || response.responseData.empty()) return;
    auto data = HowToData::Parse(response.responseData);
    // Looked up when the answer arrives, so the pop-up opens in the scene showing then, not
    // necessarily the one that asked.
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
