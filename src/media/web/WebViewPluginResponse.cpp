/*
 * Turns one call-back text of the native web view into a typed response, reading empty texts as
 * absent.
 */
#include "media/web/WebViewPluginResponse.h"

namespace hv {
namespace {

std::optional<std::string> NonEmpty(const Json& node) {
    auto text = node.OptionalText();
    if (!text || text->empty()) return std::nullopt;
    return text;
}

} // namespace

std::optional<WebViewPluginResponse> WebViewPluginResponse::Parse(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.IsObject()) return std::nullopt;
    WebViewPluginResponse response;
    // Both casts take the number as it comes: a code the enum does not name, such as 404, is kept
    // and simply equals none of the named values.
    response.StatusCode = static_cast<WebViewPluginResponseStatusCode>(json["status_code"].Int());
    response.ViewStatus = static_cast<WebViewStatusCode>(json["response_type"].Int());
    if (json["content"].IsObject()) {
        Json data = json["content"]["jsData"];
        response.Content = WebViewContent{NonEmpty(json["content"]["url"]), data.IsPresent() ? data : Json()};
    }
    response.Error = NonEmpty(json["error"]);
    return response;
}

} // namespace hv
