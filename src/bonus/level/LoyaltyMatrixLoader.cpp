/*
 * Fetches the VIP tier table and opens the configured pop-up with it. GetLoyaltyMatrix makes a
 * loader and sends the request; the answer comes back to LoyaltyMatrixResponseListener, which
 * passes failures to ReportFailure and hands a parsed table to the pop-up's AssetParser. Static
 * initialisation also hooks the same opening into NetNeighbours.
 */
#include "bonus/level/LoyaltyMatrixLoader.h"

#include "app/config/ApplicationConfig.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "app/nav/ViewController.h"
#include "bonus/vip/LoyaltyMatrixRecords.h"
#include "bonus/vip/LoyaltyMatrixRequest.h"
#include "engine/Object.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/NetNeighbours.h"

namespace hv {

void LoyaltyMatrixLoader::GetLoyaltyMatrix(const std::string& version) {
    // The loader must be owned by a shared_ptr, because the request method calls shared_from_this.
    std::make_shared<LoyaltyMatrixLoader>()->GetLoyaltyMatrixRequest(version);
}

void LoyaltyMatrixLoader::GetLoyaltyMatrixRequest(const std::string& reqVersion) {
    // The callback captures this pointer, which keeps the loader alive until the answer arrives,
    // as GetLoyaltyMatrix keeps no reference of its own.
    auto self = shared_from_this();
    LoyaltyMatrixRequest::GetLoyaltyMatrix(
        ServerCall::Busy(
            HTTPResponseDelegate::Function([self](const HTTPResponse& r) { self->LoyaltyMatrixResponseListener(r); })),
        reqVersion)
        ->SendReq();
}

// Statuses other than ServerError and Fail pass in silence, as does a Fail without alert details.
void LoyaltyMatrixLoader::ReportFailure(const HTTPResponse& response) {
    if (response.responseStatus == ResponseStatus::ServerError) {
        if (auto navigator = ViewController::pInstance())
            navigator->LoadViewErrorHandler(LoadViewError::Server_ServerError, response.alertinfo, Value(response),
                                            ApplicationConfig::Instance().LobbyScreen());
    } else if (response.responseStatus == ResponseStatus::Fail && response.alertinfo) {
        AlertDialog::Create(response.alertinfo);
    }
}

void LoyaltyMatrixLoader::LoyaltyMatrixResponseListener(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Success) return ReportFailure(response);
    auto answer = GetLoyaltyMatrixResponse::Parse(response.responseData);
    if (!answer) return;
    auto config = SlotPopupConfig::Current();
    if (!config || config->_LoyaltyMatrixPopup.empty()) return;
    Ref<Object> popup = SlotPopupConfig::Show(config->_LoyaltyMatrixPopup.name);
    if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>())
        handler->SetAsset({}, Args{Value(answer)});
}

namespace {
// A server alert's VIP button opens the table from wherever the player is.
const bool kWired = [] {
    // The constant exists only so that this assignment runs while the program's statics are
    // initialised.
    NetNeighbours::Get().openVipMatrix = [] { LoyaltyMatrixLoader::GetLoyaltyMatrix(""); };
    return true;
}();
} // namespace

} // namespace hv
