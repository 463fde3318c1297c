#pragma once
// A material for the UI's graphics: a shader and its named properties. Materials are shared by pointer; a group
// that wants its own settings makes a copy. The shaders:
//   Default          draws the graphic as it is
//   Desaturate       "_EffectAmount" 0..1 greys the colours, "_Color" multiplies them (its alpha is the opacity)
//   PackedSettings   reads tint, tint strength, opacity and saturation from the two numbers each vertex carries
//                    in its second texture channel (seven bits a value, see UIColorController::PackVec3ToFloat)
// A picture's own pixels are greyed as a whole once the grey share reaches one half; shapes and texts grey smoothly.
#include "engine/Math.h"
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace hv {

class UIMaterial {
public:
    enum class Shader { Default, Desaturate, PackedSettings };
    static constexpr float kSpriteGreyFrom = 0.5f;

    std::string name;
    Shader shader = Shader::Default;

    /// The material every graphic has until something gives it another.
    static const std::shared_ptr<UIMaterial>& DefaultMaterial();
    std::shared_ptr<UIMaterial> Copy() const { return std::make_shared<UIMaterial>(*this); }

    void SetFloat(const std::string& property, float v) { mFloats[property] = v; }
    void SetColor(const std::string& property, Color c) { mColors[property] = c; }
    std::optional<float> GetFloat(const std::string& property) const;
    std::optional<Color> GetColor(const std::string& property) const;

    /// The colour a vertex of colour `c` is drawn with; `packed` is its second texture channel, when it has one.
    Color Shade(Color c, std::optional<Vec2> packed) const;
    /// Whether a picture drawn with this material shows its pixels grey.
    bool GreysPicture(std::optional<Vec2> packed) const;

private:
    std::map<std::string, float> mFloats;
    std::map<std::string, Color> mColors;
};

} // namespace hv
