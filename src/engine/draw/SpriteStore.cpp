/*
 * Turns picture names into sprites that sit on shared atlas pages or own a texture. A lookup goes
 * through Load, which fills the record for a name, then through the cache of made pictures; a miss
 * is made on the spot or queued for the worker thread. Worker results return through Land, which
 * uploads pictures and queues decoded downloads for their callbacks. The mutex guards only the
 * worker's queues and flags: records, caches and textures have no lock, so the store's methods
 * must all be called from one thread.
 */
#include "engine/draw/SpriteStore.h"
#include "engine/draw/FrameProfile.h"
#include "engine/draw/ImageOps.h"
#include "engine/platform/Renderer.h"
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace hv {

namespace {
constexpr int kAtlasPage = 2048;
constexpr int kAtlasPages = 4;
// The order is the priority: Load stops at the first of these files that opens, even when that
// file then fails to decode.
constexpr const char* kExtensions[] = {".svg", ".png", ".jpg"};

// A file that opens but holds nothing gives an empty vector, not nullopt; ReadHandedIn tests for
// both.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

/// A handed-in picture's file, whole, or nothing when it is missing, unreadable, empty or over `maxBytes`.
std::shared_ptr<const std::vector<uint8_t>> ReadHandedIn(const std::string& path, size_t maxBytes) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is tested before reading, so an oversized file is not pulled into memory.
    if (ec || size == 0 || size > maxBytes) return nullptr;
    auto bytes = ReadFile(path);
    if (!bytes || bytes->empty()) return nullptr;
    return std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
}

/// Shared by every store and every picture, so that no two stores, and no two versions of a picture, share one.
uint64_t NextGeneration() {
    // Counting starts at 1 because 0 has meanings of its own: a KeptSprite that holds nothing, and
    // a record that was not replaced or removed yet.
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Builds the cache key from name, step in hundredths and grey flag: "panel" at step 1.25 gives
// "panel@125", and "panel@125g" in grey. DropMade finds every version of a picture by the part up
// to the '@', so the name must stay in front.
std::string MadeKey(std::string_view name, float step, bool grey) {
    return std::string(name) + '@' + std::to_string(static_cast<int>(step * 100)) + (grey ? "g" : "");
}
} // namespace

/// One thread that rasterises jobs in the order they came and keeps what it made until it is collected.
class SpriteStore::Worker {
public:
    explicit Worker(IImageDecoder& decoder) : mDecoder(decoder), mThread([this] { Run(); }) {}
    // Lets the job in hand finish, but jobs still queued are dropped and their callbacks are not
    // called. A caller that wants them uses TakeAll first.
    ~Worker() {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
        }
        mWake.notify_all();
        mThread.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Add(Job job) {
        {
            std::lock_guard lock(mMutex);
            mJobs.push_back(std::move(job));
        }
        mWake.notify_all();
    }
    /// What is finished, without waiting.
    void Take(std::vector<Finished>& out) {
        // The swap keeps the lock short: uploads and callbacks happen later, outside it.
        std::lock_guard lock(mMutex);
        out.swap(mFinished);
        mFinished.clear();
    }
    /// Waits until every job added is finished, then takes them.
    void TakeAll(std::vector<Finished>& out) {
        std::unique_lock lock(mMutex);
        // An empty queue is not enough, since the job being rasterised has already left it;
        // mRunning covers that gap.
        mDone.wait(lock, [&] { return mJobs.empty() && !mRunning; });
        out.swap(mFinished);
        mFinished.clear();
    }
    /// Waits until the job for `key` is finished (it must have been added), then takes what is finished.
    void TakeWhenDone(const std::string& key, std::vector<Finished>& out) {
        std::unique_lock lock(mMutex);
        mDone.wait(lock, [&] {
            return std::any_of(mFinished.begin(), mFinished.end(), [&](const Finished& f) { return f.key == key; });
        });
        out.swap(mFinished);
        mFinished.clear();
    }

private:
    // Holds the lock except while a job is read and decoded, so the main thread can add and take
    // during slow work.
    void Run() {
        profile::IgnoreThisThread();
        std::unique_lock lock(mMutex);
        for (;;) {
            mWake.wait(lock, [&] { return mStop || !mJobs.empty(); });
            // Stop is tested ahead of the queue, so shutting down does not work through a backlog.
            // ThreadEnds is called here because it has to run on the thread that did the decoding.
            if (mStop) {
                mDecoder.ThreadEnds();
                return;
            }
            Job job = std::move(mJobs.front());
            mJobs.pop_front();
            // Set under the same lock that removes the job, so TakeAll cannot see an empty queue
            // and no running job in between.
            mRunning = true;
            lock.unlock();
            Finished done;
            if (!job.file.empty()) job.bytes = ReadHandedIn(job.file, job.maxBytes);
            // Without bytes the image stays empty, but the job is still reported as finished: the
            // store's pending and decoding counts, and anyone waiting, depend on one result for
            // each job run.
            if (job.bytes) done.image = Rasterise(job.decoder ? *job.decoder : mDecoder, job);
            done.key = std::move(job.key);
            done.name = std::move(job.name);
            done.done = std::move(job.done);
            lock.lock();
            mFinished.push_back(std::move(done));
            mRunning = false;
            mDone.notify_all();
        }
    }

    IImageDecoder& mDecoder;
    std::mutex mMutex;
    std::condition_variable mWake, mDone;
    std::deque<Job> mJobs;
    std::vector<Finished> mFinished;
    bool mRunning = false; // a job is out of the queue and not finished yet
    bool mStop = false;
    std::thread mThread; // last: it starts once the rest is ready
};

SpriteStore::SpriteStore(IRenderer& renderer, IImageDecoder& decoder, std::string artFolder)
    : mRenderer(renderer), mDecoder(decoder), mFolder(std::move(artFolder)),
      mAtlas(renderer, kAtlasPage, kAtlasPages, TextureAtlas::Gutter::Edge), mId(NextGeneration()) {
    ReadBorders();
}

// The worker goes first, as its thread uses the decoder. Then only textures made for a single
// picture are destroyed here; a sprite on an atlas page shares its texture with others.
SpriteStore::~SpriteStore() {
    mWorker.reset();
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
        // `all` is the default for each side and a side's own attribute overrides it: all="32"
        // left="40" gives 40 on the left and 32 elsewhere. If a name is listed twice, the later
        // entry wins.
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

// Returns the record of a picture that can be drawn, or null. The record is created even when
// nothing is found, and `tried` then answers later calls without touching the disk until Remove
// empties it. Pointers to records stay valid because map nodes do not move and none is erased.
SpriteStore::Source* SpriteStore::Load(const std::string& name) {
    auto it = mSources.find(name);
    if (it != mSources.end() && it->second.tried) return it->second.loaded ? &it->second : nullptr;
    Source& src = it != mSources.end() ? it->second : mSources[name];
    src.tried = true;
    for (const char* ext : kExtensions) {
        auto bytes = ReadFile(mFolder + "/" + name + ext);
        if (!bytes) continue;
        // Vector art is rasterised when it is drawn, at the drawing scale: learn its size without rasterising it
        // here when the picture says it plainly.
        if (auto declared = mDecoder.IsVector(*bytes) ? mDecoder.VectorSize(*bytes) : std::nullopt) {
            src.loaded = true;
            src.vector = true;
            src.nativePixels = *declared;
            src.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
            return &src;
        }
        // Reached by bitmaps, and by vector art whose size could not be read directly: that is
        // decoded once here just to learn its size.
        auto image = mDecoder.Decode(*bytes);
        // Leaves `loaded` false with `tried` set, which is how a failure is remembered.
        if (!image || image->w <= 0 || image->h <= 0) return nullptr;
        src.loaded = true;
        src.vector = mDecoder.IsVector(*bytes);
        src.nativePixels = {image->w, image->h};
        // Vector art keeps its encoded bytes, as each new step rasterises from them again; a
        // bitmap keeps only pixels, as it has a single step.
        if (src.vector)
            src.bytes = std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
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

// Rounds the scale up so that art is shrunk rather than enlarged when drawn: 1.1 / 0.25 is 4.4,
// which rounds up to 5 steps, or 1.25. Taking off 1e-3 keeps a scale a hair above a step, such as
// 1.0001, from jumping to the next. The longer side is then held to kMaxPixels: art 8192 wide gets
// at most step 0.5. Bitmaps use step 1, so all scales share one cache entry.
float SpriteStore::Step(const Source& src, float scale) const {
    if (!src.vector) return 1;
    float step = std::ceil(std::max(scale, kScaleStep) / kScaleStep - 1e-3f) * kScaleStep;
    float largest = static_cast<float>(kMaxPixels) / std::max(src.nativePixels.x, src.nativePixels.y);
    return std::min(step, largest);
}

std::optional<Sprite> SpriteStore::Find(std::string_view name, float scale, bool grey) {
    return Lookup(name, scale, grey, true);
}

std::optional<Sprite> SpriteStore::Request(std::string_view name, float scale, bool grey) {
    return Lookup(name, scale, grey, mSettling);
}

std::optional<Sprite> SpriteStore::Request(KeptSprite& kept, std::string_view name, float scale, bool grey) {
    // Records are never erased, so a kept record of this store is there to read.
    if (kept.store == mId && kept.scale == scale && kept.grey == grey && kept.name == name &&
        static_cast<const Source*>(kept.picture)->generation == kept.generation)
        return kept.sprite;
    const Source* from = nullptr;
    auto found = Lookup(name, scale, grey, mSettling, &from);
    // `kept` is left as it was on a miss, so its old answer still serves if the old question comes
    // back and that picture has not changed.
    if (!found) return found;
    kept.name.assign(name);
    kept.scale = scale;
    kept.grey = grey;
    kept.store = mId;
    kept.picture = from;
    kept.generation = from->generation;
    kept.sprite = *found;
    return found;
}

bool SpriteStore::Waiting(std::string_view name, float scale, bool grey) {
    // Without a worker nothing can be pending, so the record is not even loaded.
    Source* src = mWorker ? Load(std::string(name)) : nullptr;
    return src && mPending.contains(MadeKey(name, Step(*src, scale), grey));
}

void SpriteStore::RasteriseInBackground(bool on) {
    if (on && !mWorker) mWorker = std::make_unique<Worker>(mDecoder);
    if (on || !mWorker) return;
    // Whatever is on its way is still wanted: wait for it, then stop.
    std::vector<Finished> finished;
    // This order matters: landing needs the worker's last results, and callbacks run only once the
    // worker is gone, so bytes they hand in are decoded at once instead of being queued on a
    // thread about to stop.
    mWorker->TakeAll(finished);
    Land(finished);
    mWorker.reset();
    HandBackDecoded(true);
}

bool SpriteStore::Collect() {
    if (!mWorker) return false;
    std::vector<Finished> finished;
    if (mSettling)
        mWorker->TakeAll(finished);
    else
        mWorker->Take(finished);
    Land(finished);
    // Taken before the callbacks run, because they empty mHandBack. It also counts callbacks left
    // over from an earlier Collect.
    bool any = !finished.empty() || !mHandBack.empty();
    HandBackDecoded(mSettling);
    return any;
}

void SpriteStore::DecodeBytes(IImageDecoder& decoder, std::span<const uint8_t> bytes, Decoded done) {
    // A decoder tied to its thread is used here and now even when a worker exists, so `done` may
    // be called before this returns.
    if (!mWorker || !decoder.DecodesOnAnyThread()) {
        done(decoder.Decode(bytes));
        return;
    }
    Job job;
    // The span is only borrowed from the caller, so the job takes a copy that lives until the
    // worker is done with it.
    job.bytes = std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
    job.decoder = &decoder;
    job.done = std::move(done);
    // Raised before the job is added and lowered in Land, so that Busy covers the whole stay on
    // the worker; from there mHandBack keeps it true.
    ++mDecoding;
    mWorker->Add(std::move(job));
}

void SpriteStore::DecodeFile(IImageDecoder& decoder, std::string file, size_t maxBytes, Decoded done) {
    if (!mWorker || !decoder.DecodesOnAnyThread()) {
        auto bytes = ReadHandedIn(file, maxBytes);
        done(bytes ? decoder.Decode(*bytes) : std::nullopt);
        return;
    }
    Job job;
    job.file = std::move(file);
    job.maxBytes = maxBytes;
    job.decoder = &decoder;
    job.done = std::move(done);
    ++mDecoding;
    mWorker->Add(std::move(job));
}

// With `all` false, the clock is read after each callback, so at least one runs per call and a
// slow one cannot block the queue for good. With a budget of 4 ms and callbacks of 3 ms, two run:
// 3 is under the budget, 6 is not.
void SpriteStore::HandBackDecoded(bool all) {
    // One at a time off the front: whoever is called may hand in more bytes or look pictures up.
    const auto started = std::chrono::steady_clock::now();
    while (!mHandBack.empty()) {
        HandBack next = std::move(mHandBack.front());
        mHandBack.pop_front();
        next.done(std::move(next.image));
        if (!all && std::chrono::steady_clock::now() - started >= kHandBackBudget) break;
    }
}

// Takes in everything the worker finished, whichever job the caller was waiting for. The vector
// keeps its length, which Collect reads afterwards.
void SpriteStore::Land(std::vector<Finished>& finished) {
    for (Finished& f : finished) {
        // Decoded bytes go back from Collect only, never from a lookup in the middle of drawing.
        if (f.done) {
            --mDecoding;
            mHandBack.push_back({std::move(f.done), std::move(f.image)});
            continue;
        }
        // Removed while it was made: nobody wants it any more.
        if (!mPending.erase(f.key)) continue;
        auto src = mSources.find(f.name);
        if (src == mSources.end() || !src->second.loaded) continue;
        // A failed image is stored as an empty entry, so later lookups answer nothing without
        // queueing the job again.
        mMade.emplace(f.key, Upload(f.name, src->second, std::move(f.image)));
    }
}

// The one path behind Find and Request. `wait` decides only what happens to vector art while a
// worker exists: queue and return nothing, or block until it is made. `from` is set as soon as the
// record is known, even if no sprite comes back.
std::optional<Sprite> SpriteStore::Lookup(std::string_view name, float scale, bool grey, bool wait,
                                          const Source** from) {
    std::string key(name);
    Source* src = Load(key);
    if (!src) return std::nullopt;
    if (from) *from = src;
    float step = Step(*src, scale);
    std::string madeKey = MadeKey(name, step, grey);
    auto it = mMade.find(madeKey);
    if (it == mMade.end()) {
        if (mWorker && src->vector) {
            // The insert succeeds only for a key not yet pending, so a picture requested on many
            // frames is queued once.
            if (mPending.insert(madeKey).second) mWorker->Add(JobFor(madeKey, key, *src, step, grey));
            if (!wait) return std::nullopt;
            std::vector<Finished> finished;
            // Other finished jobs come along with the wanted one and must be landed too, as the
            // worker has already let go of them.
            mWorker->TakeWhenDone(madeKey, finished);
            Land(finished);
            it = mMade.find(madeKey);
        } else {
            it = mMade.emplace(madeKey, Make(key, *src, step, grey)).first;
        }
    }
    const auto& made = it->second;
    if (!made) return std::nullopt;
    return made->sprite;
}

SpriteStore::Job SpriteStore::JobFor(const std::string& key, const std::string& name, const Source& src, float step,
                                     bool grey) const {
    Job job;
    job.key = key;
    job.name = name;
    // Shares the encoded bytes rather than copying them, and keeps them alive if the picture is
    // removed while the worker reads them.
    job.bytes = src.bytes;
    job.size = src.nativePixels;
    job.grey = grey;
    if (src.vector)
        job.size = {std::max(1, static_cast<int>(std::ceil(static_cast<float>(job.size.x) * step))),
                    std::max(1, static_cast<int>(std::ceil(static_cast<float>(job.size.y) * step)))};
    return job;
}

// Static, and works from the job alone, because it runs on the worker as well as on the main
// thread.
std::optional<DecodedImage> SpriteStore::Rasterise(IImageDecoder& decoder, const Job& job) {
    auto image = decoder.Decode(*job.bytes, job.size);
    if (!image || job.done) return image; // bytes handed in come back as decoded
    // Grey comes first, so the bleed starts from the colours that will be drawn.
    if (job.grey) ImageOps::Desaturate(image->rgba);
    ImageOps::BleedTransparent(image->rgba, image->w, image->h);
    return image;
}

std::optional<SpriteStore::Made> SpriteStore::Make(const std::string& name, Source& src, float step, bool grey) {
    if (src.vector) return Upload(name, src, Rasterise(mDecoder, JobFor({}, name, src, step, grey)));
    // Works on a copy of the pixels: the record's own must stay unaltered, since the grey and the
    // coloured version are both made from them.
    DecodedImage image{src.nativePixels.x, src.nativePixels.y, src.pixels};
    if (grey) ImageOps::Desaturate(image.rgba);
    ImageOps::BleedTransparent(image.rgba, image.w, image.h);
    return Upload(name, src, std::move(image));
}

std::optional<SpriteStore::Made> SpriteStore::Upload(const std::string& name, const Source& src,
                                                     std::optional<DecodedImage> image) {
    if (!image) return std::nullopt;
    const Vec2i size{image->w, image->h};
    const auto& pixels = image->rgba;
    Made made;
    made.sprite.pixels = size;
    // The size in units stays native whatever the step: a 100 x 40 picture at step 1.25 has a 125
    // x 50 bitmap and is still 100 x 40 units. Layout and borders thus do not change with the
    // scale.
    made.sprite.size = {static_cast<float>(src.nativePixels.x), static_cast<float>(src.nativePixels.y)};
    made.sprite.borders = Borders(name);
    bool small = !src.external && size.x <= kAtlasLimit && size.y <= kAtlasLimit;
    // When the atlas gives no place, a small picture falls through to a texture of its own.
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

// Forgets all steps and both grey flags of a picture. Keys are sorted, so they stand together from
// the prefix on, and the '@' keeps "panel" from taking "panel2" along. Clearing mPending makes
// Land discard a result that has no other request for its key.
void SpriteStore::DropMade(const std::string& name) {
    std::string prefix = name + '@';
    for (auto it = mPending.lower_bound(prefix); it != mPending.end() && it->starts_with(prefix);)
        it = mPending.erase(it);
    for (auto it = mMade.lower_bound(prefix); it != mMade.end() && it->first.starts_with(prefix);) {
        const auto& made = it->second;
        if (made && made->ownTexture) mRenderer.DestroyTexture(made->sprite.texture);
        it = mMade.erase(it);
    }
}

void SpriteStore::SetPixels(const std::string& name, int w, int h, std::vector<uint8_t> rgba) {
    // Done before the pixels are checked, so input with a bad size or too few bytes still removes
    // the old picture.
    Remove(name);
    // The cast comes first so that the product is computed as size_t and not as int.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) return;
    Source& src = mSources[name];
    src.tried = true;
    src.loaded = true;
    src.external = true;
    src.nativePixels = {w, h};
    src.pixels = std::move(rgba);
}

void SpriteStore::Remove(const std::string& name) {
    DropMade(name);
    // Only a name with a record can have been answered with a picture. Emptied, the record searches the art folder
    // again when next asked for, as a name never seen would.
    auto it = mSources.find(name);
    if (it == mSources.end()) return;
    // Emptied in place, as kept sprites point at this record. The new generation has to follow,
    // because the assignment resets it to 0.
    it->second = Source{};
    it->second.generation = NextGeneration();
}

} // namespace hv
