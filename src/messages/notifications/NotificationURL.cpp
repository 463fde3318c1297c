/*
 * Decides whether an address belongs to one of the edition's servers, and rewrites an address for
 * the log. Both work on the parsed address, not on its text, so a listed host name that merely
 * appears in a path or query does not count.
 */
#include "messages/notifications/NotificationURL.h"

#include "app/config/EditionSettings.h"
#include "base/Address.h"

namespace hv {
namespace {

// All three parts must agree: the listed host under http instead of https is no match.
bool SameOrigin(const Address& a, const Address& b) {
    return a.scheme == b.scheme && a.host == b.host && a.EffectivePort() == b.EffectivePort();
}

} // namespace

bool NotificationURL::IsTrusted(const std::string& url) {
    auto address = Address::Parse(url);
    if (!address || address->host.empty() || (address->scheme != "http" && address->scheme != "https")) return false;
    const EditionSettings& edition = EditionSettings::Current();
    for (const std::string* listed :
         {&edition.AuthServerUrl, &edition.GiftServerUrl, &edition.FriendsServerUrl, &edition.QuestServerUrl,
          &edition.SweepStakesUrl, &edition.LogsServerUrl, &edition.CasinoSlotServiceUrl, &edition.GameServerUrl,
          &edition.TvGameServerUrl, &edition.MediaHostUrl, &edition.SupportHostUrl}) {
        // A setting left empty is skipped, and one that does not parse matches nothing.
        if (listed->empty()) continue;
        auto host = Address::Parse(*listed);
        if (host && SameOrigin(*address, *host)) return true;
    }
    return false;
}

std::string NotificationURL::ForLog(const std::string& url) {
    auto address = Address::Parse(url);
    if (!address) return "<not an address>";
    address->userInfo.clear();
    address->fragment.reset();
    if (address->query) {
        QueryPairs pairs = ParseQuery(*address->query);
        std::string shown;
        // A query of a=1&b=2 is shown as a=...&b=... in the log.
        for (const auto& [key, value] : pairs)
            shown += (shown.empty() ? "" : "&") + key + "=...";
        address->query = shown;
    }
    return address->ToString();
}

} // namespace hv
