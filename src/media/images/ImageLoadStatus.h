#pragma once
// A picture loader's state, and the receiver of a picture download.
#include <memory>
#include <string>

namespace hv {

class RemoteTexture;

enum class ImageLoadStatus { REQUESTING = 0, LOADED = 1, FAILED = 2, STOPPED = 3, NONE = 4 };

class ILazyLoader {
public:
    virtual ~ILazyLoader() = default;
    /// `texture` is set only with LOADED.
    virtual void OnImageLoaded(ImageLoadStatus status, const std::string& loadedImageURL,
                               std::shared_ptr<RemoteTexture> texture) = 0;
};

} // namespace hv
