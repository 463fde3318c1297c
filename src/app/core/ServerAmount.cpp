/*
 * Turns amounts from text or JSON numbers into values within range, or nothing. Each reader cleans
 * and parses its input, checks the range, and on failure passes the original input to Refused for
 * the log line, so the caller only has to keep its old value.
 */
#include "app/core/ServerAmount.h"

#include "base/Text.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace hv {
namespace {

constexpr const char* kChannel = "Amounts";
constexpr size_t kLoggedCharacters = 40; // enough to recognise it; a hostile value may be long

// Compares the whole part without its sign, so places do not count: 9223372036854775807.9 passes
// and 9223372036854775808 does not. The limit is the same on both sides of zero.
bool WithinRange(const Decimal& value) {
    static const Decimal kLimit = Decimal::FromUnsigned(uint64_t{1} << 63);
    const Decimal whole = value.Truncate();
    return (value.IsNegative() ? Decimal() - whole : whole) < kLimit;
}

bool WithinRange(double value) {
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    return std::isfinite(value) && std::fabs(value) < kLimit;
}

// Drops every comma without checking where it stands: " 1,234,567.5 " becomes "1234567.5".
std::string WithoutCommas(std::string_view text) {
    std::string out(Trim(text));
    out.erase(std::remove(out.begin(), out.end(), ','), out.end());
    return out;
}

bool HasExponent(std::string_view text) { return text.find_first_of("eE") != std::string_view::npos; }

void Refused(std::string_view listener, std::string_view text) {
    const bool cut = text.size() > kLoggedCharacters;
    LogWarning(kChannel, "{} kept its last value: \"{}{}\" is no amount it can hold", listener,
               text.substr(0, kLoggedCharacters), cut ? "..." : "");
}

} // namespace

std::optional<Decimal> ServerAmount::Chips(std::string_view text, std::string_view listener) {
    if (Trim(text).empty()) return std::nullopt;
    const std::string digits = WithoutCommas(text);
    // The exponent is ruled out before parsing, since Coins hands such texts to the same parser.
    auto value = HasExponent(digits) ? std::nullopt : Decimal::Parse(digits);
    if (value && WithinRange(*value)) return value;
    Refused(listener, text);
    return std::nullopt;
}

std::optional<Decimal> ServerAmount::Chips(double value, std::string_view listener) {
    // The range is checked first, so infinities and NaN never reach the conversion.
    auto amount = WithinRange(value) ? Decimal::TryFromDouble(value) : std::nullopt;
    if (amount) return amount;
    Refused(listener, fmt::format("{}", value));
    return std::nullopt;
}

std::optional<double> ServerAmount::Coins(std::string_view text, std::string_view listener) {
    if (Trim(text).empty()) return std::nullopt;
    auto value = Decimal::Parse(WithoutCommas(text));
    // Checked after the conversion because the double is what the caller gets; near the limit,
    // rounding can move it up to 2^63.
    if (value && WithinRange(value->ToDouble())) return value->ToDouble();
    Refused(listener, text);
    return std::nullopt;
}

std::optional<double> ServerAmount::Coins(double value, std::string_view listener) {
    if (WithinRange(value)) return value;
    Refused(listener, fmt::format("{}", value));
    return std::nullopt;
}

} // namespace hv
