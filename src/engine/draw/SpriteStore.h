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
// - With `RasteriseInBackground` on, `Request` hands vector art to a worker thread and answers nothing until the
//   picture is made: drawing code shows it a few frames later, as it would a download, and no frame waits for it.
//   `Collect` (main thread, once a frame) puts finished pictures into textures. `Find` always answers at once,
//   waiting for the worker when the picture is on its way; so does `Request` while `SetSettling(true)` holds
//   (a screenshot is of the screen with every picture in). The pixels are the same either way.
// - `DecodeBytes` turns a whole encoded picture (a download) into pixels at its own size on the same worker, and
//   hands them back from `Collect`, in the order they were handed in; without the worker it answers at once. Those
//   called back may take time of their own (a download is stored on disk): once kHandBackBudget is spent, the rest
//   wait for the next Collect. A settling `Collect` first waits for everything on its way and hands it all back, so
//   a screenshot also shows the downloads that came.
// - A graphic that keeps what it found (`KeptSprite`) is answered from it until that very picture is replaced or
//   removed, or until it asks for another name, scale or grey flag: a picture replaced every frame (a playing clip)
//   sends only its own graphics back to a lookup. What one store answered never passes for another's answer.
//   Answers of nothing are never kept: a picture on its way is asked for again until it comes.
#include "engine/draw/Sprite.h"
#include "engine/draw/TextureAtlas.h"
#include "engine/platform/ImageDecoder.h"
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace hv {

class SpriteStore {
public:
    static constexpr float kScaleStep = 0.25f;
    static constexpr int kAtlasLimit = 512;                        // pictures up to this size in pixels share pages
    static constexpr int kMaxPixels = 4096;                        // vector art is never rasterised larger than this
    static constexpr std::chrono::milliseconds kHandBackBudget{4}; // a frame's time for handing back decoded bytes
    /// Gets the pixels of a decoded picture, or nothing when the bytes were not one.
    using Decoded = std::function<void(std::optional<DecodedImage>)>;

    SpriteStore(IRenderer& renderer, IImageDecoder& decoder, std::string artFolder);
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    std::optional<Sprite> Find(std::string_view name, float scale = 1, bool grey = false);
    /// As Find, except that vector art rasterised in the background is answered only once it is made.
    std::optional<Sprite> Request(std::string_view name, float scale = 1, bool grey = false);
    /// As Request, answered from `kept` while it holds the same question and its picture has not been replaced or
    /// removed since; else looked up, and kept when found.
    std::optional<Sprite> Request(KeptSprite& kept, std::string_view name, float scale = 1, bool grey = false);
    /// Whether the picture was requested and is still being rasterised.
    bool Waiting(std::string_view name, float scale = 1, bool grey = false);
    /// Only for a decoder whose Decode may run on another thread alongside the main thread's calls.
    void RasteriseInBackground(bool on);
    void SetSettling(bool on) { mSettling = on; }
    /// Puts the pictures finished since the last call into textures and hands back the decoded bytes; true when
    /// there was any.
    bool Collect();
    /// Whether any picture or decoded download is still on its way: on the worker or waiting to be handed back.
    bool Busy() const { return !mPending.empty() || mDecoding > 0 || !mHandBack.empty(); }
    /// Pictures made so far, one for each scale step and grey flag asked for.
    size_t MadeCount() const { return mMade.size(); }
    /// Where on `tex`, when it is a page of the store's atlas, a sample is plain opaque white.
    std::optional<Vec2> PlainTexel(TextureId tex) const { return mAtlas.PlainTexel(tex); }
    /// Decodes `bytes` with `decoder` at the picture's own size: on the worker when there is one and the decoder
    /// may run there (`done` is then called by a later Collect), else at once. Dropped unanswered if the store goes
    /// first.
    void DecodeBytes(IImageDecoder& decoder, std::span<const uint8_t> bytes, Decoded done);
    /// As DecodeBytes, for the picture in `file`, which is read where it is decoded: a file on a slow disk keeps
    /// no frame waiting. A file that is missing, unreadable, empty or over `maxBytes` gives nothing.
    void DecodeFile(IImageDecoder& decoder, std::string file, size_t maxBytes, Decoded done);
    /// Native size in units, without rasterising anything new.
    std::optional<Vec2> NativeSize(std::string_view name);
    bool Has(std::string_view name);
    /// Registers (or replaces) a picture from RGBA8 pixels; its units are its pixels.
    void SetPixels(const std::string& name, int w, int h, std::vector<uint8_t> rgba);
    void Remove(const std::string& name);
    SpriteBorders Borders(std::string_view name) const;
    const std::string& BordersError() const { return mBordersError; }

private:
    // One for every name ever asked for or handed in, for the store's whole life: a picture removed leaves its
    // record empty, with a new generation, so that answers kept from it (which point at it) are known stale.
    struct Source {
        uint64_t generation = 0; // changes whenever the picture is replaced or removed
        bool tried = false;      // the art folder was searched, or pixels were handed in
        bool loaded = false;
        bool vector = false;
        bool external = false; // handed in as pixels: a texture of its own, so replacing it frees it
        Vec2i nativePixels;
        std::shared_ptr<const std::vector<uint8_t>> bytes; // encoded, for vector art rasterised again at other scales
        std::vector<uint8_t> pixels;                       // decoded bitmaps
    };
    struct Made {
        Sprite sprite;
        bool ownTexture = false;
    };
    /// What rasterising needs, copied so that a worker can do it alone.
    struct Job {
        std::string key, name;
        std::shared_ptr<const std::vector<uint8_t>> bytes;
        Vec2i size;
        bool grey = false;
        IImageDecoder* decoder = nullptr; // another than the store's
        Decoded done;                     // set for bytes handed in: decoded only, then handed back
        std::string file;                 // set for a file handed in: read first, into `bytes`
        size_t maxBytes = 0;              // the most read from `file`
    };
    struct Finished {
        std::string key, name;
        std::optional<DecodedImage> image;
        Decoded done;
    };
    struct HandBack {
        Decoded done;
        std::optional<DecodedImage> image;
    };
    class Worker;

    Source* Load(const std::string& name);
    std::optional<Sprite> Lookup(std::string_view name, float scale, bool grey, bool wait,
                                 const Source** from = nullptr);
    Job JobFor(const std::string& key, const std::string& name, const Source& src, float step, bool grey) const;
    static std::optional<DecodedImage> Rasterise(IImageDecoder& decoder, const Job& job);
    std::optional<Made> Upload(const std::string& name, const Source& src, std::optional<DecodedImage> image);
    std::optional<Made> Make(const std::string& name, Source& src, float step, bool grey);
    void Land(std::vector<Finished>& finished);
    void HandBackDecoded(bool all);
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
    std::set<std::string, std::less<>> mPending; // made keys on their way from the worker
    std::deque<HandBack> mHandBack;              // decoded bytes landed, to be handed back by Collect, in order
    size_t mDecoding = 0;                        // handed-in bytes on the worker
    bool mSettling = false;
    const uint64_t mId;              // never the same for two stores
    std::unique_ptr<Worker> mWorker; // last: it stops before the rest goes
};

} // namespace hv
