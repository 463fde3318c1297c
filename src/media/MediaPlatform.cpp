#include "media/MediaPlatform.h"

#include "media/images/ImageCaacheData.h"

namespace hv {
namespace {
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}
IImageDecoder*& DecoderSlot() {
    static IImageDecoder* decoder = nullptr;
    return decoder;
}
} // namespace

const std::filesystem::path& MediaPlatform::DataFolder() { return Folder(); }

void MediaPlatform::SetDataFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
    ImageCaacheData::Unload();
}

IImageDecoder* MediaPlatform::Decoder() { return DecoderSlot(); }
void MediaPlatform::SetDecoder(IImageDecoder* decoder) { DecoderSlot() = decoder; }

} // namespace hv
