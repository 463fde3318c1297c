/*
 * Keeps clips by name, misses included, so the disk is asked once per name until the cache is
 * emptied. Find reaches the cache through Loaded(), which first compares AppPlatform's audio
 * change count, because a ClipId means something only to the service that issued it.
 */
#include "media/sound/AudioClip.h"

#include "app/core/AppPlatform.h"
#include "engine/Assets.h"
#include "engine/Engine.h"

#include <filesystem>
#include <map>

namespace hv {
namespace {
/// The clips loaded through the sound service that is set now; those of an earlier service are forgotten.
std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    static uint64_t loadedUnder = AppPlatform::AudioChanges();
    if (loadedUnder != AppPlatform::AudioChanges()) {
        clips.clear();
        loadedUnder = AppPlatform::AudioChanges();
    }
    return clips;
}
} // namespace

std::shared_ptr<const AudioClip> AudioClips::Find(std::string_view name) {
    // A name with ".." could lead out of the sound folder. These early answers are not cached.
    if (name.empty() || name.find("..") != std::string_view::npos || !Engine::Exists()) return nullptr;
    auto& clips = Loaded();
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    auto path = Engine::Get().GetAssets().PathOf(std::string(kFolder) + std::string(name) + kExtension);
    std::error_code ec;
    std::shared_ptr<const AudioClip> clip;
    if (std::filesystem::is_regular_file(path, ec)) {
        auto made = std::make_shared<AudioClip>();
        made->name = std::string(name);
        if (auto* audio = AppPlatform::Audio()) {
            made->id = audio->LoadClip(path);
            made->seconds = audio->ClipSeconds(made->id);
        }
        clip = made;
    }
    // A null clip is stored too, so a file added later stays unfound until the cache is cleared.
    clips.emplace(std::string(name), clip);
    return clip;
}

void AudioClips::Clear() { Loaded().clear(); }

} // namespace hv
