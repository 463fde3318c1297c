#pragma once
// A renderer that passes everything on and counts the frames it submits, so that the client can tell whether a
// frame was drawn (an unchanged screen is not drawn again). With presenting off it still counts every frame and
// keeps the textures, but hands no frame to the screen: a scripted run that nobody watches spends most of its time
// rasterising otherwise.
#include "devtools/launch/ForwardingRenderer.h"

namespace hv {

class CountingRenderer final : public ForwardingRenderer {
public:
    using ForwardingRenderer::ForwardingRenderer;
    int Render(const DrawList& list, Color clear) override {
        ++mFrames;
        return mPresenting ? ForwardingRenderer::Render(list, clear) : 0;
    }
    int Frames() const { return mFrames; }
    bool Presenting() const { return mPresenting; }
    void SetPresenting(bool on) { mPresenting = on; }

private:
    int mFrames = 0;
    bool mPresenting = true;
};

} // namespace hv
