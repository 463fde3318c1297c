#pragma once
// The upload of one analytics record to the logs service: a parallel POST whose answer is ignored and which is never
// retried, nor itself recorded.
#include "base/Json.h"
#include "net/HTTPRequest.h"

#include <string>

namespace hv {

class DataCollectionRequest final : public HTTPRequest {
public:
    static constexpr const char* LogsUri = "quilloGamesLog";
    static constexpr int RetryCount = 0;

    /// False for an empty path or no data; otherwise sends the record.
    static bool SendRequest(const std::string& path, const Json& data);

    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::PAR_DUMP_DATA; }
    int RetryAttemptsCount() const override { return RetryCount; }
    bool AllowLogging() const override { return true; }
    bool AllowDataCollection() const override { return false; }
    int WWWThreadThreadPriority() const override { return 1; }
};

} // namespace hv
