#pragma once
// Places rectangles on one page with a skyline: each new rectangle goes as low (near the top edge) as it can,
// then as far left. Pure bookkeeping; it knows nothing of textures.
#include "engine/Math.h"
#include <optional>
#include <vector>

namespace hv {

class AtlasPacker {
public:
    AtlasPacker(int width, int height);
    /// The upper left corner for a w x h rectangle, or nothing when the page has no room for it.
    std::optional<Vec2i> Insert(int w, int h);
    void Reset();
    Vec2i Size() const { return {mWidth, mHeight}; }
    /// Share of the page covered by inserted rectangles, 0..1.
    float Occupancy() const {
        return static_cast<float>(mUsedArea) / (static_cast<float>(mWidth) * static_cast<float>(mHeight));
    }

private:
    struct Segment {
        int x, y, w; // the skyline is at height y over [x, x + w)
    };
    std::optional<int> FitAt(size_t i, int w, int h) const;
    void Place(size_t i, int x, int y, int w, int h);

    int mWidth, mHeight;
    long long mUsedArea = 0;
    std::vector<Segment> mSky;
};

} // namespace hv
