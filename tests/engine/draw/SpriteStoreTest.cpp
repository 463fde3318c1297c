/*
 * Follows pictures from an art folder to textures with fakes at both ends: a decoder that takes
 * tiny text files for pictures and a renderer whose textures can be read back. The decoder's
 * counter shows what was cached, and its gate holds the worker in the middle of a raster so that a
 * test can look at what is pending. With the worker on, Request may answer nothing until a later
 * Collect or a waiting Find has landed the raster. Bytes and files handed in are answered through
 * callbacks, in the order given.
 */
#include "engine/draw/SpriteStore.h"
#include "DrawFakes.h"
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace hv {
namespace {

/// Reads "W H" pictures: text files "svg W H" scale with the size asked, "png W H" do not, anything else fails.
class FakeDecoder final : public IImageDecoder {
public:
    // Makes a picture of one colour, red with alpha 200, so a grey copy is easy to tell from its
    // original.
    std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, Vec2i size) override {
        std::string s(bytes.begin(), bytes.end());
        char kind[5] = {};
        int w = 0, h = 0;
        // "not a picture" fails here, since its second word is no number. The counter below is
        // therefore a count of pictures read, not of attempts.
        if (std::sscanf(s.c_str(), "%4s %d %d", kind, &w, &h) != 3) return std::nullopt;
        ++decodes;
        // Bitmaps keep the size they declare whatever was asked, and so does vector art asked for
        // without a size. Neither touches the gate.
        if (std::string(kind).starts_with("svg") && size.x > 0) {
            std::lock_guard hold(gate); // a test holds vector art back by locking the gate
            w = size.x, h = size.y;
        }
        DecodedImage img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 200)};
        for (size_t i = 0; i < img.rgba.size(); i += 4)
            img.rgba[i] = 255, img.rgba[i + 1] = 0, img.rgba[i + 2] = 0;
        return img;
    }
    // Goes by the first byte alone, so "svg?" counts as vector art too, while the broken file does
    // not.
    bool IsVector(std::span<const uint8_t> bytes) const override { return !bytes.empty() && bytes[0] == 's'; }
    /// "svg W H" declares its size; "svg? W H" makes the store rasterise to learn it.
    std::optional<Vec2i> VectorSize(std::span<const uint8_t> bytes) const override {
        std::string s(bytes.begin(), bytes.end());
        int w = 0, h = 0;
        // In "svg? 40 20" the question mark does not match the format, no number is read, and the
        // size stays unknown.
        if (std::sscanf(s.c_str(), "svg %d %d", &w, &h) != 2) return std::nullopt;
        return Vec2i{w, h};
    }
    // Lets the store call Decode from its worker, which is why the counter is atomic.
    bool DecodesOnAnyThread() const override { return true; }
    std::atomic<int> decodes = 0;
    std::mutex gate;
};

class SpriteStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = std::filesystem::path(testing::TempDir()) / ("art" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Write("icon.svg", "svg 40 20");
        Write("photo.png", "png 30 30");
        Write("big.svg", "svg 600 600");
        Write("broken.png", "not a picture");
        Write("borders.xml",
              R"(<borders><sprite name="icon" all="4"/><sprite name="photo" left="1" top="2"/></borders>)");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a store looks for it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    std::filesystem::path dir;
    // The stores are locals of the test bodies, so they are gone before the renderer and the
    // decoder they were built on.
    test::FakeRenderer gpu;
    FakeDecoder decoder;
};

TEST_F(SpriteStoreTest, VectorArtIsRasterisedPerScaleStepAndCached) {
    SpriteStore store(gpu, decoder, dir.string());
    auto one = store.Find("icon", 1);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->pixels, (Vec2i{40, 20}));
    EXPECT_EQ(one->size, (Vec2{40, 20}));
    auto sharp = store.Find("icon", 1.6f); // rounds up to 1.75
    ASSERT_TRUE(sharp.has_value());
    // 40 x 1.75 = 70 and 20 x 1.75 = 35.
    EXPECT_EQ(sharp->pixels, (Vec2i{70, 35}));
    EXPECT_EQ(sharp->size, (Vec2{40, 20})) << "units do not change with the raster";
    int decodes = decoder.decodes;
    // 1.7 falls on the same step as 1.6, and scale 1 was made first of all, so neither lookup
    // reaches the decoder.
    store.Find("icon", 1.7f);
    store.Find("icon", 1);
    EXPECT_EQ(decoder.decodes, decodes);
    EXPECT_EQ(one->texture, sharp->texture) << "small sprites share an atlas page";
    EXPECT_EQ(store.Borders("icon"), (SpriteBorders{4, 4, 4, 4}));
    EXPECT_EQ(one->borders, (SpriteBorders{4, 4, 4, 4}));
    // The order is left, right, top, bottom, and sides the file does not mention are 0.
    EXPECT_EQ(store.Borders("photo"), (SpriteBorders{1, 0, 2, 0}));
}

TEST_F(SpriteStoreTest, VectorArtIsRasterisedOnlyWhenDrawnIfItsSizeIsDeclared) {
    Write("vague.svg", "svg? 40 20");
    SpriteStore store(gpu, decoder, dir.string());
    EXPECT_TRUE(store.Has("icon"));
    EXPECT_EQ(store.NativeSize("icon"), (Vec2{40, 20}));
    EXPECT_EQ(decoder.decodes, 0) << "knowing a picture is not drawing it";
    ASSERT_TRUE(store.Find("icon", 1).has_value());
    EXPECT_EQ(decoder.decodes, 1);
    // A picture that does not say its size plainly is rasterised once to learn it.
    EXPECT_EQ(store.NativeSize("vague"), (Vec2{40, 20}));
    // One for drawing the icon and one for learning the size of "vague".
    EXPECT_EQ(decoder.decodes, 2);
    auto vague = store.Find("vague", 2);
    ASSERT_TRUE(vague.has_value());
    EXPECT_EQ(vague->pixels, (Vec2i{80, 40}));
}

TEST_F(SpriteStoreTest, BitmapsComeAtTheirOwnSizeAndLargeOnesAlone) {
    SpriteStore store(gpu, decoder, dir.string());
    auto photo = store.Find("photo", 3);
    ASSERT_TRUE(photo.has_value());
    // The scale of 3 is ignored: a bitmap has no more detail to give.
    EXPECT_EQ(photo->pixels, (Vec2i{30, 30}));
    auto big = store.Find("big", 1);
    ASSERT_TRUE(big.has_value());
    // The sprite spans its whole texture, so it shares no atlas page with others.
    EXPECT_EQ(big->uv, (Rect{0, 0, 1, 1}));
    EXPECT_EQ(gpu.TextureSize(big->texture), (Vec2i{600, 600}));
    EXPECT_EQ(store.NativeSize("big"), (Vec2{600, 600}));
}

TEST_F(SpriteStoreTest, GreyCopiesAreMadeOnceAndLeaveTheOriginal) {
    SpriteStore store(gpu, decoder, dir.string());
    auto colour = store.Find("photo");
    auto grey = store.Find("photo", 1, true);
    ASSERT_TRUE(colour.has_value());
    ASSERT_TRUE(grey.has_value());
    // The grey copy has a place of its own on the page and does not overwrite the coloured one.
    EXPECT_NE(colour->uv, grey->uv);
    auto pixel = [&](const Sprite& s) {
        const auto& t = gpu.textures.at(s.texture);
        // Texture coordinates times the texture's size give the sprite's top left pixel.
        int x = static_cast<int>(s.uv.x * static_cast<float>(t.w));
        int y = static_cast<int>(s.uv.y * static_cast<float>(t.h));
        const uint8_t* p = &t.pixels[(static_cast<size_t>(y) * t.w + x) * 4];
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(*colour), (std::array<int, 3>{255, 0, 0}));
    auto g = pixel(*grey);
    EXPECT_EQ(g[0], g[1]);
    EXPECT_EQ(g[1], g[2]);
    auto again = store.Find("photo", 1, true);
    ASSERT_TRUE(again.has_value());
    // The same place again means the first grey copy was reused.
    EXPECT_EQ(again->uv, grey->uv);
}

TEST_F(SpriteStoreTest, MissingAndBrokenPicturesGiveNothing) {
    SpriteStore store(gpu, decoder, dir.string());
    EXPECT_FALSE(store.Find("nothing"));
    EXPECT_FALSE(store.Find("broken"));
    EXPECT_FALSE(store.Has("broken"));
    // A broken picture is no fault of the borders file. The store below looks in a folder that
    // does not exist, so there the file cannot be read.
    EXPECT_TRUE(store.BordersError().empty());
    SpriteStore elsewhere(gpu, decoder, (dir / "none").string());
    EXPECT_FALSE(elsewhere.BordersError().empty());
}

TEST_F(SpriteStoreTest, PixelsHandedInReplaceAndFreeTheirTexture) {
    SpriteStore store(gpu, decoder, dir.string());
    store.SetPixels("avatar", 2, 2, std::vector<uint8_t>(16, 255));
    auto a = store.Find("avatar");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->size, (Vec2{2, 2}));
    // Counted with the first avatar in place: replacing it by a larger one must leave this number
    // as it is, and removing it must lower it by one.
    size_t textures = gpu.textures.size();
    store.SetPixels("avatar", 4, 4, std::vector<uint8_t>(64, 255));
    auto b = store.Find("avatar");
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->size, (Vec2{4, 4}));
    EXPECT_EQ(gpu.textures.size(), textures);
    store.Remove("avatar");
    EXPECT_FALSE(store.Find("avatar"));
    EXPECT_EQ(gpu.textures.size(), textures - 1);
    // 4 x 4 pixels need 64 bytes. With 3 the picture is refused, and the name stays unknown.
    store.SetPixels("short", 4, 4, std::vector<uint8_t>(3));
    EXPECT_FALSE(store.Find("short"));
}

TEST_F(SpriteStoreTest, KeptAnswersHoldUntilTheirOwnPictureChanges) {
    SpriteStore store(gpu, decoder, dir.string());
    store.SetPixels("clip", 2, 2, std::vector<uint8_t>(16, 255));
    // Held by the caller and passed back with each request, so the store can tell whether its last
    // answer still stands.
    KeptSprite icon, clip;
    ASSERT_TRUE(store.Request(icon, "icon"));
    ASSERT_TRUE(store.Request(clip, "clip"));
    // A mark only a kept answer can give back: the store answers from what the graphic kept, without a lookup.
    constexpr TextureId kMark = 9999;
    icon.sprite.texture = kMark;
    for (int frame = 0; frame < 3; ++frame) { // a clip playing: its picture replaced every frame
        // The width goes 2, 3, 4, so an answer left from the frame before would show by its size.
        store.SetPixels("clip", 2 + frame, 2, std::vector<uint8_t>(static_cast<size_t>(2 + frame) * 2 * 4, 255));
        ASSERT_TRUE(store.Request(clip, "clip"));
        EXPECT_EQ(clip.sprite.pixels, (Vec2i{2 + frame, 2})) << "a replaced picture is never answered stale";
        EXPECT_EQ(store.Request(icon, "icon")->texture, kMark) << "another picture's change leaves it kept";
    }
    // Its own picture removed: the kept answer goes, and the art folder is searched again.
    store.Remove("icon");
    Write("icon.svg", "svg 10 10");
    auto back = store.Request(icon, "icon");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, (Vec2i{10, 10}));
    store.Remove("clip");
    EXPECT_FALSE(store.Request(clip, "clip"));
    // What one store kept never passes for another's answer, even under the same name.
    SpriteStore other(gpu, decoder, dir.string());
    other.SetPixels("icon", 3, 3, std::vector<uint8_t>(36, 255));
    // The kept answer still holds the first store's 10 x 10 icon, so 3 x 3 proves that it was
    // looked up afresh.
    EXPECT_EQ(other.Request(icon, "icon")->pixels, (Vec2i{3, 3}));
}

/// Collects until something lands, for at most a few seconds.
bool CollectSoon(SpriteStore& store) {
    // 500 rounds of 10 ms make about five seconds, after which a worker that lands nothing fails
    // the test instead of hanging it.
    for (int i = 0; i < 500; ++i) {
        if (store.Collect()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST_F(SpriteStoreTest, BackgroundRasterisingAnswersOnceMadeWithTheSamePixels) {
    // This store has no worker, so it makes the picture on the spot and gives the pixels to
    // compare with later.
    SpriteStore at(gpu, decoder, dir.string());
    auto direct = at.Find("icon", 2, true);
    ASSERT_TRUE(direct.has_value());

    SpriteStore store(gpu, decoder, dir.string());
    store.RasteriseInBackground(true);
    // Both stores share the decoder, so the count starts after the first store's work.
    int before = decoder.decodes;
    {
        // While this is held the worker cannot get past the decoder's gate. Nothing in the block
        // may wait for the worker, or the two would wait for each other; the lock goes at the
        // closing brace, before CollectSoon.
        std::unique_lock hold(decoder.gate);
        EXPECT_FALSE(store.Request("icon", 2, true));
        EXPECT_FALSE(store.Request("icon", 2, true)) << "asked again, it is not made twice";
        EXPECT_TRUE(store.Waiting("icon", 2, true));
        EXPECT_FALSE(store.Waiting("icon", 1, true)) << "another scale was not asked for";
        EXPECT_TRUE(store.Busy());
        ASSERT_TRUE(store.Request("photo").has_value()) << "bitmaps never wait";
        // Nothing has landed, and Collect returns at once instead of waiting.
        EXPECT_FALSE(store.Collect());
    }
    ASSERT_TRUE(CollectSoon(store));
    EXPECT_FALSE(store.Waiting("icon", 2, true));
    EXPECT_FALSE(store.Busy());
    auto made = store.Request("icon", 2, true);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(decoder.decodes, before + 2) << "the bitmap, and the vector art once";
    EXPECT_EQ(made->pixels, direct->pixels);
    EXPECT_EQ(made->size, direct->size);
    auto pixels = [&](const Sprite& s) {
        const auto& t = gpu.textures.at(s.texture);
        std::vector<uint8_t> out;
        int x0 = static_cast<int>(s.uv.x * static_cast<float>(t.w)),
            y0 = static_cast<int>(s.uv.y * static_cast<float>(t.h));
        // Copies the sprite row by row, since the page is wider than the sprite. The two stores
        // may place it differently, so the pixels are compared and not the coordinates.
        for (int y = y0; y < y0 + s.pixels.y; ++y)
            out.insert(out.end(), t.pixels.begin() + (static_cast<long>(y) * t.w + x0) * 4,
                       t.pixels.begin() + (static_cast<long>(y) * t.w + x0 + s.pixels.x) * 4);
        return out;
    };
    EXPECT_EQ(pixels(*made), pixels(*direct));
}

TEST_F(SpriteStoreTest, FindAndSettlingWaitForPicturesOnTheirWay) {
    SpriteStore store(gpu, decoder, dir.string());
    store.RasteriseInBackground(true);
    {
        std::unique_lock hold(decoder.gate);
        EXPECT_FALSE(store.Request("icon", 3));
        store.Remove("icon"); // on its way: dropped when it lands
        EXPECT_FALSE(store.Request("big", 1));
    }
    // Must come after the gate is open, because this call blocks until the raster has landed.
    auto big = store.Find("big", 1);
    ASSERT_TRUE(big.has_value()) << "Find waits for the worker";
    EXPECT_EQ(gpu.TextureSize(big->texture), (Vec2i{600, 600}));
    // Had the dropped raster been kept, this would be answered at once. Instead it puts a new one
    // on its way.
    EXPECT_FALSE(store.Request("icon", 3)) << "the removed picture's raster was not kept";
    store.SetSettling(true);
    auto icon = store.Request("icon", 2);
    ASSERT_TRUE(icon.has_value()) << "a settling store answers at once";
    EXPECT_EQ(icon->pixels, (Vec2i{80, 40}));
    store.SetSettling(false);
    // Leaves work pending on purpose, so the store is destroyed while its worker still has
    // something to do.
    EXPECT_FALSE(store.Request("icon", 4)) << "still on its way when the store goes";
}

TEST_F(SpriteStoreTest, TurningTheWorkerOffLandsWhatWasOnItsWay) {
    SpriteStore store(gpu, decoder, dir.string());
    store.RasteriseInBackground(true);
    EXPECT_FALSE(store.Request("icon", 1));
    // Waits for the pending raster and lands it, so the request after it finds the picture without
    // a Collect.
    store.RasteriseInBackground(false);
    EXPECT_FALSE(store.Waiting("icon", 1));
    EXPECT_TRUE(store.Request("icon", 1).has_value());
    EXPECT_TRUE(store.Request("icon", 2).has_value()) << "without the worker, requests are answered at once";
}

TEST_F(SpriteStoreTest, BytesHandedInComeBackFromCollectInTheirOrder) {
    auto bytes = [](const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); };
    std::vector<std::string> got;
    auto note = [&](const std::string& what) {
        // The label is copied because the callback outlives this call; the list is taken by
        // reference so that all callbacks write to the same one. A failed picture is noted as "-".
        return [&got, what](std::optional<DecodedImage> image) {
            got.push_back(what + (image ? " " + std::to_string(image->w) + "x" + std::to_string(image->h) : " -"));
        };
    };
    SpriteStore direct(gpu, decoder, dir.string());
    // The callback runs inside this call, with no Collect needed.
    direct.DecodeBytes(decoder, bytes("png 3 2"), note("at once"));
    EXPECT_EQ(got, std::vector<std::string>{"at once 3x2"}) << "without the worker";
    EXPECT_FALSE(direct.Busy());

    got.clear();
    SpriteStore store(gpu, decoder, dir.string());
    store.RasteriseInBackground(true);
    {
        std::unique_lock hold(decoder.gate);
        EXPECT_FALSE(store.Request("icon", 2)); // holds the worker, the bytes queue behind it
        store.DecodeBytes(decoder, bytes("png 5 5"), note("photo"));
        store.DecodeBytes(decoder, bytes("garbage"), note("broken"));
        store.DecodeBytes(decoder, bytes("svg 40 20"), note("vector"));
        // Queued after the three byte pictures.
        EXPECT_FALSE(store.Request("big", 1));
        EXPECT_FALSE(store.Collect());
        // With both rasters disowned, the bytes are the one reason left for the store to be busy.
        store.Remove("icon");
        store.Remove("big");
        EXPECT_TRUE(store.Busy()) << "the bytes are still on the worker";
    }
    // The worker takes things in turn, so once this picture is there the bytes ahead of it have
    // been decoded as well.
    ASSERT_TRUE(store.Find("big", 1)) << "waits past the bytes";
    EXPECT_TRUE(got.empty()) << "landed by a lookup, handed back only by Collect";
    EXPECT_TRUE(store.Busy()) << "landed, not handed back yet";
    EXPECT_TRUE(store.Collect());
    EXPECT_FALSE(store.Busy());
    EXPECT_EQ(got, (std::vector<std::string>{"photo 5x5", "broken -", "vector 40x20"}))
        << "in order, a vector picture at its own size, failures too";
    EXPECT_FALSE(store.Collect());

    // A slow answer leaves the rest for the next Collect, in order.
    got.clear();
    // Overruns the time that one Collect may spend on callbacks by a millisecond, so Collect has
    // to stop after it.
    auto slow = [&](const std::optional<DecodedImage>&) {
        std::this_thread::sleep_for(SpriteStore::kHandBackBudget + std::chrono::milliseconds(1));
        got.push_back("slow");
    };
    store.DecodeBytes(decoder, bytes("png 1 1"), slow);
    store.DecodeBytes(decoder, bytes("png 2 1"), note("after"));
    // A scale not made so far, so it goes to the worker behind the two byte pictures and its
    // arrival proves that both are decoded.
    ASSERT_TRUE(store.Find("big", 2)) << "waits past both";
    EXPECT_TRUE(store.Collect());
    EXPECT_EQ(got, std::vector<std::string>{"slow"});
    EXPECT_TRUE(store.Busy()) << "one left to hand back";
    EXPECT_TRUE(store.Collect());
    EXPECT_EQ(got, (std::vector<std::string>{"slow", "after 2x1"}));

    // Settling waits for everything on its way; turning the worker off hands back what was on it.
    got.clear();
    store.DecodeBytes(decoder, bytes("png 1 1"), note("settled"));
    store.SetSettling(true);
    // While settling, Collect waits for the worker itself, so a single call is enough.
    EXPECT_TRUE(store.Collect());
    store.SetSettling(false);
    store.DecodeBytes(decoder, bytes("png 2 2"), note("last"));
    // Hands "last" back from within this call; no Collect follows.
    store.RasteriseInBackground(false);
    EXPECT_EQ(got, (std::vector<std::string>{"settled 1x1", "last 2x2"}));
}

// A picture kept in a file is read where it is decoded: on the worker, after whatever is ahead of it, so that a slow
// disk keeps no frame waiting. What cannot be read, or is too large, comes back as nothing, in its turn.
TEST_F(SpriteStoreTest, FilesHandedInAreReadOnTheWorkerAndComeBackInTheirOrder) {
    std::vector<std::string> got;
    auto note = [&](const std::string& what) {
        return [&got, what](std::optional<DecodedImage> image) {
            got.push_back(what + (image ? " " + std::to_string(image->w) + "x" + std::to_string(image->h) : " -"));
        };
    };
    const auto path = [&](const std::string& name) { return (dir / name).string(); };
    Write("kept.pic", "png 3 2");
    Write("empty.pic", "");
    Write("large.pic", "png 9 9 and far more bytes than allowed");
    // "png 3 2" has 7 bytes and fits. The large file has 39, yet its first three words would
    // decode, so its "-" can come from the limit alone.
    constexpr size_t kMost = 16;

    SpriteStore direct(gpu, decoder, dir.string());
    direct.DecodeFile(decoder, path("kept.pic"), kMost, note("at once"));
    EXPECT_EQ(got, std::vector<std::string>{"at once 3x2"}) << "without the worker";

    got.clear();
    SpriteStore store(gpu, decoder, dir.string());
    store.RasteriseInBackground(true);
    {
        std::unique_lock hold(decoder.gate);
        EXPECT_FALSE(store.Request("icon", 2)); // holds the worker; the files queue behind it
        store.DecodeFile(decoder, path("kept.pic"), kMost, note("kept"));
        store.DecodeFile(decoder, path("missing.pic"), kMost, note("missing"));
        store.DecodeFile(decoder, path("empty.pic"), kMost, note("empty"));
        store.DecodeFile(decoder, path("large.pic"), kMost, note("large"));
        Write("kept.pic", "png 5 4"); // not read yet: the worker reads what is there when it comes to it
        EXPECT_TRUE(store.Busy());
    }
    // Set once the gate is open, so that the one Collect below can wait for all four files.
    store.SetSettling(true);
    EXPECT_TRUE(store.Collect());
    EXPECT_FALSE(store.Busy());
    EXPECT_EQ(got, (std::vector<std::string>{"kept 5x4", "missing -", "empty -", "large -"}));
}

TEST_F(SpriteStoreTest, BytesOnTheWorkerWhenTheStoreGoesAreDroppedUnanswered) {
    // The callback becomes the sole owner, and the weak pointer shows when the callback has been
    // destroyed.
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> held = owner;
    bool called = false;
    {
        SpriteStore store(gpu, decoder, dir.string());
        store.RasteriseInBackground(true);
        std::unique_lock hold(decoder.gate);
        // Keeps the worker at the gate, so the bytes handed in next are still queued behind it.
        EXPECT_FALSE(store.Request("icon", 2));
        const std::string text = "png 4 4";
        store.DecodeBytes(decoder, std::vector<uint8_t>(text.begin(), text.end()),
                          [&called, owner = std::move(owner)](const std::optional<DecodedImage>&) { called = true; });
        // Opens the gate before the store is destroyed, since until then the worker is stuck
        // inside Decode.
        hold.unlock();
    }
    // The answer must not run once its store is going away, as what it would write to may be gone
    // too.
    EXPECT_FALSE(called);
    EXPECT_TRUE(held.expired()) << "what the answer held is let go";
}

} // namespace
} // namespace hv
