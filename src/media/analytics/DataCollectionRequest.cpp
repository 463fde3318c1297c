#include "media/analytics/DataCollectionRequest.h"

#include "app/config/ApplicationProperty.h"

namespace hv {

std::string DataCollectionRequest::SERVER_URL() const { return ApplicationProperty::LogsServerUrl(); }

bool DataCollectionRequest::SendRequest(const std::string& path, const Json& data) {
    if (path.empty() || !data.IsPresent()) return false;
    auto request = std::make_shared<DataCollectionRequest>();
    request->Initialize(RequestType::POST, HttpRequestPriority::DEFAULT);
    request->mRequestMethod = Combine(LogsUri, path);
    request->AddData(data);
    request->SendReq();
    return true;
}

} // namespace hv
