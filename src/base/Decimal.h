#pragma once
// Decimal: an exact decimal number for chips and money.
//
// Contract:
//  - A value is an integer of at most 28 digits and a scale of 0..28 places: 1.50 is 150 with scale 2 and prints
//    as "1.50". Equal values with different scales compare equal (1.5 == 1.50).
//  - + and - keep the larger scale, * adds the scales, / gives the exact quotient when it fits and otherwise 28
//    significant digits. A result with more digits than fit loses low places, rounded half to even; a result whose
//    whole part needs more than 28 digits throws std::overflow_error. Division by zero throws std::domain_error.
//  - Parse reads "[+|-]digits[.digits][e[+|-]digits]", with optional "," between groups of the whole part and
//    spaces around; anything else, or a number too large, gives nothing. Extra places are rounded half to even.
//  - FromDouble takes the double's 15 significant digits, without trailing zeros (0.1 gives 0.1, 2.0 gives 2).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

enum class Rounding : uint8_t {
    HalfToEven,       // 2.5 -> 2, 3.5 -> 4
    HalfAwayFromZero, // 2.5 -> 3, -2.5 -> -3
    TowardZero,       // truncate
    Floor,            // toward negative infinity
    Ceiling,          // toward positive infinity
};

class Decimal {
public:
    static constexpr int kMaxDigits = 28;
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    Decimal(int value) : Decimal(static_cast<int64_t>(value)) {}
    Decimal(int64_t value);
    static Decimal FromUnsigned(uint64_t value);
    /// Mantissa and scale: FromParts(150, 2) is 1.50. Throws std::overflow_error out of range.
    static Decimal FromParts(int64_t mantissa, int scale);
    static std::optional<Decimal> Parse(std::string_view text);
    /// Nothing for a non-finite double or one whose whole part does not fit.
    static std::optional<Decimal> TryFromDouble(double value);
    /// Throws std::overflow_error where TryFromDouble gives nothing.
    static Decimal FromDouble(double value);

    std::string ToString() const; // keeps the scale: "1.50", "-0.05", "12"
    double ToDouble() const;
    int64_t ToInt64() const; // truncated toward zero; throws std::overflow_error out of range
    int Scale() const { return mScale; }
    bool IsZero() const { return mMagnitude == 0; }
    bool IsNegative() const { return mNegative; }

    /// At most `places` decimals (0..28). A value with fewer places is returned unchanged.
    Decimal Round(int places, Rounding mode = Rounding::HalfToEven) const;
    Decimal Truncate() const { return Round(0, Rounding::TowardZero); }
    Decimal Floor() const { return Round(0, Rounding::Floor); }
    Decimal Ceiling() const { return Round(0, Rounding::Ceiling); }
    /// The same value with trailing zero places removed: 1.500 gives 1.5.
    Decimal Normalized() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    /// Internal representation, for the arithmetic in Decimal.cpp.
    using Magnitude = unsigned __int128;
    static Decimal FromMagnitude(bool negative, Magnitude magnitude, int scale);
    Magnitude RawMagnitude() const { return mMagnitude; }

private:
    Magnitude mMagnitude = 0; // below 10^28
    uint8_t mScale = 0;
    bool mNegative = false; // never set for zero
};

} // namespace hv
