#pragma once
// Told once when a fade of a UIFaderScript has finished: true after a fade-out, false after a fade-in.
namespace hv {

class IUIFader {
public:
    virtual ~IUIFader() = default;
    virtual void FadeComplete(bool isFadeOut) = 0;
};

} // namespace hv
