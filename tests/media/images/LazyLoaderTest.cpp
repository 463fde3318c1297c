// Pictures by address: download, the memory cache shared between loaders, the disk cache on a second start, and
// changing address while a request runs.
#include "engine/Object.h"
#include "engine/draw/DrawFakes.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Image.h"
#include "media/MediaFixture.h"
#include "media/images/ImageCaacheData.h"
#include "media/images/ImageLoadRequest.h"

#include "media/images/LazyLoader.h"
#include "media/images/RemoteTexture.h"
#include <atomic>
#include <fstream>
#include <mutex>

namespace hv::test {
namespace {

// Follows a loader through NONE, REQUESTING, LOADED and FAILED, and checks where its picture comes
// from: a texture shared in memory, the disk cache or a request. MakeLoader builds the picture
// with its indicator, SetAsset starts the load, and Settled runs until the status leaves
// REQUESTING. A shared texture lives as long as some loader shows it, so the points at which
// objects are destroyed matter. The last test adds a decoder that can be held back, to change or
// remove a loader while its bytes are on the worker.
constexpr const char* kAvatar = "http://127.0.0.1:9/art/avatar.png?token=secret";
constexpr const char* kBanner = "http://127.0.0.1:9/art/banner.png";

/// The made-up format, decoded on the sprite store's worker; a test holds the worker back by locking the gate.
class GatedDecoder final : public IImageDecoder {
public:
    // The count rises before the lock is taken, so a test that holds the gate can see that a
    // decode has arrived. Counting after the lock would leave the test waiting for a number that
    // cannot change while it holds the gate.
    std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, Vec2i size) override {
        ++entered;
        std::lock_guard hold(gate);
        return inner.Decode(bytes, size);
    }
    bool IsVector(std::span<const uint8_t>) const override { return false; }
    // Decoding has to be allowed away from the test's thread: that thread holds the gate, and a
    // decode on it would block for good.
    bool DecodesOnAnyThread() const override { return true; }
    // Atomic because the worker raises it while the test's thread reads it.
    std::atomic<int> entered = 0;
    std::mutex gate;

private:
    FakeDecoder inner;
};

class LazyLoaderTest : public MediaTest {
protected:
    // The indicator starts hidden, so finding it active later shows that the loader switched it
    // on. It is a child of the picture object.
    Ref<LazyLoader> MakeLoader(const std::string& name = "picture") {
        auto object = W().Create(name);
        auto image = object->Add<Image>();
        auto spinner = W().Create(name + "-spinner", object);
        spinner->SetActive(false);
        auto loader = object->Add<LazyLoader>();
        loader->_image = image;
        loader->HVLoadingSpriteAnimationGO = spinner;
        return loader;
    }
    // FAILED counts as settled too, so callers still check which status was reached. The result is
    // false if the run ends with the request still open.
    bool Settled(const Ref<LazyLoader>& loader) {
        return Run([&] { return loader->LoaderStatus != ImageLoadStatus::REQUESTING; });
    }
};

TEST_F(LazyLoaderTest, DownloadsOnceAndLoadersOfOneAddressShareTheTexture) {
    http->Serve(kAvatar, "PIC 4x3");
    auto first = MakeLoader("first");
    first->SetAsset({}, Args{std::string(kAvatar)});
    EXPECT_EQ(first->LoaderStatus, ImageLoadStatus::REQUESTING);
    EXPECT_TRUE(first->HVLoadingSpriteAnimationGO->ActiveSelf());
    ASSERT_TRUE(Settled(first));
    EXPECT_EQ(first->LoaderStatus, ImageLoadStatus::LOADED);
    EXPECT_EQ(first->_ImageURL, kAvatar);
    EXPECT_EQ(first->_image->sprite.name, first->GetTexture()->SpriteName());
    EXPECT_FALSE(first->HVLoadingSpriteAnimationGO->ActiveSelf());
    EXPECT_TRUE(Run([&] { return first->_image->color.a >= 1; })) << "the picture fades in";

    // Asking again for what is shown only hides the indicator.
    first->SetAsset({}, Args{std::string(kAvatar)});
    EXPECT_EQ(first->LoaderStatus, ImageLoadStatus::LOADED);

    auto second = MakeLoader("second");
    second->SetAsset({}, Args{std::string(kAvatar)});
    // There is no wait between SetAsset and this check: a texture already in memory completes the
    // load within the call.
    EXPECT_EQ(second->LoaderStatus, ImageLoadStatus::LOADED) << "from memory, at once";
    EXPECT_EQ(second->GetTexture(), first->GetTexture());
    EXPECT_EQ(http->Count(kAvatar), 1u);

    // A weak pointer watches the texture without keeping it alive; a shared one held here would
    // make the expiry check at the end fail.
    std::weak_ptr<RemoteTexture> texture = first->GetTexture();
    DestroyNow(first->Owner());
    EXPECT_FALSE(texture.expired()) << "the other loader still shows it";
    auto third = MakeLoader("third");
    third->SetAsset({}, Args{std::string(kAvatar)});
    EXPECT_EQ(third->GetTexture(), texture.lock());
    // The first loader is gone, so the count covers the second and third.
    EXPECT_EQ(LazyLoader::SharedCount(kAvatar), 2u);
    DestroyNow(second->Owner());
    DestroyNow(third->Owner());
    EXPECT_TRUE(texture.expired()) << "the last loader takes the texture with it";
    EXPECT_EQ(LazyLoader::SharedCount(kAvatar), 0u);
    EXPECT_EQ(http->Count(kAvatar), 1u);
}

TEST_F(LazyLoaderTest, ASecondStartShowsTheStoredPictureWithoutARequest) {
    http->Serve(kAvatar, "PIC 2x2");
    auto loader = MakeLoader();
    loader->SetAsset({}, Args{std::string(kAvatar)});
    ASSERT_TRUE(Settled(loader));
    // Destroying the only loader also frees the shared texture, so the later load cannot be
    // answered from memory.
    DestroyNow(loader->Owner());
    ASSERT_EQ(ImageCaacheData::Instance().ImageCacheDataCollection.size(), 1u);
    // Storing a download does not count as a hit; the time stays 0 until the picture is read back
    // from the cache.
    EXPECT_EQ(ImageCaacheData::Instance().ImageCacheDataCollection[0].LastAccessedTS, 0);

    // A new process: the index is read back from disk, the memory cache is empty.
    ImageCaacheData::Unload();
    // With no answers left, a request could not deliver the picture. The record of earlier
    // requests stays, which is why the count below is still 1.
    http->answers.clear();
    auto again = MakeLoader("again");
    again->SetAsset({}, Args{std::string(kAvatar)});
    ASSERT_TRUE(Settled(again));
    EXPECT_EQ(again->LoaderStatus, ImageLoadStatus::LOADED);
    EXPECT_EQ(again->_ImageURL, kAvatar);
    EXPECT_EQ(http->Count(kAvatar), 1u) << "no second request";
    EXPECT_GT(ImageCaacheData::Instance().ImageCacheDataCollection[0].LastAccessedTS, 0);
}

TEST_F(LazyLoaderTest, ANewAddressCancelsTheRunningRequestWhichStillFillsTheCache) {
    for (bool oldOneFails : {false, true}) {
        SCOPED_TRACE(oldOneFails ? "old request fails" : "old request succeeds");
        http->answers.clear();
        // Each round uses its own old address, as the first round leaves its picture in the disk
        // cache and a second load of it would need no request.
        const std::string old = std::string(kAvatar) + (oldOneFails ? "&v=2" : "&v=1");
        // In the failing round no answer is prepared for the old address.
        if (!oldOneFails) http->Serve(old, "PIC 1x1");
        http->Serve(kBanner, "PIC 8x2");
        auto loader = MakeLoader();
        loader->SetAsset({}, Args{old});
        // Waits until the old request has really gone out, so that the change of address meets a
        // running request and not one still to be sent.
        Run([&] { return http->Count(old) == 1; });
        loader->SetAsset({}, Args{std::string(kBanner)});
        ASSERT_TRUE(Settled(loader));
        // The condition is never true, so the run uses up its full limit of five.
        Run([] { return false; }, 5); // the old answer, if late, must not overwrite
        EXPECT_EQ(loader->LoaderStatus, ImageLoadStatus::LOADED);
        EXPECT_EQ(loader->_ImageURL, kBanner);
        // A replaced request that succeeds is still stored for later use; one that failed leaves
        // no entry.
        EXPECT_EQ(ImageCaacheData::Instance().ImageAvaialble(old), !oldOneFails);
        DestroyNow(loader->Owner());
        LazyLoader::RemoveImage(kBanner, nullptr);
    }
}

TEST_F(LazyLoaderTest, LocalAddressesFromOutsideAreNeverRead) {
    // A picture file that sits right in the cache folder, but that no index entry names.
    auto folder = ImageCaacheData::FileURI();
    std::filesystem::create_directories(folder);
    {
        // The stream is a temporary that closes with the statement, so the picture is complete
        // before a loader could try it.
        std::ofstream(folder / "1.Zent") << "PIC 2x2";
    }
    {
        std::ofstream(dataDir / "outside.png") << "PIC 2x2";
    }
    // The three forms are a file inside the cache folder, a file outside it, and a web address
    // that carries a file address in its query. Both files hold valid pictures, so reading either
    // would end in LOADED and not FAILED.
    const std::vector<std::string> addresses = {
        "file://" + (folder / "1.Zent").string(),
        "file://" + (dataDir / "outside.png").string(),
        "http://127.0.0.1:9/x?u=file://" + (dataDir / "outside.png").string(),
    };
    for (auto& address : addresses) {
        SCOPED_TRACE(address);
        auto loader = MakeLoader();
        loader->SetAsset({}, Args{address});
        ASSERT_TRUE(Settled(loader));
        EXPECT_EQ(loader->LoaderStatus, ImageLoadStatus::FAILED);
        EXPECT_FALSE(ImageCaacheData::Instance().AddImageToCache(address, "PIC 1x1")) << "never stored either";
        DestroyNow(loader->Owner());
    }
}

TEST_F(LazyLoaderTest, NoDataOrNoTextChangesNothingButTheIndicators) {
    auto loader = MakeLoader();
    // The first round passes no data at all, the second a number where text is expected.
    for (const Args& data : {Args{}, Args{Value(3)}}) {
        // Hidden again for each round, so that the check below sees the effect of this call and
        // not of the one before.
        loader->HVLoadingSpriteAnimationGO->SetActive(false);
        loader->SetAsset({}, data);
        EXPECT_EQ(loader->LoaderStatus, ImageLoadStatus::NONE);
        EXPECT_TRUE(loader->HVLoadingSpriteAnimationGO->ActiveSelf());
    }
    EXPECT_TRUE(http->asked.empty());
}

TEST_F(LazyLoaderTest, QueryValuesAreMaskedInTheLog) {
    // What follows each equals sign becomes five stars whatever its length: both abc and 1 turn
    // into the same mask. The name x has no value and stays as it is, and so does an address
    // without a query.
    EXPECT_EQ(ImageLoadRequest::LoggedUrl("http://h/a.png?token=abc&x&sig=1"),
              "http://h/a.png?token=*****&x&sig=*****");
    EXPECT_EQ(ImageLoadRequest::LoggedUrl("http://h/a.png"), "http://h/a.png");
}

TEST_F(LazyLoaderTest, PicturesDecodedInTheBackgroundReachOnlyTheLoaderStillWaiting) {
    GatedDecoder gated;
    MediaPlatform::SetDecoder(&gated);
    FakeRenderer gpu;
    FakeFonts fonts;
    // Held by pointer so that the test can close the services while a decode is under way. It is
    // declared after the decoder, renderer and fonts it uses, so on an early return it is
    // destroyed before them.
    auto draw = std::make_unique<DrawServices>(gpu, fonts, gated, (dataDir / "no-art").string());
    auto& cache = ImageCaacheData::Instance();
    // Each number gives a new address, so every phase starts without a copy in memory or on disk.
    auto url = [](int n) { return std::string(kBanner) + "?v=" + std::to_string(n); };
    for (int n = 0; n < 4; ++n)
        http->Serve(url(n), "PIC 8x2");
    http->Serve(kAvatar, "not a picture");
    /// Asks for the address and runs until its bytes are held on the worker.
    auto held = [&](const Ref<LazyLoader>& loader, const std::string& address) {
        int before = gated.entered;
        loader->SetAsset({}, Args{address});
        return Await([&] { return gated.entered > before; });
    };

    auto loader = MakeLoader();
    {
        // The lock ends with the block and lets the worker go on; waiting for the loader to settle
        // inside the block would never succeed.
        std::unique_lock hold(gated.gate);
        ASSERT_TRUE(held(loader, url(0)));
        Run([] { return false; }, 3);
        EXPECT_EQ(loader->LoaderStatus, ImageLoadStatus::REQUESTING) << "the answer came, its picture is not made";
    }
    ASSERT_TRUE(Settled(loader));
    EXPECT_EQ(loader->LoaderStatus, ImageLoadStatus::LOADED);
    EXPECT_EQ(loader->GetTexture()->Width(), 8);
    EXPECT_EQ(loader->_image->sprite.name, loader->GetTexture()->SpriteName());
    EXPECT_TRUE(cache.ImageAvaialble(url(0)));

    auto broken = MakeLoader("broken");
    broken->SetAsset({}, Args{std::string(kAvatar)});
    ASSERT_TRUE(Settled(broken));
    EXPECT_EQ(broken->LoaderStatus, ImageLoadStatus::FAILED);
    EXPECT_FALSE(cache.ImageAvaialble(kAvatar)) << "what is not a picture is never stored";

    // Moved on while its bytes are on the worker: cleared, or destroyed with its object.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n == 1 ? "cleared" : "destroyed");
        auto moving = MakeLoader("moving");
        {
            // The loader is cleared or destroyed while the gate is held, so the decode cannot
            // finish before the loader has moved on.
            std::unique_lock hold(gated.gate);
            ASSERT_TRUE(held(moving, url(n)));
            if (n == 1)
                moving->Clear();
            else
                DestroyNow(moving->Owner());
        }
        // The worker still makes the picture for the disk cache; nobody is answered.
        Await([&] { return cache.ImageAvaialble(url(n)); });
        // Gives a late answer some frames to arrive; without them the checks below could pass
        // merely because they ran too soon.
        Run([] { return false; }, 5);
        // Only the cleared loader is inspected, as the other was destroyed with its object.
        if (n == 1) {
            EXPECT_EQ(moving->LoaderStatus, ImageLoadStatus::NONE);
            EXPECT_EQ(moving->_image->sprite.name, "");
        }
        EXPECT_EQ(LazyLoader::SharedCount(url(n)), 0u);
        EXPECT_TRUE(cache.ImageAvaialble(url(n))) << "it still fills the disk cache";
    }

    // The drawing services close with bytes on the worker: nobody is answered, nothing is left behind.
    auto orphan = MakeLoader("orphan");
    {
        std::unique_lock hold(gated.gate);
        ASSERT_TRUE(held(orphan, url(3)));
    }
    // The gate is already released here, so a decode still waiting on it can finish while the
    // services close.
    draw.reset();
    Run([] { return false; }, 5);
    // Still REQUESTING means that neither a success nor a failure was delivered.
    EXPECT_EQ(orphan->LoaderStatus, ImageLoadStatus::REQUESTING);
    DestroyNow(orphan->Owner());
    DestroyNow(loader->Owner());
    // The held-back decoder is local to this test, so the platform must point to the fixture's
    // decoder again before it goes out of scope.
    MediaPlatform::SetDecoder(&decoder);
}

} // namespace
} // namespace hv::test
