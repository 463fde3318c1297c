#pragma once
// Addresses (absolute URLs), query strings and mail links.
//
// Contract:
//  - Address::Parse reads "scheme:[//[user@]host[:port]]path[?query][#fragment]" and gives nothing for text that is
//    not an absolute address (no scheme, a bad port, an empty host after "//" for a web scheme, control characters
//    in the host). Scheme and host are kept in lower case; everything else as written.
//  - ToString is the canonical form: a default port is left out, an empty web path becomes "/", and characters
//    that may not stand in an address (spaces, quotes, non-ASCII ...) are percent-encoded; existing escapes stay.
//  - Query pairs are escaped when they are built: a "&", "=", "#" or "+" inside a key or a value cannot break the
//    query. ParseQuery never fails and does not decode: "?" characters are ignored, empty parts and parts that
//    start with "=" are skipped, a part without "=" is a key with an empty value, and a repeated key keeps its
//    first place and takes the last value.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

using QueryPairs = std::vector<std::pair<std::string, std::string>>;

struct Address {
    std::string scheme;
    bool hasAuthority = false; // "//" followed the scheme
    std::string userInfo;
    std::string host;
    int port = -1; // -1 when not given
    std::string path;
    std::optional<std::string> query; // without the "?"
    std::optional<std::string> fragment;

    static std::optional<Address> Parse(std::string_view text);
    /// The given port, or the scheme's usual one (http 80, https 443 ...), or -1.
    int EffectivePort() const;
    std::string ToString() const;
    /// This address with the pairs appended to its query, each key and value escaped.
    Address WithQuery(const QueryPairs& pairs) const;
};

QueryPairs ParseQuery(std::string_view query);
/// "key=value&key=value", each part escaped.
std::string BuildQuery(const QueryPairs& pairs);
/// The value of `key` in the pairs, or nothing.
std::optional<std::string> FindQueryValue(const QueryPairs& pairs, std::string_view key);

/// Percent-encodes every byte but letters, digits, "-._~" and the characters in `keep`.
std::string PercentEncode(std::string_view text, std::string_view keep = "");
/// Decodes "%XX" escapes (and "+" as a space when asked); a broken escape stays as it is.
std::string PercentDecode(std::string_view text, bool plusIsSpace = false);

/// The origin of a web address, "scheme://host:port" with the scheme's port filled in; any other text (a data or
/// blank page, a malformed address) is its own origin, the text itself, so that it matches only itself.
std::string OriginOf(std::string_view text);

/// Whether the text may be handed to the desktop to open: an http or https address with a host, or a mailto link
/// with a recipient, with no control character anywhere. Every other scheme (files, scripts, shares, the
/// app's own), a bare path and anything that could read as an option is refused.
bool IsOutsideLink(std::string_view text);

/// "mailto:to?subject=...&body=..." with subject and body escaped; empty parts are left out.
std::string MailtoLink(std::string_view to, std::string_view subject, std::string_view body);

} // namespace hv
