/*
 * Decides which addresses may receive the session token and which pages may hand back a card
 * token. Both Decorate and TakesTokenFrom rest on IsSignInHost, which compares origins and then
 * checks the scheme.
 */
#include "operator/card/TrellisSignInPage.h"
#include "app/config/ApplicationProperty.h"
#include "app/core/GorvikUtils.h"
#include "base/Address.h"

namespace hv {

namespace {

bool IsLoopback(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

} // namespace

std::string TrellisSignInPage::ConfiguredOrigin() {
    const std::string server = ApplicationProperty::AuthServerUrl();
    // An empty origin makes IsSignInHost refuse every address, so no page is decorated without a
    // configured server.
    if (server.empty()) return {};
    return OriginOf(server);
}

bool TrellisSignInPage::IsSignInHost(std::string_view url, const std::string& origin) {
    auto address = Address::Parse(url);
    if (!address || origin.empty() || OriginOf(url) != origin) return false;
    return address->scheme == "https" || (address->scheme == "http" && IsLoopback(address->host));
}

std::optional<std::string> TrellisSignInPage::Decorate(const std::string& url, const std::string& externalId,
                                                       const std::string& sessionToken, const std::string& origin) {
    if (!IsSignInHost(url, origin)) return std::nullopt;
    // IsSignInHost has already parsed this same text, so the result can be dereferenced unchecked.
    auto address = Address::Parse(url);
    Address decorated = GorvikUtils::AppendQueryString(*address, "ext", externalId);
    decorated = GorvikUtils::AppendQueryString(decorated, "ipt", sessionToken);
    return decorated.ToString();
}

bool TrellisSignInPage::TakesTokenFrom(const std::string& loadedOrigin, const std::optional<std::string>& messageUrl,
                                       const std::string& origin) {
    // The slash turns the bare origin into an address with a path, so the scheme rule covers the
    // loaded page too.
    if (loadedOrigin.empty() || loadedOrigin != origin || !IsSignInHost(loadedOrigin + "/", origin)) return false;
    return !messageUrl || OriginOf(*messageUrl) == loadedOrigin;
}

std::string TrellisSignInPage::ForLog(std::string_view url) {
    auto address = Address::Parse(url);
    if (!address) return "(not an address)";
    address->query.reset();
    address->fragment.reset();
    return address->ToString();
}

} // namespace hv
