#pragma once
// Number texts, the same on every machine: "." before decimals, "," between groups of three, no locale.
//
//  - FormatGrouped: whole number with group separators ("N0"); halves round away from zero (1234.5 -> "1,235").
//  - FormatFixed: exactly `places` decimals, no separators ("0.00"); halves away from zero (5 -> "5.00").
//    A double is first taken at its 15 significant digits, so 1.005 gives "1.01" as its digits suggest.
//  - FormatDigits: a whole number padded with zeros to a width ("00": 5 -> "05").
//  - FormatGeneral: at most 15 significant digits, trailing zeros dropped; scientific ("1.5E+20") from 10^15 up
//    and below 10^-4.
//  - FormatShortest: the shortest text that reads back as the same double, laid out as FormatGeneral.
//  - FormatFloat: a float at most 7 significant digits, scientific from 10^7 up ("12.5", "1.234568E+07").
//  - FormatMetric: short forms of amounts with "K", "M" and "B" (see the functions).
//  Non-finite doubles print "NaN", "Infinity" and "-Infinity".
//  - ParseNumber reads a whole text back as a number.
#include "base/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

std::string FormatGrouped(int64_t value);
std::string FormatGrouped(const Decimal& value);
std::string FormatGrouped(double value);

std::string FormatFixed(const Decimal& value, int places);
std::string FormatFixed(double value, int places);

std::string FormatDigits(int64_t value, int width);

std::string FormatGeneral(double value);
std::string FormatShortest(double value);
std::string FormatFloat(float value);

/// An amount over thousands, millions or billions with two decimals, or none when they are ".00":
/// 999 -> "999", 1234 -> "1.23K", 1500000 -> "1.50M", 3000000 -> "3M". The rounded value decides, so
/// 1999999 gives "2M" and 999999 gives "1M". Zero and below give "0".
std::string FormatMetric(double value);
/// The same for a decimal amount; below 1000 (negative amounts too) it is the amount with two decimals, or none.
std::string FormatMetric(const Decimal& value);
/// For text holding an unsigned whole number: the whole quotient, remainder dropped ("1999" -> "1K",
/// "2999999" -> "2M"). Text that is not such a number gives "0".
std::string FormatMetricWhole(std::string_view text);

/// A whole text read as a number, blanks around it allowed (" 12.5 "); nothing for an empty text or one with
/// anything else in it ("12px").
std::optional<double> ParseNumber(std::string_view text);

} // namespace hv
