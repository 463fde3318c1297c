// Pictures by address: download, the memory cache shared between loaders, the disk cache on a second start, and
// changing address while a request runs.
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "media/MediaFixture.h"
#include "media/images/ImageCaacheData.h"
#include "media/images/ImageLoadRequest.h"

#include "media/images/LazyLoader.h"
#include "media/images/RemoteTexture.h"
#include <fstream>

namespace hv::test {
namespace {

constexpr const char* kAvatar = "http://127.0.0.1:9/art/avatar.png?token=secret";
constexpr const char* kBanner = "http://127.0.0.1:9/art/banner.png";

class LazyLoaderTest : public MediaTest {
protected:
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
    EXPECT_EQ(second->LoaderStatus, ImageLoadStatus::LOADED) << "from memory, at once";
    EXPECT_EQ(second->GetTexture(), first->GetTexture());
    EXPECT_EQ(http->Count(kAvatar), 1u);

    std::weak_ptr<RemoteTexture> texture = first->GetTexture();
    DestroyNow(first->Owner());
    EXPECT_FALSE(texture.expired()) << "the other loader still shows it";
    auto third = MakeLoader("third");
    third->SetAsset({}, Args{std::string(kAvatar)});
    EXPECT_EQ(third->GetTexture(), texture.lock());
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
    DestroyNow(loader->Owner());
    ASSERT_EQ(ImageCaacheData::Instance().ImageCacheDataCollection.size(), 1u);
    EXPECT_EQ(ImageCaacheData::Instance().ImageCacheDataCollection[0].LastAccessedTS, 0);

    // A new process: the index is read back from disk, the memory cache is empty.
    ImageCaacheData::Unload();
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
        const std::string old = std::string(kAvatar) + (oldOneFails ? "&v=2" : "&v=1");
        if (!oldOneFails) http->Serve(old, "PIC 1x1");
        http->Serve(kBanner, "PIC 8x2");
        auto loader = MakeLoader();
        loader->SetAsset({}, Args{old});
        Run([&] { return http->Count(old) == 1; });
        loader->SetAsset({}, Args{std::string(kBanner)});
        ASSERT_TRUE(Settled(loader));
        Run([] { return false; }, 5); // the old answer, if late, must not overwrite
        EXPECT_EQ(loader->LoaderStatus, ImageLoadStatus::LOADED);
        EXPECT_EQ(loader->_ImageURL, kBanner);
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
        std::ofstream(folder / "1.Zent") << "PIC 2x2";
    }
    {
        std::ofstream(dataDir / "outside.png") << "PIC 2x2";
    }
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
    for (const Args& data : {Args{}, Args{Value(3)}}) {
        loader->HVLoadingSpriteAnimationGO->SetActive(false);
        loader->SetAsset({}, data);
        EXPECT_EQ(loader->LoaderStatus, ImageLoadStatus::NONE);
        EXPECT_TRUE(loader->HVLoadingSpriteAnimationGO->ActiveSelf());
    }
    EXPECT_TRUE(http->asked.empty());
}

TEST_F(LazyLoaderTest, QueryValuesAreMaskedInTheLog) {
    EXPECT_EQ(ImageLoadRequest::LoggedUrl("http://h/a.png?token=abc&x&sig=1"),
              "http://h/a.png?token=*****&x&sig=*****");
    EXPECT_EQ(ImageLoadRequest::LoggedUrl("http://h/a.png"), "http://h/a.png");
}

} // namespace
} // namespace hv::test
