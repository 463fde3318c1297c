/*
 * Computes in code the colour each shader mode gives. Desaturate reads named properties, whereas
 * PackedSettings reads the two floats packed by UIColorController; without them, or in another
 * mode, Shade returns the colour unchanged.
 */
#include "ui/effects/UIMaterial.h"
#include <cmath>

namespace hv {

namespace {
// Must equal UIColorController::kPrecision, or the digits are split in the wrong places.
constexpr float kPackBase = 128;
constexpr float kPackMax = kPackBase - 1;

struct Unpacked {
    float a, b, c;
};
/// The three seven-bit values of one packed number, each back in 0..1.
Unpacked Unpack(float f) {
    // Reverses the packing digit by digit: 2088832 gives 127, then 8064 / 128 = 63, then 0, which
    // scale to 1, about 0.496 and 0.
    float x = std::floor(f / (kPackBase * kPackBase));
    float rest = f - x * kPackBase * kPackBase;
    float y = std::floor(rest / kPackBase);
    float z = rest - y * kPackBase;
    return {x / kPackMax, y / kPackMax, z / kPackMax};
}

Color Grey(Color c, float amount) {
    // The weights add up to 1, so white stays white and greys keep their brightness.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {Lerp(c.r, l, amount), Lerp(c.g, l, amount), Lerp(c.b, l, amount), c.a};
}
} // namespace

const std::shared_ptr<UIMaterial>& UIMaterial::DefaultMaterial() {
    static const std::shared_ptr<UIMaterial> material = [] {
        auto m = std::make_shared<UIMaterial>();
        m->name = "Default UI Material";
        return m;
    }();
    return material;
}

// An absent property gives nullopt, leaving the default to the caller.
std::optional<float> UIMaterial::GetFloat(const std::string& property) const {
    auto it = mFloats.find(property);
    return it == mFloats.end() ? std::nullopt : std::optional<float>(it->second);
}

std::optional<Color> UIMaterial::GetColor(const std::string& property) const {
    auto it = mColors.find(property);
    return it == mColors.end() ? std::nullopt : std::optional<Color>(it->second);
}

bool UIMaterial::GreysPicture(std::optional<Vec2> packed) const {
    if (shader == Shader::Desaturate) return GetFloat("_EffectAmount").value_or(0) >= kSpriteGreyFrom;
    // The packed number holds saturation, so the grey amount is its complement: 0.25 means 0.75
    // grey.
    if (shader == Shader::PackedSettings && packed) return 1 - Unpack(packed->y).c >= kSpriteGreyFrom;
    return false;
}

Color UIMaterial::Shade(Color c, std::optional<Vec2> packed) const {
    if (shader == Shader::Desaturate) {
        Color g = Grey(c, GetFloat("_EffectAmount").value_or(0));
        return g * GetColor("_Color").value_or(Color{});
    }
    if (shader == Shader::PackedSettings && packed) {
        Unpacked tint = Unpack(packed->x);
        Unpacked rest = Unpack(packed->y); // tint strength, opacity, saturation
        // Greying comes before tinting, so the tint keeps its own colour even at saturation 0.
        Color g = Grey(c, 1 - rest.c);
        // The tint takes over the picture's alpha, so its strength changes colour only; opacity is
        // multiplied in afterwards.
        Color tinted = Lerp(g, Color{tint.a, tint.b, tint.c, g.a}, rest.a);
        return tinted.WithAlpha(g.a * rest.b);
    }
    return c;
}

} // namespace hv
