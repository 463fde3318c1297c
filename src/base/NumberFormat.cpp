#include "base/NumberFormat.h"

#include "base/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace hv {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr int kSmallestFixedExponent = -4;

// d.ddd x 10^exponent, without trailing zeros.
struct Digits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Reads the "-d.ddde+XX" text of printf's %e or of to_chars' scientific form.
Digits FromScientific(std::string_view text) {
    Digits d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') d.digits += c;
    if (e != std::string_view::npos) {
        auto exponent = text.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
    }
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0") d = Digits{false, "0", 0};
    return d;
}

std::string Layout(const Digits& d, int scientificFrom) {
    if (d.digits == "0") return "0";
    std::string out = d.negative ? "-" : "";
    if (d.exponent >= scientificFrom || d.exponent < kSmallestFixedExponent) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        int magnitude = std::abs(d.exponent);
        out += d.exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        return out + std::to_string(magnitude);
    }
    if (d.exponent < 0) return out + "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    size_t whole = static_cast<size_t>(d.exponent) + 1;
    if (d.digits.size() <= whole) return out + d.digits + std::string(whole - d.digits.size(), '0');
    return out + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

std::optional<std::string> NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

std::string Significant(double value, int digits, int scientificFrom) {
    if (auto text = NonFinite(value)) return *text;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    return Layout(FromScientific(buffer), scientificFrom);
}

std::string Grouped(std::string text) {
    size_t begin = !text.empty() && text.front() == '-' ? 1 : 0;
    size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    for (size_t i = end; i > begin + 3; i -= 3)
        text.insert(i - 3, 1, ',');
    return text;
}

// Text with exactly `places` decimals.
std::string WithPlaces(const Decimal& value, int places) {
    std::string text = value.Round(places, Rounding::HalfAwayFromZero).ToString();
    if (places <= 0) return text;
    size_t point = text.find('.');
    if (point == std::string::npos) {
        text += '.';
        point = text.size() - 1;
    }
    size_t have = text.size() - point - 1;
    if (have < static_cast<size_t>(places)) text.append(static_cast<size_t>(places) - have, '0');
    return text;
}

std::string Whole(const Decimal& value) { return value.Round(0, Rounding::HalfAwayFromZero).ToString(); }

// Two decimals, or none when they are zero.
std::string TwoPlacesOrWhole(const Decimal& value) {
    Decimal rounded = value.Round(2, Rounding::HalfAwayFromZero);
    if (rounded == rounded.Truncate()) return Whole(rounded);
    return WithPlaces(rounded, 2);
}

struct MetricTier {
    int64_t divisor;
    const char* suffix;
};
constexpr std::array<MetricTier, 3> kTiers = {{{1'000, "K"}, {1'000'000, "M"}, {1'000'000'000, "B"}}};

// For an amount of 1000 or more. A quotient that rounds to 1000 moves up a tier.
std::string MetricOfLarge(const Decimal& value) {
    size_t tier = kTiers.size() - 1;
    while (tier > 0 && value < Decimal(kTiers[tier].divisor))
        --tier;
    Decimal quotient = (value / Decimal(kTiers[tier].divisor)).Round(2, Rounding::HalfAwayFromZero);
    if (quotient >= Decimal(1000) && tier + 1 < kTiers.size()) {
        ++tier;
        quotient = (value / Decimal(kTiers[tier].divisor)).Round(2, Rounding::HalfAwayFromZero);
    }
    return TwoPlacesOrWhole(quotient) + kTiers[tier].suffix;
}

std::optional<uint64_t> ParseUnsigned(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string FormatGrouped(int64_t value) { return Grouped(std::to_string(value)); }
std::string FormatGrouped(const Decimal& value) { return Grouped(Whole(value)); }

std::string FormatGrouped(double value) {
    if (auto text = NonFinite(value)) return *text;
    if (auto d = Decimal::TryFromDouble(value)) return FormatGrouped(*d);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return Grouped(buffer);
}

std::string FormatFixed(const Decimal& value, int places) { return WithPlaces(value, places); }

std::string FormatFixed(double value, int places) {
    if (auto text = NonFinite(value)) return *text;
    if (auto d = Decimal::TryFromDouble(value)) return WithPlaces(*d, places);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
    return buffer;
}

std::string FormatDigits(int64_t value, int width) {
    std::string digits = std::to_string(value);
    bool negative = value < 0;
    if (negative) digits.erase(0, 1);
    if (digits.size() < static_cast<size_t>(width)) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FormatGeneral(double value) { return Significant(value, kDoubleDigits, kDoubleDigits); }

std::string FormatShortest(double value) {
    if (auto text = NonFinite(value)) return *text;
    char buffer[48];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return Layout(FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer))), kDoubleDigits);
}

std::string FormatFloat(float value) { return Significant(value, kFloatDigits, kFloatDigits); }

std::string FormatMetric(double value) {
    if (!(value > 0)) return "0";
    if (value < 1000) return FormatShortest(value);
    if (auto d = Decimal::TryFromDouble(value)) return MetricOfLarge(*d);
    return FormatGeneral(value / 1e9) + "B";
}

std::string FormatMetric(const Decimal& value) {
    if (value >= Decimal(1000)) return MetricOfLarge(value);
    return TwoPlacesOrWhole(value);
}

std::string FormatMetricWhole(std::string_view text) {
    auto n = ParseUnsigned(text);
    if (!n) return "0";
    for (size_t tier = kTiers.size(); tier-- > 0;) {
        auto divisor = static_cast<uint64_t>(kTiers[tier].divisor);
        if (*n >= divisor) return std::to_string(*n / divisor) + kTiers[tier].suffix;
    }
    return std::to_string(*n);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string whole(Trim(text));
    char* end = nullptr;
    const double value = std::strtod(whole.c_str(), &end);
    if (whole.empty() || !end || *end != '\0') return std::nullopt;
    return value;
}

} // namespace hv
