#pragma once
// The sound steps a wheel pop-up's template animations call, each playing its clip once (nothing for a clip not
// named): the wheel going down, its impact, the spin button going down and a positive click.
#include "bonus/BonusSounds.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

struct WheelPopupSounds {
    std::string wheelDownClip, wheelImpactClip, spinButtonDown, clickPositive;

    void SoundWheel() { PlayBonusSound(wheelDownClip); }
    void ButtonUpClip() { PlayBonusSound(wheelImpactClip); }
    void ButtonDownClip() { PlayBonusSound(spinButtonDown); }
    void ButtonClickPositive() { PlayBonusSound(clickPositive); }

    /// The clips as fields and the steps as methods of the pop-up `T` that has these sounds.
    template <class T> static void Describe(Class<T>& c) {
        c.Field("wheelDownClip", &T::wheelDownClip);
        c.Field("wheelImpactClip", &T::wheelImpactClip);
        c.Field("spinButtonDown", &T::spinButtonDown);
        c.Field("clickPositive", &T::clickPositive);
        c.Method("SoundWheel", &T::SoundWheel);
        c.Method("ButtonUpClip", &T::ButtonUpClip);
        c.Method("ButtonDownClip", &T::ButtonDownClip);
        c.Method("ButtonClickPositive", &T::ButtonClickPositive);
    }
};

} // namespace hv
