/*
 * Splits absolute addresses into their parts, puts them together again in a canonical form, and
 * handles query strings and percent escapes. Address::Parse cuts off the scheme, the fragment and
 * the query in that order, then the authority, which ParseAuthority and ParsePort check, and what
 * is left is the path. Parts are stored without decoding, and ToString escapes what may not stand
 * in them. OriginOf and IsOutsideLink decide from a parsed Address, while WithQuery and MailtoLink
 * build their queries through BuildQuery, so that keys and values are escaped in one place.
 */
#include "base/Address.h"

#include "base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace hv {
namespace {

constexpr int kMaxPort = 65535;
constexpr char kHex[] = "0123456789ABCDEF";

struct DefaultPort {
    std::string_view scheme;
    int port;
};
// EffectivePort fills a missing port from this table and ToString leaves out a port that matches
// it, so a changed entry affects both.
constexpr std::array<DefaultPort, 5> kDefaultPorts = {
    {{"http", 80}, {"https", 443}, {"ws", 80}, {"wss", 443}, {"ftp", 21}}};

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsUnreserved(char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool IsWebScheme(std::string_view scheme) {
    return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss";
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    // Needs a hex digit, which PercentDecode checks first. Setting bit 0x20 turns a capital into a
    // small letter: 'B' becomes 'b', which gives 11.
    return (c | 0x20) - 'a' + 10;
}

void AppendEscaped(std::string& out, unsigned char byte) {
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// Encodes what may not stand in an address at all; escapes already present are kept.
std::string EscapeIllegal(std::string_view text) {
    constexpr std::string_view kIllegal = "\"<>\\^`{|} ";
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        // A percent sign counts as an escape only with two hex digits after it; otherwise it is
        // escaped itself, so "5%" becomes "5%25" and "%20" stays.
        bool validEscape = text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2]);
        if (byte < 0x20 || byte >= 0x7F || kIllegal.find(text[i]) != std::string_view::npos ||
            (text[i] == '%' && !validEscape))
            AppendEscaped(out, byte);
        else
            out += text[i];
    }
    return out;
}

std::optional<int> ParsePort(std::string_view text) {
    if (text.empty()) return -1;
    int port = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars stops at the first character that is no digit and also reads a minus sign, so
    // "80a" is caught by the end test and "-1" by the range test. Without the latter, -1 would
    // pass for a port not given.
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > kMaxPort) return std::nullopt;
    return port;
}

bool ParseAuthority(std::string_view authority, Address& address) {
    // The last '@' ends the user info, so "a@b@host" gives the user info "a@b" and the host
    // "host".
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        address.userInfo = std::string(authority.substr(0, at));
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') { // an IPv6 literal
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        // The brackets stay part of the host, so ToString can add ":port" after it without mixing
        // it up with the colons of the literal.
        host = authority.substr(0, close + 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
        if (!rest.empty()) port = rest.substr(1);
    } else if (auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    const bool literal = !host.empty() && host.front() == '[';
    // The split above took the last colon, so one still left in a plain host, as in "a:b:80",
    // means a malformed authority.
    for (char c : host)
        if (static_cast<unsigned char>(c) <= 0x20 || c == '/' || c == '\\' || (c == ':' && !literal)) return false;
    auto parsedPort = ParsePort(port);
    if (!parsedPort) return false;
    address.port = *parsedPort;
    address.host = ToLower(host);
    return !(address.host.empty() && IsWebScheme(address.scheme));
}

} // namespace

std::optional<Address> Address::Parse(std::string_view text) {
    text = Trim(text);
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) return std::nullopt;
    for (char c : text.substr(0, colon))
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    Address address;
    address.scheme = ToLower(text.substr(0, colon));
    std::string_view rest = text.substr(colon + 1);
    // The fragment goes first because it may contain a '?', which would otherwise be taken for the
    // start of a query.
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        address.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) {
        address.query = std::string(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        size_t slash = rest.find('/');
        address.hasAuthority = true;
        if (!ParseAuthority(rest.substr(0, slash), address)) return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    } else if (IsWebScheme(address.scheme)) {
        return std::nullopt;
    }
    address.path = std::string(rest);
    return address;
}

std::string OriginOf(std::string_view text) {
    auto address = Address::Parse(text);
    const bool web = address && (address->scheme == "http" || address->scheme == "https");
    if (!web || !address->hasAuthority || address->host.empty()) return std::string(text);
    return address->scheme + "://" + address->host + ":" + std::to_string(address->EffectivePort());
}

bool IsOutsideLink(std::string_view text) {
    // The raw text is scanned here, because Parse works on trimmed text and a line break at either
    // end could go unnoticed there.
    for (unsigned char c : text)
        if (c < ' ' || c == 0x7f) return false;
    auto address = Address::Parse(text);
    if (!address) return false;
    if (address->scheme == "http" || address->scheme == "https") return address->hasAuthority && !address->host.empty();
    return address->scheme == "mailto" && !address->hasAuthority && !address->path.empty();
}

int Address::EffectivePort() const {
    if (port >= 0) return port;
    for (auto& entry : kDefaultPorts)
        if (entry.scheme == scheme) return entry.port;
    return -1;
}

std::string Address::ToString() const {
    std::string out = scheme + ":";
    if (hasAuthority) {
        out += "//";
        if (!userInfo.empty()) out += EscapeIllegal(userInfo) + "@";
        out += host;
        bool defaultPort = false;
        for (auto& entry : kDefaultPorts)
            defaultPort = defaultPort || (entry.scheme == scheme && entry.port == port);
        if (port >= 0 && !defaultPort) out += ":" + std::to_string(port);
    }
    out += path.empty() && hasAuthority && IsWebScheme(scheme) ? "/" : EscapeIllegal(path);
    if (query) out += "?" + EscapeIllegal(*query);
    if (fragment) out += "#" + EscapeIllegal(*fragment);
    return out;
}

Address Address::WithQuery(const QueryPairs& pairs) const {
    Address result = *this;
    if (pairs.empty()) return result;
    // The separator is added only where needed: "a=1" gains "&b=2", while an empty query or one
    // ending in '&' gets no extra one.
    std::string query = result.query.value_or("");
    if (!query.empty() && query.back() != '&') query += '&';
    result.query = query + BuildQuery(pairs);
    return result;
}

QueryPairs ParseQuery(std::string_view query) {
    QueryPairs pairs;
    for (auto& part : Split(ReplaceAll(query, "?", ""), "&", true)) {
        if (part.front() == '=') continue;
        size_t equals = part.find('=');
        std::string key = part.substr(0, equals);
        std::string value = equals == std::string::npos ? "" : part.substr(equals + 1);
        // A later value replaces the earlier one in place: "a=1&b=2&a=3" gives a=3, then b=2.
        auto same = std::find_if(pairs.begin(), pairs.end(), [&](auto& pair) { return pair.first == key; });
        if (same != pairs.end())
            same->second = std::move(value);
        else
            pairs.emplace_back(std::move(key), std::move(value));
    }
    return pairs;
}

std::string BuildQuery(const QueryPairs& pairs) {
    std::string out;
    for (auto& [key, value] : pairs) {
        if (!out.empty()) out += '&';
        out += PercentEncode(key) + "=" + PercentEncode(value);
    }
    return out;
}

std::optional<std::string> FindQueryValue(const QueryPairs& pairs, std::string_view key) {
    for (auto& [k, v] : pairs)
        if (k == key) return v;
    return std::nullopt;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (IsUnreserved(c) || keep.find(c) != std::string_view::npos)
            out += c;
        else
            AppendEscaped(out, static_cast<unsigned char>(c));
    }
    return out;
}

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Decoded characters are not looked at again, so "%2B" gives a plus even when plusIsSpace
        // is set, and "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && IsHexDigit(text[i + 1]) && IsHexDigit(text[i + 2])) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

std::string MailtoLink(std::string_view to, std::string_view subject, std::string_view body) {
    // The kept characters let a comma-separated list of recipients through, while '?' and '&' are
    // escaped and cannot start or extend the query.
    std::string link = "mailto:" + PercentEncode(to, "@,+!*'()");
    QueryPairs parts;
    if (!subject.empty()) parts.emplace_back("subject", std::string(subject));
    if (!body.empty()) parts.emplace_back("body", std::string(body));
    if (!parts.empty()) link += "?" + BuildQuery(parts);
    return link;
}

} // namespace hv
