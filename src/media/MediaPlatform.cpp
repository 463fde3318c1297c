/*
 * Keeps the process-wide media services and gives the app and network layers their way into them.
 * Each service sits in a function-local static reached through a slot function, so it is built on
 * first use, whatever the order of start-up. Until a setter has run, a getter returns null or an
 * empty path. WireNeighbours fills the hooks of AppNeighbours and NetNeighbours with lambdas that
 * forward to the sound, picture and analytics code.
 */
#include "media/MediaPlatform.h"
#include "media/analytics/ClickTracker.h"

#include "app/core/AppNeighbours.h"
#include "engine/Engine.h"
#include "media/analytics/DataCollectionNotifier.h"
#include "media/images/ImageCaacheData.h"
#include "media/location/ZentLocationManager.h"
#include "media/sound/ZentSoundManager.h"
#include "net/HTTPRequestLog.h"
#include "net/NetNeighbours.h"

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
IPluginBridge*& BridgeSlot() {
    static IPluginBridge* bridge = nullptr;
    return bridge;
}
IVideoDecoder*& VideoSlot() {
    static IVideoDecoder* decoder = nullptr;
    return decoder;
}
} // namespace

const std::filesystem::path& MediaPlatform::DataFolder() { return Folder(); }

void MediaPlatform::SetDataFolder(std::filesystem::path folder) {
    ImageCaacheData::Unload(); // what the old folder's index has to write goes there first
    Folder() = std::move(folder);
}

IImageDecoder* MediaPlatform::Decoder() { return DecoderSlot(); }
void MediaPlatform::SetDecoder(IImageDecoder* decoder) { DecoderSlot() = decoder; }

} // namespace hv

namespace hv {
IVideoDecoder* MediaPlatform::VideoDecoder() { return VideoSlot(); }
void MediaPlatform::SetVideoDecoder(IVideoDecoder* decoder) { VideoSlot() = decoder; }
} // namespace hv

namespace hv {
IPluginBridge* MediaPlatform::Bridge() { return BridgeSlot(); }
void MediaPlatform::SetBridge(IPluginBridge* bridge) { BridgeSlot() = bridge; }
} // namespace hv

namespace hv {
// The lambdas capture nothing, so they hold no object that could go away before the hooks do, and
// a second call simply assigns the same hooks again.
void MediaPlatform::WireNeighbours() {
    auto& app = AppNeighbours::Get();
    app.stopSoundTasks = [] {
        // Without a manager there are no tasks to stop, so the instance is asked for only once it
        // exists.
        if (ZentSoundManager::Exists()) ZentSoundManager::Instance()->StopTasks();
    };
    app.reloadSoundConfig = [] { ZentSoundManager::ReloadConfig(); };
    app.cleanImageCache = [] { ImageCaacheData::CleanAllData(); };
    app.deInitDataCollection = [] {
        using enum DataCollectionType;
        DataCollectionNotifier::DeInit({NotificationLog, ClickLog, DataCollectionLog});
    };
    // Tags only the trackers already in the popup; a button without one gets none here. Trackers
    // keep the first value of a key, so tagging the same popup again changes nothing, and an empty
    // id or variant adds no pair.
    app.tagPopupClicks = [](Object& popup, const std::string& popupId, const std::string& variant) {
        std::vector<Ref<ClickTracker>> trackers;
        popup.GetAllInChildren<ClickTracker>(trackers, true);
        for (auto& tracker : trackers) {
            tracker->SetButtonInfo("popId", popupId);
            tracker->SetButtonInfo("popVar", variant);
        }
    };
    // The REST client's analytics record of each validated call goes to the data-collection front door.
    NetNeighbours::Get().logHttpObject = [](const HTTPDCLog& log) { DataCollectionNotifier::LogHTTPObject(log); };
    ZentLocationManager::WireRestClient();
}
} // namespace hv
