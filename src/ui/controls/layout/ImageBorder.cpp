#include "ui/controls/layout/ImageBorder.h"
#include "app/core/GorvikUtils.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Image.h"
#include <algorithm>
#include <cmath>

namespace hv {

namespace {
constexpr int kChannels = 4;
constexpr uint8_t kOpaque = 255;

// Whether the run of `length` units from `start` (both cut to whole units) lies within 0..limit; false for NaN.
bool Fits(float start, float length, int limit) {
    double from = std::trunc(static_cast<double>(start)), count = std::trunc(static_cast<double>(length));
    return from >= 0 && count >= 0 && from + count <= limit;
}
} // namespace

void FieldTraits<BorderRect>::Parse(std::string_view t, BorderRect& out, FieldContext& ctx) {
    std::vector<float> values;
    for (auto part : fields::Split(fields::Trim(t), ' '))
        if (!part.empty()) values.push_back(fields::ParseFloat(part, ctx));
    if (values.size() != 4) ctx.Fail("a rectangle is four numbers: left bottom height width");
    out = {values[0], values[1], values[2], values[3]};
}

void ImageBorder::Describe(Class<ImageBorder>& c) {
    c.Field("defaultBorderSize", &ImageBorder::defaultBorderSize);
    c.Field("isSetBorderOnAwake", &ImageBorder::isSetBorderOnAwake);
    c.Field("textureSize", &ImageBorder::textureSize);
}
HV_COMPONENT(ImageBorder);

void ImageBorder::OnCreated() {
    img = Get<Image>();
    mWidth = static_cast<int>(textureSize.x);
    mHeight = static_cast<int>(textureSize.y);
    if (!img || mWidth <= 0 || mHeight <= 0) return;
    mSpriteName = "ImageBorder/" + std::to_string(Obj().InstanceId());
    ccMain.assign(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * kChannels, kOpaque);
    tex2D = ccMain;
    currentBorderSize = defaultBorderSize;
    if (isSetBorderOnAwake)
        SetBorder(currentBorderSize);
    else
        Upload();
}

void ImageBorder::OnDestroyed() {
    if (!HasTexture()) return;
    ResetBorder();
    // With its object the picture goes too; alone, the component leaves the uncut picture showing.
    if (auto* draw = DrawServices::Current(); draw && Obj().IsDestroying()) draw->Sprites().Remove(mSpriteName);
}

void ImageBorder::SetBorderSize(const BorderRect& rect) {
    currentBorderSize = rect;
    SetBorder(rect);
}

void ImageBorder::ResetBorder() {
    if (!HasTexture()) return;
    tex2D = ccMain;
    Upload();
}

void ImageBorder::SetBorder(const BorderRect& rect) {
    if (!HasTexture()) return;
    try {
        tex2D = ccMain;
        // Checked in whole units before any conversion: a rectangle from a template or a caller may hold values
        // no int can take, or no number at all.
        if (!Fits(rect.x, rect.w, mWidth) || !Fits(rect.y, rect.z, mHeight))
            throw std::out_of_range("the cut-out lies outside the picture");
        int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
        int h = static_cast<int>(rect.z), w = static_cast<int>(rect.w);
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                size_t row = static_cast<size_t>(mHeight - 1 - y); // pixels are stored from the top
                tex2D[(row * static_cast<size_t>(mWidth) + static_cast<size_t>(x)) * kChannels + 3] = 0;
            }
        Upload();
    } catch (const std::exception& e) {
        GorvikUtils::Log(e.what(), ZENTLogType::Critical);
    }
}

uint8_t ImageBorder::AlphaAt(int x, int yFromBottom) const {
    if (!HasTexture() || x < 0 || yFromBottom < 0 || x >= mWidth || yFromBottom >= mHeight) return 0;
    size_t row = static_cast<size_t>(mHeight - 1 - yFromBottom);
    return tex2D[(row * static_cast<size_t>(mWidth) + static_cast<size_t>(x)) * kChannels + 3];
}

void ImageBorder::Upload() {
    auto* draw = DrawServices::Current();
    if (!draw || !img) return;
    draw->Sprites().SetPixels(mSpriteName, mWidth, mHeight, tex2D);
    img->SetSprite(mSpriteName);
}

} // namespace hv
