#pragma once
// Plays its screen's video once and says when it is over: isVideoCompleted, polled by the screens that wait for
// the clip. Hides the background picture while the clip shows and brings it back at the end, then switches its own
// object off. Without a player it is complete at once.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/sound/AudioClip.h"

#include <memory>
#include <string>

namespace hv {

class VideoPlayer;
class Object;

class VideoPlay final : public Component {
public:
    static void Describe(Class<VideoPlay>& c);

    void OnCreated() override;
    void OnFirstFrame() override;
    void StartVideo();
    void EndReached();

    bool isVideoCompleted = false;
    Ref<VideoPlayer> videoPlayer;
    Ref<Object> backgroundSprite;
    std::string videoSound; // a clip of assets/sound, played once as the clip starts

private:
    Task StartPlaying();
    Task PlayerStoped();
};

/// A component of older screens that does nothing.
class GetSprites final : public Component {};

} // namespace hv
