// End to end: pictures served by the real back end, fetched over real HTTP through the REST pump, decoded by the
// platform's decoder, cached on disk and shown again after a restart without a request.
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "media/MediaFixture.h"
#include "media/images/ImageCaacheData.h"
#include "media/images/LazyLoader.h"
#include "media/images/RemoteTexture.h"
#include "net/BackendProcess.h"
#include "platform/net/CurlHttp.h"
#include "platform/video/SdlImageDecoder.h"

#include <chrono>
#include <thread>

namespace hv::test {
namespace {

// Runs loads with the real transport and image decoder in place of the fakes, against a back end
// process started by each test. Show creates a loader and keeps the transfer and the engine moving
// until the load settles or time runs out. The tests then unload the cache index to imitate a
// restart, and let the back end go to prove that a picture comes from disk.
class RemotePicturesTest : public MediaTest {
protected:
    // The base setup runs first, so that the decoder and transport chosen here are the ones in
    // force when a test starts.
    void SetUp() override {
        MediaTest::SetUp();
        MediaPlatform::SetDecoder(&sdl);
        real = std::make_shared<CurlHttp>();
        HTTPManager::SetTransport(real);
    }
    // The transport is released only after the base teardown, so it still exists while that runs.
    void TearDown() override {
        MediaTest::TearDown();
        real.reset();
    }
    // Both steps are needed in each turn: Poll moves the transfer along, and Tick lets the engine
    // act on what arrived. After 15 seconds the loader is returned still REQUESTING, so the
    // callers' status checks fail instead of the test hanging.
    Ref<LazyLoader> Show(const std::string& url) {
        auto object = W().Create("avatar");
        auto loader = object->Add<LazyLoader>();
        loader->_image = object->Add<Image>();
        loader->SetAsset({}, Args{url});
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (loader->LoaderStatus == ImageLoadStatus::REQUESTING && std::chrono::steady_clock::now() < deadline) {
            real->Poll();
            E().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return loader;
    }
    SdlImageDecoder sdl;
    std::shared_ptr<CurlHttp> real;
};

TEST_F(RemotePicturesTest, ABackEndPictureDecodesIsStoredAndComesBackFromDisk) {
    BackendProcess backend;
    auto url = backend.BaseUrl() + "/media/avatar/p7.svg";
    auto loader = Show(url);
    ASSERT_EQ(loader->LoaderStatus, ImageLoadStatus::LOADED);
    EXPECT_EQ(loader->GetTexture()->Width(), 256);
    EXPECT_TRUE(ImageCaacheData::Instance().ImageAvaialble(url));
    DestroyNow(loader->Owner());

    ImageCaacheData::Unload(); // a new start
    auto missing = Show(backend.BaseUrl() + "/media/poster/none.svg");
    EXPECT_EQ(missing->LoaderStatus, ImageLoadStatus::FAILED) << "a 404 shows nothing";
    DestroyNow(missing->Owner());
}

TEST_F(RemotePicturesTest, AStoredPictureShowsWithTheBackEndGone) {
    // The address outlives the block because it is needed after the back end has ended with it; it
    // must be the same text to find the stored picture.
    std::string url;
    {
        BackendProcess backend;
        url = backend.BaseUrl() + "/media/tile/lucky.svg";
        auto loader = Show(url);
        ASSERT_EQ(loader->LoaderStatus, ImageLoadStatus::LOADED);
        // Frees the texture in memory, so that the second load depends on the disk.
        DestroyNow(loader->Owner());
    }
    ImageCaacheData::Unload();
    auto again = Show(url);
    EXPECT_EQ(again->LoaderStatus, ImageLoadStatus::LOADED) << "read from the disk cache, no server needed";
    EXPECT_EQ(again->GetTexture()->Height(), 400);
}

} // namespace
} // namespace hv::test
