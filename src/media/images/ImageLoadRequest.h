#pragma once
// One picture fetch: a plain GET of the REST client, run as a parallel content download, or the read of a file that
// the disk cache handed out. The answer is stored in the disk cache (once it decodes as a picture) and handed to the
// receiver, unless the request was cancelled: a cancelled request never calls back, whatever its outcome. Decoding
// may finish some frames after the bytes came; the request lives until it has.
#include "engine/Handle.h"
#include "media/images/ImageLoadStatus.h"
#include "net/HTTPRequest.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class Component;

class ImageLoadRequest final : public HTTPRequest {
public:
    /// `loader` is a component implementing ILazyLoader; it is called back only while it lives.
    static std::shared_ptr<ImageLoadRequest> LoadImage(const std::string& url, Ref<Component> loader,
                                                       const std::string& remoteURL);

    std::string SERVER_URL() const override { return mImageUrl; }
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::PAR_CONTENT_DOWNLOAD; }
    int RetryAttemptsCount() const override { return 0; }
    bool AllowLogging() const override { return false; }
    bool AllowDataCollection() const override { return false; }
    /// Always true: the pump never retries a picture.
    bool ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response) override;

    /// A file the disk cache resolved: read from disk, not sent. Remote addresses go through the pump.
    bool IsCachedFile() const;
    /// Reads the cached file and answers as a download would. A file that is gone or no longer a picture loses
    /// its index entry and answers FAILED, so the next request downloads it again.
    void LoadCachedFile();

    /// The address for the log: query values masked, since they may carry tokens.
    static std::string LoggedUrl(std::string_view url);

    bool CancelRequest = false;
    std::string mImageUrl;
    Ref<Component> mLazyLoader;
    std::string mRemoteURL;

private:
    void Answer(ImageLoadStatus status, std::shared_ptr<RemoteTexture> texture);
    void Failed(const std::string& error);
    void Forget(const std::optional<std::filesystem::path>& file);
    std::shared_ptr<ImageLoadRequest> Self();
};

} // namespace hv
