/*
 * Puts the picture of an address on an Image and lets loaders share decoded textures through one
 * static map from address to the loaders showing it. SetAsset drops an outdated request, then
 * borrows a texture from the map or calls Request, which chooses between cached file and download.
 * Borrowed and fetched pictures both end in OnImageLoaded, which enters the loader in the map,
 * shows the sprite and starts the fade. The map entry is filed under _ImageURL, so it has to be
 * removed before that field changes.
 */
#include "media/images/LazyLoader.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "media/images/ImageCaacheData.h"
#include "media/images/ImageLoadRequest.h"
#include "media/images/RemoteTexture.h"

#include <algorithm>

namespace hv {

void LazyLoader::Describe(Class<LazyLoader>& c) {
    c.Extends<AssetParser>();
    c.Field("_SpriteAnimationGO", &LazyLoader::_SpriteAnimationGO);
    c.Field("_ImageURL", &LazyLoader::_ImageURL);
    c.Field("HVLoadingSpriteAnimationGO", &LazyLoader::HVLoadingSpriteAnimationGO);
    c.Field("_image", &LazyLoader::_image);
    c.Field("rawImage", &LazyLoader::rawImage);
    c.Field("isSetNativeSize", &LazyLoader::isSetNativeSize);
    c.Field("_ImageEffect", &LazyLoader::_ImageEffect);
}
HV_COMPONENT(LazyLoader);

// Holds references to loaders, not textures: a texture is kept alive by the mTexture of the
// loaders, and the map only helps to find it.
std::map<std::string, std::vector<Ref<LazyLoader>>>& LazyLoader::imageRecyleList() {
    static std::map<std::string, std::vector<Ref<LazyLoader>>> list;
    return list;
}

// The two indicators differ: `on` = false switches off only HVLoadingSpriteAnimationGO and leaves
// _SpriteAnimationGO as it is.
void LazyLoader::Indicators(bool on) {
    if (_SpriteAnimationGO && on) _SpriteAnimationGO->SetActive(true);
    if (HVLoadingSpriteAnimationGO) HVLoadingSpriteAnimationGO->SetActive(on);
}

// Alpha goes to 0 along with the sprite because LoadImageSmoothly fades up from the current alpha
// and does nothing for an image already at 1.
void LazyLoader::ClearTargets() {
    for (auto* target : {&_image, &rawImage}) {
        if (!*target) continue;
        auto color = (*target)->color;
        color.a = 0;
        (*target)->SetColor(color);
        (*target)->SetSprite("");
    }
}

void LazyLoader::SetAsset(Value, const Args& data) {
    Indicators(true);
    auto url = data.At<std::string>(0);
    if (!url) return;
    // The picture is already on screen, so the styled indicator switched on above goes off again;
    // no answer will come to do it.
    if (LoaderStatus == ImageLoadStatus::LOADED && _ImageURL == *url) {
        if (HVLoadingSpriteAnimationGO) HVLoadingSpriteAnimationGO->SetActive(false);
        return;
    }
    // The running request will answer for this address; starting over would only repeat the work.
    if (LoaderStatus == ImageLoadStatus::REQUESTING && requestingURL == *url) return;
    if (_ImageEffect) ClearTargets();
    if (LoaderStatus == ImageLoadStatus::REQUESTING && mLoader) {
        // The flag silences a request that the pump or a decoder still holds, and stopping the
        // task keeps a cached file from being read when its frame has not come yet.
        mLoader->CancelRequest = true;
        mLoader.reset();
        StopTasks("ReadCached");
    }
    requestingURL = *url;
    // Must run while _ImageURL still names the old picture, since OnImageLoaded overwrites it.
    if (mTexture && LoaderStatus == ImageLoadStatus::LOADED) RemoveImage(_ImageURL, this);
    // Assigned even when nothing is found, which releases this loader's share of the previous
    // texture.
    mTexture = GetImage(*url);
    if (mTexture) {
        // A hit in memory answers before SetAsset returns.
        OnImageLoaded(ImageLoadStatus::LOADED, *url, mTexture);
        return;
    }
    Request(*url);
}

void LazyLoader::Clear() {
    if (mLoader) {
        mLoader->CancelRequest = true;
        mLoader.reset();
        StopTasks("ReadCached");
    }
    // Needs both the status and _ImageURL, so it precedes the lines that reset them.
    if (LoaderStatus == ImageLoadStatus::LOADED) RemoveImage(_ImageURL, this);
    mTexture.reset();
    requestingURL.clear();
    _ImageURL.clear();
    LoaderStatus = ImageLoadStatus::NONE;
    ClearTargets();
    Indicators(false);
}

void LazyLoader::Request(const std::string& url) {
    std::string local;
    bool cached = ImageCaacheData::Instance().GetLocalPath(url, local);
    // The remote address is passed along even when the local file is read, so that the answer, the
    // memory cache and _ImageURL all use the same key.
    mLoader = ImageLoadRequest::LoadImage(cached ? local : url, Ref<Component>(this), url);
    // Set before the request starts, because OnImageLoaded replaces this status and releases
    // mLoader.
    LoaderStatus = ImageLoadStatus::REQUESTING;
    if (mLoader->IsCachedFile()) {
        Start(ReadCached(mLoader), "ReadCached");
        return;
    }
    mLoader->SendReq();
}

// Takes the pointer by value: the suspended task owns a share of the request and does not depend
// on mLoader.
Task LazyLoader::ReadCached(std::shared_ptr<ImageLoadRequest> request) {
    // A frame later, like an answer from the pump: callers never get their answer inside SetAsset.
    co_await NextFrame();
    request->LoadCachedFile();
}

void LazyLoader::OnImageLoaded(ImageLoadStatus status, const std::string& loadedImageURL,
                               std::shared_ptr<RemoteTexture> texture) {
    LoaderStatus = status;
    mLoader.reset();
    if (status == ImageLoadStatus::FAILED) {
        if (rawImage)
            rawImage->SetSprite("");
        else if (_image)
            _image->SetSprite("");
    }
    if (status == ImageLoadStatus::LOADED && texture) {
        SetImage(loadedImageURL, this);
        _ImageURL = loadedImageURL;
        mTexture = std::move(texture);
        Show(*mTexture);
        // On an inactive object the fade is left to OnEnabled.
        if (Owner()->ActiveInHierarchy() && _ImageEffect) Start(LoadImageSmoothly(), "LoadImageSmoothly");
    }
    if (HVLoadingSpriteAnimationGO) HVLoadingSpriteAnimationGO->SetActive(false);
}

// rawImage wins over _image, and only _image is resized to the picture's pixel size.
void LazyLoader::Show(const RemoteTexture& texture) {
    auto target = rawImage ? rawImage : _image;
    if (!target) return;
    target->SetSprite(texture.SpriteName());
    if (isSetNativeSize && !rawImage)
        target->Owner()->SetSize({static_cast<float>(texture.Width()), static_cast<float>(texture.Height())});
}

// Each frame closes a growing share of the gap to full alpha. At rate 0.5 and 0.1 s a frame, t is
// 0.05, then 0.10, and alpha goes from 0 to 0.05, then to 0.05 + 0.95 * 0.10 = 0.145. Once t
// reaches 1 the whole gap closes, which ends the loop. The image is tested again every frame, as
// it can disappear while the task waits.
Task LazyLoader::LoadImageSmoothly() {
    float t = 0;
    struct Pass {
        Ref<Image> image;
        float rate;
    };
    for (auto pass : {Pass{_image, kFadeRateImage}, Pass{rawImage, kFadeRateRaw}}) {
        while (pass.image && pass.image->color.a < 1) {
            t += Engine::Get().GetClock().Delta() * pass.rate;
            auto color = pass.image->color;
            color.a = color.a + (1 - color.a) * std::min(t, 1.0f);
            pass.image->SetColor(color);
            co_await NextFrame();
        }
    }
    co_await NextFrame();
}

void LazyLoader::OnEnabled() {
    if (LoaderStatus == ImageLoadStatus::LOADED && _ImageEffect) Start(LoadImageSmoothly(), "LoadImageSmoothly");
}

void LazyLoader::OnDestroyed() {
    if (mLoader) mLoader->CancelRequest = true;
    if (LoaderStatus == ImageLoadStatus::LOADED) RemoveImage(_ImageURL, this);
    mTexture.reset();
}

bool LazyLoader::SetImage(const std::string& url, Ref<LazyLoader> loader) {
    if (url.empty() || !loader) return false;
    // Duplicates are not looked for; RemoveImage erases all entries of a loader at once.
    imageRecyleList()[url].push_back(loader);
    return false;
}

std::shared_ptr<RemoteTexture> LazyLoader::GetImage(const std::string& url) {
    auto& list = imageRecyleList();
    auto it = list.find(url);
    if (url.empty() || it == list.end()) return nullptr;
    // Loaders already gone (a scene torn down) are passed over.
    for (auto& loader : it->second)
        if (loader && loader->mTexture) return loader->mTexture;
    return nullptr;
}

// Also sweeps out loaders that no longer exist, and erases an address with no loader left so that
// the map does not grow with every picture seen.
void LazyLoader::RemoveImage(const std::string& url, const LazyLoader* loader) {
    auto& list = imageRecyleList();
    auto it = list.find(url);
    if (url.empty() || !loader || it == list.end()) return;
    std::erase_if(it->second, [&](const Ref<LazyLoader>& l) { return !l || l.Get() == loader; });
    if (it->second.empty()) list.erase(it);
}

size_t LazyLoader::SharedCount(const std::string& url) {
    auto it = imageRecyleList().find(url);
    if (it == imageRecyleList().end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(), [](auto& l) { return bool(l); }));
}

void ShowPicture(const Ref<LazyLoader>& loader, const std::string& url) {
    if (!loader) return;
    if (url.empty())
        loader->Clear();
    else
        loader->SetAsset({}, Args{Value(url)});
}

} // namespace hv
