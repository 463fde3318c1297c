#pragma once
// Plays one of the bonus screens' clips once, over whatever else plays; nothing for no name or no sound.
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include <string_view>

namespace hv {

inline void PlayBonusSound(std::string_view clip) {
    if (clip.empty()) return;
    if (auto found = AudioClips::Find(clip))
        if (auto player = SoundManager::instance()) player->PlaySingle(found, true);
}

} // namespace hv
