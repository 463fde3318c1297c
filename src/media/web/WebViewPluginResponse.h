#pragma once
// What one call-back of the native web view says, parsed. The call-back JSON is
// {"status_code": int, "response_type": int, "content": {"url": text, "jsData": object}, "error": text}.
#include "base/Json.h"

#include <optional>
#include <string>

namespace hv {

enum class WebViewPluginResponseStatusCode { NONE = 0, SUCCESS = 200, INITIALIZED = 201, FAILED = 800 };
enum class WebViewStatusCode {
    NONE = 0,
    START_LOAD = 1,
    FINISH_LOAD = 2,
    FAIL_LOAD = 3,
    JS_CALLBACK = 4,
    SHOULD_START = 5
};

/// What a load event or a page message carries. An empty address reads as none.
struct WebViewContent {
    std::optional<std::string> URL;
    Json DataFromJS; // the object a page sent, absent when none
};

struct WebViewPluginResponse {
    WebViewPluginResponseStatusCode StatusCode = WebViewPluginResponseStatusCode::NONE;
    WebViewStatusCode ViewStatus = WebViewStatusCode::NONE;
    std::optional<WebViewContent> Content;
    std::optional<std::string> Error;

    /// Nothing when the text is not a JSON object.
    static std::optional<WebViewPluginResponse> Parse(std::string_view text);
};

} // namespace hv
