#pragma once
// The sound switch of the settings screen. Its toggle on means sound off. Signed in, the choice goes to the server
// first and is applied when it answers; signed out it applies the listener volume at once.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/HTTPResponse.h"

namespace hv {

class Toggle;

class SoundSettingHandler final : public Component {
public:
    static void Describe(Class<SoundSettingHandler>& c);
    void OnClickSoundAcitvity();
    void SoundActivity(const HTTPResponse& response);

    Ref<Toggle> _Toggle;
    float lowPitch = 0;
    float highPitch = 1;

private:
    void ApplyVolume();
    void FlipBack();
};

} // namespace hv
