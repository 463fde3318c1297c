#pragma once
// The card sign-in page's address rules. The page gets the player's external id and session token in its query, so
// a page address from an alert or the profile is opened only on the configured sign-in host: the authentication
// service's own origin, over https, or over plain http on the loopback back end. A card token is taken only from
// a page whose loaded address has that same origin.
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class TrellisSignInPage {
public:
    /// The origin sign-in pages must come from; empty when none is configured.
    static std::string ConfiguredOrigin();
    /// Whether `url` lies on the sign-in host `origin` (the configured one by default), by a scheme allowed to
    /// carry a token.
    static bool IsSignInHost(std::string_view url, const std::string& origin = ConfiguredOrigin());
    /// Whether a card token may be taken from a page message: the view's last loaded page (by its load events) is
    /// on the sign-in host, and the message, when it names its page, names one of that origin.
    static bool TakesTokenFrom(const std::string& loadedOrigin, const std::optional<std::string>& messageUrl,
                               const std::string& origin = ConfiguredOrigin());
    /// The address with "ext" and "ipt" appended (empty values left out), or nothing when it is not on the
    /// sign-in host.
    static std::optional<std::string> Decorate(const std::string& url, const std::string& externalId,
                                               const std::string& sessionToken,
                                               const std::string& origin = ConfiguredOrigin());
    /// The address without its query and fragment, for the log.
    static std::string ForLog(std::string_view url);
};

} // namespace hv
