#pragma once
// The platform services the media code reads: the data folder that holds the picture cache and the analytics logs,
// the picture decoder and the video decoder. Start-up sets them; tests set their own. Without a data folder nothing is
// stored on disk; without a decoder no downloaded picture can be shown (both are logged once where they matter, never
// fatal).
#include <filesystem>

namespace hv {

class IImageDecoder;
class IVideoDecoder;
class IPluginBridge;

class MediaPlatform {
public:
    static const std::filesystem::path& DataFolder();
    /// Also drops the in-memory picture index, so that the next use reads the new folder's.
    static void SetDataFolder(std::filesystem::path folder);
    static IImageDecoder* Decoder();
    /// Not owned; must outlive its use.
    static void SetDecoder(IImageDecoder* decoder);
    /// Without one, clips end at once.
    static IVideoDecoder* VideoDecoder();
    static void SetVideoDecoder(IVideoDecoder* decoder);
    /// The native plugins; without it the location and device plugins are absent.
    static IPluginBridge* Bridge();
    static void SetBridge(IPluginBridge* bridge);

    /// Sets the hooks by which the framework and the REST client reach the media services: stopping and reloading
    /// the sound manager, clearing the picture cache, shutting analytics down, and the location fix of requests.
    /// Start-up calls it once the platform services above are set (again after a reset of the neighbours).
    static void WireNeighbours();
};

} // namespace hv
