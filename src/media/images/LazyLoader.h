#pragma once
// Shows a picture from an address on its object's Image. Screens fill it with SetAsset(_, {address}).
//
// Where the picture comes from, first hit wins:
//  - the memory cache: another loader that shows the very same address lends its texture, no request;
//  - the disk cache: the file stored by an earlier download (this or an earlier run), read from disk;
//  - a download through the REST client, stored on disk once it decodes.
// A new address cancels the running request: it may still fill the disk cache, but never calls this loader back.
// A texture lives while some loader shows it. The loading indicators are switched on by every SetAsset; the styled
// one goes off once an answer came.
#include "app/core/AssetParser.h"
#include "media/images/ImageLoadStatus.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Image;
class Object;
class ImageLoadRequest;

class LazyLoader final : public AssetParser, public ILazyLoader {
public:
    static constexpr float kFadeRateImage = 0.5f;
    static constexpr float kFadeRateRaw = 0.7f;

    static void Describe(Class<LazyLoader>& c);

    void SetAsset(Value target, const Args& data) override;
    /// Shows nothing: a running request is dropped and the picture shown is let go. A recycled row calls this when
    /// its new entry has no picture, so it never keeps the one it showed before.
    void Clear();
    void OnImageLoaded(ImageLoadStatus status, const std::string& loadedImageURL,
                       std::shared_ptr<RemoteTexture> texture) override;
    std::shared_ptr<RemoteTexture> GetTexture() const { return mTexture; }
    void Reset() override {}
    void DeInit() override {}

    // The memory cache, by address.
    static bool SetImage(const std::string& url, Ref<LazyLoader> loader);
    static std::shared_ptr<RemoteTexture> GetImage(const std::string& url);
    static void RemoveImage(const std::string& url, const LazyLoader* loader);
    /// Loaders that show this address now.
    static size_t SharedCount(const std::string& url);
    void DestroyTexture() { mTexture.reset(); }

    void OnEnabled() override;
    void OnDestroyed() override;

    Ref<Object> _SpriteAnimationGO;
    std::string _ImageURL;
    ImageLoadStatus LoaderStatus = ImageLoadStatus::NONE;
    Ref<Object> HVLoadingSpriteAnimationGO;
    Ref<Image> _image;
    Ref<Image> rawImage; // preferred target when set
    bool isSetNativeSize = false;
    bool _ImageEffect = true;

private:
    void Indicators(bool on);
    void ClearTargets();
    void Show(const RemoteTexture& texture);
    void Request(const std::string& url);
    Task LoadImageSmoothly();
    Task ReadCached(std::shared_ptr<ImageLoadRequest> request);

    std::string requestingURL;
    std::shared_ptr<ImageLoadRequest> mLoader;
    std::shared_ptr<RemoteTexture> mTexture;
    static std::map<std::string, std::vector<Ref<LazyLoader>>>& imageRecyleList();
};

/// A row's picture: loads the address into the loader, or clears the loader when the address is empty. Nothing
/// without a loader.
void ShowPicture(const Ref<LazyLoader>& loader, const std::string& url);

} // namespace hv
