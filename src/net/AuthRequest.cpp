/*
 * Builds authentication requests, takes their server address from NetNeighbours, and turns a
 * failed base send into a refusal parked in HTTPManager, whose fixed step hands it to the
 * listener.
 */
#include "net/AuthRequest.h"

#include "engine/Log.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPManager.h"
#include "net/NetNeighbours.h"

namespace hv::HttpRefactoring {

std::shared_ptr<AuthRequest> AuthRequest::CreateRequest(RequestType type, URIList key, HTTPResponseDelegate callback,
                                                        HttpRequestPriority priority) {
    return Make<AuthRequest>(type, key, std::move(callback), Json(), priority);
}

std::string AuthRequest::SERVER_URL() const { return NetNeighbours::Get().AuthServerUrl(); }

bool AuthRequest::SendReq() {
    if (HTTPRequest::SendReq()) return true;
    LogWarning("Http", "a {} request could not be built and is answered with Fail", ToString(mRequestMethodKey));
    HTTPResponse refused;
    refused.responseStatus = ResponseStatus::Fail;
    refused.httpErrorText = NetText("ERROR_UNABLE_TO_PROCESS");
    refused.alertinfo = AlertDialogInfo::GetSimpleAlertDialog(refused.httpErrorText);
    // The refusal is parked rather than sent here, so the listener does not run inside this call;
    // shared_from_this() keeps the request alive until then.
    HTTPManager::Instance().DeliverLater(shared_from_this(), std::move(refused));
    return true;
}

std::string AuthRequest::GenerateTransactionData() {
    auto& neighbours = NetNeighbours::Get();
    if (!neighbours.pendingTransactions) return {};
    auto pending = neighbours.pendingTransactions();
    if (!pending || pending->empty()) return {};
    Json array = Json::MakeArray();
    for (auto& transaction : *pending)
        if (transaction.IsPresent()) array.Push(transaction);
    // Absent entries are skipped above, so a non-empty list can still yield nothing; the result is
    // then "" rather than an empty txnReconcile array.
    if (array.Count() == 0) return {};
    Json block = Json::MakeObject();
    block.Set("txnReconcile", array);
    return block.Dump();
}

} // namespace hv::HttpRefactoring
