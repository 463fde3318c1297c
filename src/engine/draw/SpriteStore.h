#pragma once
// Pictures by name: our art from the art folder (NAME.svg, else NAME.png, else NAME.jpg) and pictures handed in as
// pixels (downloads). Small pieces of art share atlas pages; large ones and downloads get a texture each.
//
// Contract:
// - A vector picture is rasterised for the scale it is drawn at (pixels per unit), rounded up to a step of
//   kScaleStep, and cached per step; bitmaps come at their own size whatever the scale.
// - `grey` gives a desaturated copy, made once on first request.
// - Nine-slice borders come from `borders.xml` in the art folder, in the picture's own units:
//       <borders>
//         <sprite name="panel" all="32"/>
//         <sprite name="button" left="40" right="40" top="30" bottom="30"/>
//       </borders>
//   A broken or missing file means no borders; `BordersError()` tells why.
// - A name with no picture, or a picture that does not decode, gives nothing (and is not retried). Vector art
//   whose decoder reads its size without rasterising it is first rasterised when drawn: a damaged one is then
//   known by name (`Has`, `NativeSize`) but draws nothing.
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureAtlas.h"
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hv {

class IImageDecoder;

class SpriteStore {
public:
    static constexpr float kScaleStep = 0.25f;
    static constexpr int kAtlasLimit = 512; // pictures up to this size in pixels share pages
    static constexpr int kMaxPixels = 4096; // vector art is never rasterised larger than this

    SpriteStore(IRenderer& renderer, IImageDecoder& decoder, std::string artFolder);
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    std::optional<Sprite> Find(std::string_view name, float scale = 1, bool grey = false);
    /// Native size in units, without rasterising anything new.
    std::optional<Vec2> NativeSize(std::string_view name);
    bool Has(std::string_view name);
    /// Registers (or replaces) a picture from RGBA8 pixels; its units are its pixels.
    void SetPixels(const std::string& name, int w, int h, std::vector<uint8_t> rgba);
    void Remove(const std::string& name);
    SpriteBorders Borders(std::string_view name) const;
    const std::string& BordersError() const { return mBordersError; }

private:
    struct Source {
        bool loaded = false;
        bool vector = false;
        bool external = false; // handed in as pixels: a texture of its own, so replacing it frees it
        Vec2i nativePixels;
        std::vector<uint8_t> bytes;  // encoded, for vector art rasterised again at other scales
        std::vector<uint8_t> pixels; // decoded bitmaps
    };
    struct Made {
        Sprite sprite;
        bool ownTexture = false;
    };
    Source* Load(const std::string& name);
    std::optional<Made> Make(const std::string& name, Source& src, float step, bool grey);
    float Step(const Source& src, float scale) const;
    void DropMade(const std::string& name);
    void ReadBorders();

    IRenderer& mRenderer;
    IImageDecoder& mDecoder;
    std::string mFolder;
    TextureAtlas mAtlas;
    std::map<std::string, Source, std::less<>> mSources;
    std::map<std::string, std::optional<Made>, std::less<>> mMade; // key: name, step and grey flag
    std::unordered_map<std::string, SpriteBorders> mBorders;
    std::string mBordersError;
};

} // namespace hv
