#pragma once
// Sound clips by name: assets/sound/NAME.wav, loaded once through the platform's sound and kept while that sound
// service is the one set.
// Without a sound service (or a device) a clip that exists as a file still has a name, plays nothing and lasts 0 s.
#include "engine/platform/Audio.h"

#include <memory>
#include <string>
#include <string_view>

namespace hv {

struct AudioClip {
    std::string name;
    ClipId id = 0;
    double seconds = 0;
};

class AudioClips {
public:
    static constexpr const char* kFolder = "sound/";
    static constexpr const char* kExtension = ".wav";
    /// The clip of that name; nothing for an empty name or a name with no file.
    static std::shared_ptr<const AudioClip> Find(std::string_view name);
    /// Forgets every clip (the sound service changed).
    static void Clear();
};

} // namespace hv
