/*
 * Turns one picture address into a texture along either of two routes, network bytes or a cached
 * file, which meet again in Answer. LoadImage sets the request up; the caller then asks
 * IsCachedFile and either calls LoadCachedFile or sends the request, whose reply comes to
 * ProcessResponse. Both routes give RemoteTexture a lambda that holds the request by shared
 * pointer, so it outlives the loader's interest in it until decoding ends. A failure takes the
 * same way back with a null texture.
 */
#include "media/images/ImageLoadRequest.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "media/images/ImageCaacheData.h"
#include "media/images/RemoteTexture.h"
#include "net/HTTPManager.h"

#include <system_error>

namespace hv {
namespace fs = std::filesystem;
namespace {
constexpr const char* kChannel = "images";
constexpr const char* kMask = "*****";
} // namespace

// `url` is what gets read, a remote address or a local one from the disk cache; `remoteURL` is the
// address the receiver asked for and gets back with the answer. For a download the two are the
// same.
std::shared_ptr<ImageLoadRequest> ImageLoadRequest::LoadImage(const std::string& url, Ref<Component> loader,
                                                              const std::string& remoteURL) {
    auto request = std::make_shared<ImageLoadRequest>();
    request->Initialize(RequestType::GET, HttpRequestPriority::DEFAULT);
    request->mImageUrl = url;
    request->mLazyLoader = loader;
    request->mRemoteURL = remoteURL;
    return request;
}

// Names and separators stay, values go: "a?x=1&y&z=2" becomes "a?x=*****&y&z=*****". A part
// without '=' is kept whole, and an address without '?' comes back unchanged.
std::string ImageLoadRequest::LoggedUrl(std::string_view url) {
    auto query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, query + 1));
    std::string_view rest = url.substr(query + 1);
    while (!rest.empty()) {
        auto end = rest.find('&');
        auto pair = rest.substr(0, end);
        auto eq = pair.find('=');
        out += eq == std::string_view::npos ? std::string(pair) : std::string(pair.substr(0, eq + 1)) + kMask;
        if (end == std::string_view::npos) break;
        out += '&';
        rest.remove_prefix(end + 1);
    }
    return out;
}

// Cancelling is tested here and not before decoding, so a cancelled download can still reach the
// disk cache. The receiver is looked up only now, since it may have been destroyed in the
// meantime; a component that is no ILazyLoader is treated like a missing one.
void ImageLoadRequest::Answer(ImageLoadStatus status, std::shared_ptr<RemoteTexture> texture) {
    if (CancelRequest) return;
    auto* receiver = mLazyLoader ? dynamic_cast<ILazyLoader*>(mLazyLoader.Get()) : nullptr;
    if (!receiver) {
        LogInfo(kChannel, "faile to load, instance is null ");
        return;
    }
    receiver->OnImageLoaded(status, mRemoteURL, std::move(texture));
}

void ImageLoadRequest::Failed(const std::string& error) {
    LogInfo(kChannel, "failed to get image");
    LogWarning(kChannel, "[ImageLoadRequest] Unable to load : URL {} || Error: {}", LoggedUrl(mImageUrl), error);
    Answer(ImageLoadStatus::FAILED, nullptr);
}

bool ImageLoadRequest::ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response) {
    // Left empty on every path: the picture travels through Answer, not through the response.
    response = HTTPResponse{};
    if (!transfer.error.empty() || !transfer.answer.Succeeded()) {
        LogInfo(kChannel, "failed to get image: {} ({})", LoggedUrl(mImageUrl), transfer.error);
        Answer(ImageLoadStatus::FAILED, nullptr);
        return true;
    }
    // The lambda below captures its own copy of this string, because decoding can end after the
    // transfer is over.
    const std::string& bytes = transfer.answer.body;
    if (bytes.empty()) {
        Failed("empty answer");
        return true;
    }
    // Decoded before it is stored, so that an answer that is not a picture never reaches the disk cache.
    RemoteTexture::Decode(bytes,
                          [self = Self(), bytes](std::shared_ptr<RemoteTexture> texture, const std::string& error) {
                              if (!texture) {
                                  self->Failed(error);
                                  return;
                              }
                              // The result is ignored on purpose: a picture that is already
                              // stored, or could not be written, has still been decoded and can be
                              // shown.
                              ImageCaacheData::Instance().AddImageToCache(self->mImageUrl, bytes);
                              self->Answer(ImageLoadStatus::LOADED, std::move(texture));
                          });
    return true;
}

bool ImageLoadRequest::IsCachedFile() const { return ImageCaacheData::Instance().ResolvedFile(mImageUrl).has_value(); }

// Resolves the address again instead of relying on IsCachedFile, as the caller may let a frame
// pass between the two calls.
void ImageLoadRequest::LoadCachedFile() {
    auto file = ImageCaacheData::Instance().ResolvedFile(mImageUrl);
    if (!file) {
        Forget(file);
        Failed("cached file unreadable");
        return;
    }
    // Read where it is decoded: a picture on a slow disk keeps no frame of the scene that shows it waiting.
    RemoteTexture::DecodeFile(*file, HTTPManager::kMaxAnswerBytes,
                              [self = Self(), file](std::shared_ptr<RemoteTexture> texture, const std::string& error) {
                                  if (texture) {
                                      self->Answer(ImageLoadStatus::LOADED, std::move(texture));
                                      return;
                                  }
                                  // Forget comes before Failed, so that a receiver asking again
                                  // from its callback no longer finds the damaged copy.
                                  self->Forget(file);
                                  self->Failed(error);
                              });
}

void ImageLoadRequest::Forget(const std::optional<fs::path>& file) {
    // The damaged copy goes, with its index entry: the next request of this address downloads it afresh.
    std::error_code ec;
    if (file) fs::remove(*file, ec);
    std::string ignored;
    // Called for its side effect: with the file gone, the lookup drops the index entry. That is
    // why the removal comes first, and why the key is mRemoteURL, as mImageUrl holds the local
    // address on this route.
    ImageCaacheData::Instance().GetLocalPath(mRemoteURL, ignored);
}

// Works only on a request owned by a shared pointer, as LoadImage creates it.
std::shared_ptr<ImageLoadRequest> ImageLoadRequest::Self() {
    return std::static_pointer_cast<ImageLoadRequest>(shared_from_this());
}

} // namespace hv
