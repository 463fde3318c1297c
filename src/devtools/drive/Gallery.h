#pragma once
// Screenshots of every scene at both reference sizes, for looking at the game without playing it: the gallery
// scenes (Gallery_*, which show widgets and pop-ups filled with sample data) first, then every other scene.
// Each goes to DIR/NAME-WxH.png after the scene has settled for kSettleSeconds.
#include "devtools/launch/Client.h"
#include <string>
#include <vector>

namespace hv {

class Gallery {
public:
    static constexpr double kSettleSeconds = 1.5;
    static inline const Vec2i kSizes[] = {{1334, 750}, {750, 1334}};

    /// The scene names in the order they are shot.
    static std::vector<std::string> SceneNames(Assets& assets);
    /// Shoots every scene; a scene that fails to load is reported in `failures` and the rest go on.
    /// Returns the files written.
    static std::vector<std::string> Shoot(Client& client, const std::string& folder,
                                          std::vector<std::string>& failures);
};

} // namespace hv
