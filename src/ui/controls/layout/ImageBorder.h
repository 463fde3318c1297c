#pragma once
// Cuts a transparent rectangle into the overlay picture of its Image: the dimmed cover of a coach mark, with a hole
// over the item it points at. Every cut starts again from the pixels as first made, so cuts never add up, and
// those pixels are put back when the component is destroyed.
//
// The overlay is a picture of `textureSize` pixels made when the component is created, white, tinted by the Image's
// colour. A rectangle is (x left, y bottom, z height, w width) in its pixels, origin at the lower left, cut to whole
// numbers.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <cstdint>
#include <string>
#include <vector>

namespace hv {

class Image;

struct BorderRect {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const BorderRect&) const = default;
};
template <> struct FieldTraits<BorderRect> {
    static void Parse(std::string_view t, BorderRect& out, FieldContext& ctx);
};

class ImageBorder : public Component {
public:
    static void Describe(Class<ImageBorder>& c);

    Ref<Image> img;
    BorderRect defaultBorderSize;
    BorderRect currentBorderSize;
    bool isSetBorderOnAwake = false;
    Vec2 textureSize; // pixels; none when 0

    /// Reading gives the template's rectangle; writing cuts the new one.
    const BorderRect& BorderSize() const { return defaultBorderSize; }
    void SetBorderSize(const BorderRect& rect);
    void ResetBorder();
    bool HasTexture() const { return !tex2D.empty(); }
    /// The overlay's pixels as now shown (RGBA, rows from the top).
    const std::vector<uint8_t>& Pixels() const { return tex2D; }
    uint8_t AlphaAt(int x, int yFromBottom) const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SetBorder(const BorderRect& rect);
    void Upload();
    int mWidth = 0, mHeight = 0;
    std::string mSpriteName;
    std::vector<uint8_t> ccMain; // as first made
    std::vector<uint8_t> tex2D;
};

} // namespace hv
