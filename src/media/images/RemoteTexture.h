#pragma once
// A downloaded picture as the screens see it: decoded pixels registered in the sprite store under a name of their
// own, for as long as this object lives. Shared by every loader that shows the same address.
#include "engine/platform/ImageDecoder.h"
#include <filesystem>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class SpriteStore;

class RemoteTexture {
public:
    /// Largest side in pixels that is accepted; larger pictures are refused rather than held in memory.
    static constexpr int kMaxSide = 4096;

    /// Gets the picture, or nothing and why.
    using Done = std::function<void(std::shared_ptr<RemoteTexture> texture, const std::string& error)>;

    /// Decodes the bytes with the platform's decoder; nothing when they are not a picture or too large. The sprite
    /// store decodes them off the main thread where it can: `done` then runs on the main thread before a later frame
    /// is drawn (never if the store closes first); otherwise it runs before Decode returns.
    static void Decode(std::string_view bytes, Done done);
    /// As Decode, for a picture kept in `file` (at most `maxBytes`), read where it is decoded: a slow disk keeps no
    /// frame waiting. A file that is missing, unreadable or too large gives nothing, as bytes that are no picture do.
    static void DecodeFile(const std::filesystem::path& file, size_t maxBytes, Done done);
    ~RemoteTexture();
    RemoteTexture(const RemoteTexture&) = delete;
    RemoteTexture& operator=(const RemoteTexture&) = delete;

    RemoteTexture(std::string name, int w, int h, SpriteStore* store);
    /// The sprite name to show it by.
    const std::string& SpriteName() const { return mName; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

private:
    static std::shared_ptr<RemoteTexture> Register(std::optional<DecodedImage> image, SpriteStore* store,
                                                   std::string& error);

    std::string mName;
    int mWidth = 0, mHeight = 0;
    SpriteStore* mStore = nullptr; // where it was registered, if a store was open
};

} // namespace hv
