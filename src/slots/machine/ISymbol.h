#pragma once
// A symbol object on a reel strip.
#include "engine/Math.h"
#include <string>

namespace hv {

class ISymbol {
public:
    virtual ~ISymbol() = default;
    virtual Vec2 GetLocalPosition() const = 0;
    virtual const std::string& Id() const = 0;
    virtual void Blur(bool blurred) = 0;
};

} // namespace hv
