#include "engine/draw/SpriteStore.h"
#include "engine/draw/ImageOps.h"
#include "engine/platform/ImageDecoder.h"
#include "engine/platform/Renderer.h"
#include <cmath>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace hv {

namespace {
constexpr int kAtlasPage = 2048;
constexpr int kAtlasPages = 4;
constexpr const char* kExtensions[] = {".svg", ".png", ".jpg"};

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string MadeKey(std::string_view name, float step, bool grey) {
    return std::string(name) + '@' + std::to_string(static_cast<int>(step * 100)) + (grey ? "g" : "");
}
} // namespace

SpriteStore::SpriteStore(IRenderer& renderer, IImageDecoder& decoder, std::string artFolder)
    : mRenderer(renderer), mDecoder(decoder), mFolder(std::move(artFolder)),
      mAtlas(renderer, kAtlasPage, kAtlasPages, TextureAtlas::Gutter::Edge) {
    ReadBorders();
}

SpriteStore::~SpriteStore() {
    for (auto& [key, made] : mMade) {
        if (made && made->ownTexture) mRenderer.DestroyTexture(made->sprite.texture);
    }
}

void SpriteStore::ReadBorders() {
    std::string path = mFolder + "/borders.xml";
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_file(path.c_str());
    if (!result) {
        mBordersError = path + ": " + result.description();
        return;
    }
    for (pugi::xml_node n : doc.child("borders").children("sprite")) {
        float all = n.attribute("all").as_float(0);
        SpriteBorders b{n.attribute("left").as_float(all), n.attribute("right").as_float(all),
                        n.attribute("top").as_float(all), n.attribute("bottom").as_float(all)};
        mBorders[n.attribute("name").as_string()] = b;
    }
}

SpriteBorders SpriteStore::Borders(std::string_view name) const {
    auto it = mBorders.find(std::string(name));
    return it == mBorders.end() ? SpriteBorders{} : it->second;
}

SpriteStore::Source* SpriteStore::Load(const std::string& name) {
    auto it = mSources.find(name);
    if (it != mSources.end()) return it->second.loaded ? &it->second : nullptr;
    Source& src = mSources[name];
    for (const char* ext : kExtensions) {
        auto bytes = ReadFile(mFolder + "/" + name + ext);
        if (!bytes) continue;
        // Vector art is rasterised when it is drawn, at the drawing scale: learn its size without rasterising it
        // here when the picture says it plainly.
        if (auto declared = mDecoder.IsVector(*bytes) ? mDecoder.VectorSize(*bytes) : std::nullopt) {
            src.loaded = true;
            src.vector = true;
            src.nativePixels = *declared;
            src.bytes = std::move(*bytes);
            return &src;
        }
        auto image = mDecoder.Decode(*bytes);
        if (!image || image->w <= 0 || image->h <= 0) return nullptr;
        src.loaded = true;
        src.vector = mDecoder.IsVector(*bytes);
        src.nativePixels = {image->w, image->h};
        if (src.vector)
            src.bytes = std::move(*bytes);
        else
            src.pixels = std::move(image->rgba);
        return &src;
    }
    return nullptr;
}

bool SpriteStore::Has(std::string_view name) { return Load(std::string(name)) != nullptr; }

std::optional<Vec2> SpriteStore::NativeSize(std::string_view name) {
    Source* src = Load(std::string(name));
    if (!src) return std::nullopt;
    return Vec2{static_cast<float>(src->nativePixels.x), static_cast<float>(src->nativePixels.y)};
}

float SpriteStore::Step(const Source& src, float scale) const {
    if (!src.vector) return 1;
    float step = std::ceil(std::max(scale, kScaleStep) / kScaleStep - 1e-3f) * kScaleStep;
    float largest = static_cast<float>(kMaxPixels) / std::max(src.nativePixels.x, src.nativePixels.y);
    return std::min(step, largest);
}

std::optional<Sprite> SpriteStore::Find(std::string_view name, float scale, bool grey) {
    std::string key(name);
    Source* src = Load(key);
    if (!src) return std::nullopt;
    float step = Step(*src, scale);
    std::string madeKey = MadeKey(name, step, grey);
    auto it = mMade.find(madeKey);
    if (it == mMade.end()) it = mMade.emplace(madeKey, Make(key, *src, step, grey)).first;
    const auto& made = it->second;
    if (!made) return std::nullopt;
    return made->sprite;
}

std::optional<SpriteStore::Made> SpriteStore::Make(const std::string& name, Source& src, float step, bool grey) {
    std::vector<uint8_t> pixels;
    Vec2i size = src.nativePixels;
    if (src.vector) {
        size = {std::max(1, static_cast<int>(std::ceil(size.x * step))),
                std::max(1, static_cast<int>(std::ceil(size.y * step)))};
        auto image = mDecoder.Decode(src.bytes, size);
        if (!image) return std::nullopt;
        size = {image->w, image->h};
        pixels = std::move(image->rgba);
    } else {
        pixels = src.pixels;
    }
    if (grey) ImageOps::Desaturate(pixels);
    ImageOps::BleedTransparent(pixels, size.x, size.y);
    Made made;
    made.sprite.pixels = size;
    made.sprite.size = {static_cast<float>(src.nativePixels.x), static_cast<float>(src.nativePixels.y)};
    made.sprite.borders = Borders(name);
    bool small = !src.external && size.x <= kAtlasLimit && size.y <= kAtlasLimit;
    if (auto entry = small ? mAtlas.Add(size.x, size.y, pixels.data()) : std::nullopt) {
        made.sprite.texture = entry->texture;
        made.sprite.uv = entry->uv;
        return made;
    }
    made.sprite.texture = mRenderer.CreateTexture(size.x, size.y, pixels.data());
    if (made.sprite.texture == 0) return std::nullopt;
    made.ownTexture = true;
    return made;
}

void SpriteStore::DropMade(const std::string& name) {
    std::string prefix = name + '@';
    for (auto it = mMade.lower_bound(prefix); it != mMade.end() && it->first.starts_with(prefix);) {
        const auto& made = it->second;
        if (made && made->ownTexture) mRenderer.DestroyTexture(made->sprite.texture);
        it = mMade.erase(it);
    }
}

void SpriteStore::SetPixels(const std::string& name, int w, int h, std::vector<uint8_t> rgba) {
    Remove(name);
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return;
    Source& src = mSources[name];
    src.loaded = true;
    src.external = true;
    src.nativePixels = {w, h};
    src.pixels = std::move(rgba);
}

void SpriteStore::Remove(const std::string& name) {
    DropMade(name);
    mSources.erase(name);
}

} // namespace hv
