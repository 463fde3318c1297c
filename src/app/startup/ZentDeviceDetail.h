#pragma once
// The aspect class of the screen, for layout choices: long side over short side, every bound exclusive.
#include "base/EnumNames.h"

namespace hv {

class ZentDeviceDetail {
public:
    enum class Resolution {
        None = 0,
        Three_isto_Two = 1,
        Sixteen_isto_Nine = 2,
        Nineteen_point_Five_isto_Nine = 3,
        Four_isto_Three = 4
    };
    /// The class of the window the engine draws to (None without one); logs the sides.
    static Resolution GetResolution();
    static Resolution GetResolution(int width, int height);
};

HV_ENUM_NAMES(ZentDeviceDetail::Resolution, None, Three_isto_Two, Sixteen_isto_Nine, Nineteen_point_Five_isto_Nine,
              Four_isto_Three)

} // namespace hv
