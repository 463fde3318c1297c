/*
 * Exact decimal arithmetic on a sign, a 128-bit magnitude and a scale. The operators align or
 * combine magnitudes as 256-bit integers, so nothing is lost before the one rounding step. Their
 * results go to Fit, which drops places that do not fit and passes the rest to FromMagnitude for
 * the range check. Text takes the same way through ReadNumber and Parse, and doubles are printed
 * first and then parsed. Range errors travel as std::overflow_error, which Parse turns into an
 * empty result.
 */
#include "base/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace hv {
namespace {

using Magnitude = Decimal::Magnitude;

// An unsigned 256-bit integer: wide enough for the product of two 28-digit numbers scaled by 10^28.
struct Wide {
    // Starts at zero; DivMod and Parse build their results up from that.
    std::array<uint64_t, 4> w{}; // little-endian words

    static Wide From(Magnitude value) {
        Wide x;
        x.w[0] = static_cast<uint64_t>(value);
        x.w[1] = static_cast<uint64_t>(value >> 64);
        return x;
    }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool FitsMagnitude() const { return w[2] == 0 && w[3] == 0; }
    // Drops the two upper words, so the value must be below 2^128. Fit compares with 10^28 first.
    Magnitude ToMagnitude() const { return (static_cast<Magnitude>(w[1]) << 64) | w[0]; }
    // The position of the highest set bit plus one: 5 gives 3. Zero gives 0, so DivMod's loop does
    // not run; the test of each word also keeps zero away from __builtin_clzll, which is undefined
    // for it.
    int BitLength() const {
        for (int i = 3; i >= 0; --i)
            if (w[i]) return i * 64 + 64 - __builtin_clzll(w[i]);
        return 0;
    }
    bool Bit(int i) const { return (w[i / 64] >> (i % 64)) & 1; }
};

// The highest word that differs decides, hence the walk from the top down.
std::strong_ordering Compare(const Wide& a, const Wide& b) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] <=> b.w[i];
    return std::strong_ordering::equal;
}

Wide Add(const Wide& a, const Wide& b) {
    Wide r;
    unsigned __int128 carry = 0;
    for (int i = 0; i < 4; ++i) {
        carry += static_cast<unsigned __int128>(a.w[i]) + b.w[i];
        r.w[i] = static_cast<uint64_t>(carry);
        carry >>= 64;
    }
    return r;
}

Wide Subtract(const Wide& a, const Wide& b) { // a >= b
    Wide r;
    uint64_t borrow = 0;
    for (int i = 0; i < 4; ++i) {
        uint64_t d = a.w[i] - b.w[i];
        // A word borrows when a's word is smaller, or when the words are equal and a borrow came
        // in (d is 0, borrow is 1).
        uint64_t nextBorrow = (a.w[i] < b.w[i]) || (d < borrow);
        r.w[i] = d - borrow;
        borrow = nextBorrow;
    }
    return r;
}

Wide Multiply(const Wide& a, const Wide& b) { // the low 256 bits; callers stay far below that
    Wide r;
    for (int i = 0; i < 4; ++i) {
        unsigned __int128 carry = 0;
        for (int j = 0; i + j < 4; ++j) {
            // Cannot overflow: the largest product plus two full words is exactly 2^128 - 1.
            carry += static_cast<unsigned __int128>(a.w[i]) * b.w[j] + r.w[i + j];
            r.w[i + j] = static_cast<uint64_t>(carry);
            carry >>= 64;
        }
    }
    return r;
}

// The top bit is lost, so the value must be below 2^255 for the result to be its double.
Wide ShiftLeftOne(const Wide& a) {
    Wide r;
    for (int i = 3; i > 0; --i)
        r.w[i] = (a.w[i] << 1) | (a.w[i - 1] >> 63);
    r.w[0] = a.w[0] << 1;
    return r;
}

struct QuotientRemainder {
    Wide quotient;
    Wide remainder;
};

// Binary long division, taking the bits of a from the top. The remainder is below b before each
// step, so one subtraction is enough after the shift. For 7 / 2 the remainders run 1, 3-2=1,
// 3-2=1, which sets quotient bits 1 and 0: quotient 3, remainder 1.
QuotientRemainder DivMod(const Wide& a, const Wide& b) { // b != 0
    QuotientRemainder qr;
    for (int i = a.BitLength() - 1; i >= 0; --i) {
        qr.remainder = ShiftLeftOne(qr.remainder);
        qr.remainder.w[0] |= a.Bit(i);
        if (Compare(qr.remainder, b) >= 0) {
            qr.remainder = Subtract(qr.remainder, b);
            qr.quotient.w[i / 64] |= uint64_t{1} << (i % 64);
        }
    }
    return qr;
}

// 10^77 is the largest power of ten below 2^256.
constexpr int kMaxPower = 77;

// The table is built on the first call and lives on, so callers may keep the reference. n is not
// checked and must be 0..77.
const Wide& PowerOfTen(int n) {
    static const auto table = [] {
        std::array<Wide, kMaxPower + 1> powers;
        powers[0] = Wide::From(1);
        for (int i = 1; i <= kMaxPower; ++i)
            powers[i] = Multiply(powers[i - 1], Wide::From(10));
        return powers;
    }();
    return table[static_cast<size_t>(n)];
}

// Zero counts as one digit. 100 passes 10 and 100 but not 1000, so it has 3.
int DigitCount(const Wide& x) {
    int digits = 1;
    while (digits <= kMaxPower && Compare(x, PowerOfTen(digits)) >= 0)
        ++digits;
    return digits;
}

bool IsOdd(const Wide& x) { return x.w[0] & 1; }

// Whether dropping `remainder` (out of `divisor`) from `quotient` moves the magnitude up by one.
bool RoundsUp(const Wide& quotient, const Wide& remainder, const Wide& divisor, bool negative, Rounding mode) {
    // An exact division keeps its quotient in every mode.
    if (remainder.IsZero()) return false;
    // Comparing twice the remainder with the divisor finds the half without fractions. Dropping
    // one place of 2.5 leaves quotient 2 and remainder 5: 10 against 10 is a tie, and the even 2
    // stays.
    auto half = Compare(ShiftLeftOne(remainder), divisor);
    switch (mode) {
    case Rounding::HalfToEven:
        return half > 0 || (half == 0 && IsOdd(quotient));
    case Rounding::HalfAwayFromZero:
        return half >= 0;
    case Rounding::TowardZero:
        return false;
    // The magnitude grows only below zero: -2.1 becomes -3, while 2.1 becomes 2.
    case Rounding::Floor:
        return negative;
    case Rounding::Ceiling:
        return !negative;
    }
    return false;
}

[[noreturn]] void Overflow() { throw std::overflow_error("decimal value out of range"); }

// Fits a wide magnitude with a scale into 28 digits and 28 places, dropping low places with one rounding step.
Decimal Fit(bool negative, Wide magnitude, int scale, Rounding mode = Rounding::HalfToEven) {
    const Wide& limit = PowerOfTen(Decimal::kMaxDigits);
    // The larger of the excess places and the excess digits is dropped in a single division, since
    // rounding twice could turn a value just under half into a tie. 30 digits at scale 5 lose 2.
    int drop = std::max(0, scale - Decimal::kMaxScale);
    if (Compare(magnitude, limit) >= 0) drop = std::max(drop, DigitCount(magnitude) - Decimal::kMaxDigits);
    // Only places after the point may go. If the whole part is still too long, the last check
    // throws.
    drop = std::min(drop, scale);
    if (drop > 0) {
        auto [q, r] = DivMod(magnitude, PowerOfTen(drop));
        if (RoundsUp(q, r, PowerOfTen(drop), negative, mode)) q = Add(q, Wide::From(1));
        magnitude = q;
        scale -= drop;
        if (Compare(magnitude, limit) >= 0 && scale > 0) { // a carry to 10^28: its last digit is a zero
            magnitude = DivMod(magnitude, Wide::From(10)).quotient;
            --scale;
        }
    }
    if (Compare(magnitude, limit) >= 0) Overflow();
    return Decimal::FromMagnitude(negative, magnitude.ToMagnitude(), scale);
}

// Brings a number to a larger scale: 1.5 at scale 3 is 1500. The scale must not be below d's own,
// or the table index would be negative.
Wide Scaled(const Decimal& d, int scale) {
    return Multiply(Wide::From(d.RawMagnitude()), PowerOfTen(scale - d.Scale()));
}

// The sign of b comes separately, so subtraction is addition with that sign flipped. With unlike
// signs the smaller magnitude is taken from the larger, as Subtract requires, and the larger one
// gives the sign: 1.5 - 2.25 is 225 - 150 at scale 2, so -0.75.
Decimal AddSigned(const Decimal& a, bool bNegative, const Decimal& b) {
    int scale = std::max(a.Scale(), b.Scale());
    Wide x = Scaled(a, scale);
    Wide y = Scaled(b, scale);
    if (a.IsNegative() == bNegative) return Fit(a.IsNegative(), Add(x, y), scale);
    if (Compare(x, y) >= 0) return Fit(a.IsNegative(), Subtract(x, y), scale);
    return Fit(bNegative, Subtract(y, x), scale);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct ParsedNumber {
    bool negative = false;
    std::string digits; // significant digits, no leading zeros
    long scale = 0;     // places after the point, less the exponent
};

constexpr long kExponentLimit = 1000; // far past anything that fits, so that huge exponents cannot overflow a long

std::optional<ParsedNumber> ReadNumber(std::string_view text) {
    ParsedNumber n;
    text = Trim(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        n.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    size_t i = 0;
    bool anyDigit = false;
    auto takeDigit = [&](char c) {
        anyDigit = true;
        // Leading zeros are skipped but still counted as places: "0.05" gives the digits "5" and
        // scale 2.
        if (c != '0' || !n.digits.empty()) n.digits += c;
    };
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            // A comma needs a digit before it; the length of the groups plays no part.
            if (!anyDigit) return std::nullopt;
            continue;
        }
        takeDigit(text[i]);
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            takeDigit(text[i]);
            ++n.scale;
        }
    }
    // ".5" and "5." pass, a lone "." does not.
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
        long exponent = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min(kExponentLimit, exponent * 10 + (text[i] - '0'));
        // The scale may turn negative: "1.5e3" has digits "15" and scale 1 - 3 = -2.
        n.scale += negativeExponent ? exponent : -exponent;
    }
    if (i != text.size()) return std::nullopt;
    return n;
}

} // namespace

// Adding 1 before negating keeps INT64_MIN from overflowing; the 1 is put back in the unsigned
// type. For -5: 4, then 5.
Decimal::Decimal(int64_t value)
    : mMagnitude(value < 0 ? static_cast<Magnitude>(-(value + 1)) + 1 : static_cast<Magnitude>(value)),
      mNegative(value < 0) {}

Decimal Decimal::FromUnsigned(uint64_t value) { return FromMagnitude(false, value, 0); }

// Zero loses its sign here. The comparison operator depends on that, because it lets differing
// signs decide before it looks at magnitudes.
Decimal Decimal::FromMagnitude(bool negative, Magnitude magnitude, int scale) {
    if (scale < 0 || scale > kMaxScale || Compare(Wide::From(magnitude), PowerOfTen(kMaxDigits)) >= 0) Overflow();
    Decimal d;
    d.mMagnitude = magnitude;
    d.mScale = static_cast<uint8_t>(scale);
    d.mNegative = negative && magnitude != 0;
    return d;
}

Decimal Decimal::FromParts(int64_t mantissa, int scale) {
    Decimal whole(mantissa);
    return FromMagnitude(whole.mNegative, whole.mMagnitude, scale);
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    auto n = ReadNumber(text);
    if (!n) return std::nullopt;
    // A zero keeps its places, up to 28: "0.00" prints as "0.00".
    if (n->digits.empty()) return FromMagnitude(false, 0, static_cast<int>(std::clamp(n->scale, 0L, long{kMaxScale})));
    // Digits that would land beyond 28 places only decide the rounding; keep one more than fits, plus a sticky digit.
    long wholeDigits = static_cast<long>(n->digits.size()) - n->scale;
    // The digits have no leading zeros, so more than 28 whole digits means at least 10^28.
    if (wholeDigits > kMaxDigits) return std::nullopt;
    if (wholeDigits < -kMaxScale) return FromMagnitude(false, 0, kMaxScale); // below half the smallest place
    size_t keep = static_cast<size_t>(std::max(0L, std::min(long{kMaxDigits}, wholeDigits + kMaxScale)) + 1);
    long scale = n->scale;
    if (n->digits.size() > keep) {
        bool sticky = n->digits.find_first_not_of('0', keep) != std::string::npos;
        // Cutting digits lowers the scale by the same count, so the point stays where it was.
        scale -= static_cast<long>(n->digits.size() - keep);
        n->digits.resize(keep);
        // Without this digit, a half followed by a distant nonzero digit would look like a tie and
        // could round down to even.
        if (sticky) { // a nonzero tail past the kept digits: one more digit stands for it
            n->digits += '1';
            ++scale;
        }
    }
    Wide magnitude;
    for (char c : n->digits)
        magnitude = Add(Multiply(magnitude, Wide::From(10)), Wide::From(static_cast<Magnitude>(c - '0')));
    // The exponent reaches past the digits: "15e2" becomes 1500. The whole-digit check above keeps
    // this power at 27 or less.
    if (scale < 0) {
        magnitude = Multiply(magnitude, PowerOfTen(static_cast<int>(-scale)));
        scale = 0;
    }
    // Rounding can still carry out of range: 28 nines followed by ".9" round to 10^28.
    try {
        return Fit(n->negative, magnitude, static_cast<int>(scale));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

std::optional<Decimal> Decimal::TryFromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    constexpr int kDoubleDigits = 15;
    char buffer[40];
    // Fifteen digits hide the binary error: 0.1 prints as 1.00000000000000e-01, and Normalized
    // then strips the zeros.
    std::snprintf(buffer, sizeof buffer, "%.*e", kDoubleDigits - 1, value);
    auto parsed = Parse(buffer);
    if (!parsed) return std::nullopt;
    return parsed->Normalized();
}

Decimal Decimal::FromDouble(double value) {
    auto d = TryFromDouble(value);
    if (!d) Overflow();
    return *d;
}

std::string Decimal::ToString() const {
    std::string digits;
    Magnitude m = mMagnitude;
    // Runs at least once, so that zero gets a digit.
    do {
        digits += static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m != 0);
    // Pads until a digit stands before the point: 5 at scale 2 becomes "500", reversed "005", then
    // "0.05".
    while (digits.size() <= mScale)
        digits += '0';
    std::reverse(digits.begin(), digits.end());
    if (mScale > 0) digits.insert(digits.size() - mScale, 1, '.');
    if (mNegative) digits.insert(digits.begin(), '-');
    return digits;
}

// Going through text gives the double nearest to the decimal value, with no rounding from a
// separate division.
double Decimal::ToDouble() const {
    std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int64_t Decimal::ToInt64() const {
    Magnitude whole = mMagnitude / static_cast<Magnitude>(PowerOfTen(mScale).ToMagnitude());
    constexpr Magnitude kMaxPositive = static_cast<Magnitude>(INT64_MAX);
    // The negative side reaches one further, to 2^63. That magnitude has no positive int64_t, so
    // INT64_MIN is returned directly below.
    if (whole > kMaxPositive + (mNegative ? 1 : 0)) Overflow();
    if (mNegative) return whole == kMaxPositive + 1 ? INT64_MIN : -static_cast<int64_t>(whole);
    return static_cast<int64_t>(whole);
}

Decimal Decimal::Round(int places, Rounding mode) const {
    places = std::clamp(places, 0, kMaxScale);
    if (places >= mScale) return *this;
    // 2.675 to 2 places: 2675 splits into 267 and 5, a tie, and the odd 267 goes up to 2.68.
    int drop = mScale - places;
    auto [q, r] = DivMod(Wide::From(mMagnitude), PowerOfTen(drop));
    if (RoundsUp(q, r, PowerOfTen(drop), mNegative, mode)) q = Add(q, Wide::From(1));
    // At least one digit was dropped, so even a carry stays within 28 digits and Fit does not
    // round again.
    return Fit(mNegative, q, places);
}

Decimal Decimal::Normalized() const {
    Decimal d = *this;
    // A zero loses all its places: 0.00 becomes 0.
    while (d.mScale > 0 && d.mMagnitude % 10 == 0) {
        d.mMagnitude /= 10;
        --d.mScale;
    }
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, b.IsNegative(), b); }
Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, !b.IsNegative() && !b.IsZero(), b); }

// The exact product has at most 56 digits and 56 places: 1.50 * 2.0 is 150 * 20 at scale 3, so
// 3.000.
Decimal operator*(const Decimal& a, const Decimal& b) {
    Wide product = Multiply(Wide::From(a.RawMagnitude()), Wide::From(b.RawMagnitude()));
    return Fit(a.IsNegative() != b.IsNegative(), product, a.Scale() + b.Scale());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw std::domain_error("decimal division by zero");
    bool negative = a.IsNegative() != b.IsNegative();
    Wide divisor = Wide::From(b.RawMagnitude());
    Wide numerator = Wide::From(a.RawMagnitude());
    int scale = a.Scale() - b.Scale();
    // A negative scale is moved into the numerator: 1 / 0.25 becomes 100 / 25 at scale 0.
    if (scale < 0) {
        numerator = Multiply(numerator, PowerOfTen(-scale));
        scale = 0;
    }
    auto [quotient, remainder] = DivMod(numerator, divisor);
    // Long division, a digit at a time, until exact or out of digits or places.
    const Wide& lastDigitLimit = PowerOfTen(Decimal::kMaxDigits - 1);
    // Below 10^27 the quotient can take another digit and stay within 28. For 1 / 8 the remainders
    // 1, 2, 4 give the digits 1, 2, 5, so 0.125.
    while (!remainder.IsZero() && scale < Decimal::kMaxScale && Compare(quotient, lastDigitLimit) < 0) {
        auto step = DivMod(Multiply(remainder, Wide::From(10)), divisor);
        quotient = Add(Multiply(quotient, Wide::From(10)), step.quotient);
        remainder = step.remainder;
        ++scale;
    }
    // What remains past the last digit decides the rounding. If that carries to 10^28 with places
    // left, Fit removes a zero, which changes nothing.
    if (RoundsUp(quotient, remainder, divisor, negative, Rounding::HalfToEven)) quotient = Add(quotient, Wide::From(1));
    return Fit(negative, quotient, scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    if (a.IsNegative() != b.IsNegative())
        return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    int scale = std::max(a.Scale(), b.Scale());
    auto order = Compare(Scaled(a, scale), Scaled(b, scale));
    // Among negatives the larger magnitude is the smaller number, so the order is reversed.
    if (a.IsNegative()) return 0 <=> order;
    return order;
}

} // namespace hv
