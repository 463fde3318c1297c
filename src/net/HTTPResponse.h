#pragma once
// A finished request as its caller sees it.
#include "base/Json.h"
#include "net/HTTPRequestTypes.h"
#include <memory>
#include <string>

namespace hv {

class HTTPRequest;
class AlertDialogInfo;

struct HTTPResponse {
    std::shared_ptr<HTTPRequest> httpRequest; // set just before delivery
    int httpStatusCode = 0;                   // 200 for a body without error
    std::string httpErrorText;                // localised, for failed transfers and faults
    std::string responseData;                 // the body text
    /// The body parsed, once, when it is JSON (absent otherwise): a long answer is not parsed again by each reader.
    Json responseJson;
    bool isSuccess = false;          // only with Success
    ResponseStatus responseStatus{}; // ResponseStatus{} (0) when not classified
    std::shared_ptr<AlertDialogInfo> alertinfo;
};

} // namespace hv
