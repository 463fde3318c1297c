/*
 * Turns encoded bytes or a file into a named sprite whose registration lasts as long as the
 * RemoteTexture returned for it. Decode and DecodeFile wrap the caller's callback in a `finish`
 * step, which the sprite store runs after decoding, or which runs at once when no store is open.
 * That step calls Register, which checks the size, picks a name and hands over the pixels.
 * Failures reach the callback as a null texture with a reason.
 */
#include "media/images/RemoteTexture.h"

#include "engine/draw/SpriteStore.h"
#include "engine/widgets/DrawServices.h"
#include "media/MediaPlatform.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>

namespace hv {
namespace {
constexpr const char* kNamePrefix = "remote/";
// Numbers are not reused during a run, so two textures of the same address get separate names,
// such as "remote/1" and "remote/2", and removing one leaves the other's pixels alone. The counter
// is a plain integer: Register must not run on two threads at once.
uint64_t gNextId = 1;

SpriteStore* OpenStore() {
    auto* draw = DrawServices::Current();
    return draw ? &draw->Sprites() : nullptr;
}
} // namespace

// Registers nothing itself; the pixels should already be in `store` under `name`, which the
// destructor removes.
RemoteTexture::RemoteTexture(std::string name, int w, int h, SpriteStore* store)
    : mName(std::move(name)), mWidth(w), mHeight(h), mStore(store) {}

void RemoteTexture::Decode(std::string_view bytes, Done done) {
    auto* decoder = MediaPlatform::Decoder();
    if (!decoder) {
        done(nullptr, "no picture decoder");
        return;
    }
    auto span = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Captured by `finish`, so that the pixels go to the store that decoded them.
    auto* store = OpenStore();
    auto finish = [store, done = std::move(done)](std::optional<DecodedImage> image) {
        std::string error;
        auto texture = Register(std::move(image), store, error);
        done(std::move(texture), error);
    };
    if (store)
        store->DecodeBytes(*decoder, span, std::move(finish));
    else
        finish(decoder->Decode(span));
}

void RemoteTexture::DecodeFile(const std::filesystem::path& file, size_t maxBytes, Done done) {
    auto* decoder = MediaPlatform::Decoder();
    if (!decoder) {
        done(nullptr, "no picture decoder");
        return;
    }
    auto* store = OpenStore();
    auto finish = [store, done = std::move(done)](std::optional<DecodedImage> image) {
        std::string error;
        auto texture = Register(std::move(image), store, error);
        done(std::move(texture), texture ? error : "cached file unreadable or " + error);
    };
    if (store) {
        store->DecodeFile(*decoder, file.string(), maxBytes, std::move(finish));
        return;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::string bytes;
    // The size is checked before reading, so an oversized file is never loaded; one of exactly
    // `maxBytes` is accepted. A missing, empty or oversized file leaves `bytes` empty and is
    // reported below as a failed decode.
    if (!ec && size > 0 && size <= maxBytes) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (bytes.empty()) {
        finish(std::nullopt);
        return;
    }
    finish(decoder->Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
}

std::shared_ptr<RemoteTexture> RemoteTexture::Register(std::optional<DecodedImage> image, SpriteStore* store,
                                                       std::string& error) {
    if (!image || image->w <= 0 || image->h <= 0) {
        error = "not a picture";
        return nullptr;
    }
    // Each side is checked by itself: 4096 by 4096 passes, 4097 by 1 does not.
    if (image->w > kMaxSide || image->h > kMaxSide) {
        error = "picture too large";
        return nullptr;
    }
    std::string name = kNamePrefix + std::to_string(gNextId++);
    // Without a store the texture is still created and knows its size, but its name leads to no
    // pixels.
    if (store) store->SetPixels(name, image->w, image->h, std::move(image->rgba));
    return std::make_shared<RemoteTexture>(name, image->w, image->h, store);
}

RemoteTexture::~RemoteTexture() {
    // The store may have closed (and another opened) since: only the one it was put in is told.
    if (mStore && mStore == OpenStore()) mStore->Remove(mName);
}

} // namespace hv
