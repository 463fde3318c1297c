/*
 * Keeps the page's lower outline as segments ordered left to right that together span its whole
 * width. Insert asks FitAt for the resting height at each segment's left edge, takes the smallest,
 * and has Place lower the outline there.
 */
#include "engine/draw/AtlasPacker.h"
#include <limits>

namespace hv {

AtlasPacker::AtlasPacker(int width, int height) : mWidth(width), mHeight(height) { Reset(); }

void AtlasPacker::Reset() {
    mSky.assign(1, Segment{0, 0, mWidth});
    mUsedArea = 0;
}

std::optional<int> AtlasPacker::FitAt(size_t i, int w, int h) const {
    int x = mSky[i].x;
    if (x + w > mWidth) return std::nullopt;
    int y = 0, left = w;
    for (size_t j = i; left > 0; ++j) {
        if (j >= mSky.size()) return std::nullopt;
        // The rectangle must clear the deepest segment it spans: across heights 10 and 30 it
        // starts at 30, and the gap below 10 is lost until Reset.
        y = std::max(y, mSky[j].y);
        if (y + h > mHeight) return std::nullopt;
        left -= mSky[j].w;
    }
    return y;
}

std::optional<Vec2i> AtlasPacker::Insert(int w, int h) {
    if (w <= 0 || h <= 0 || w > mWidth || h > mHeight) return std::nullopt;
    int bestY = std::numeric_limits<int>::max(), bestX = 0;
    size_t best = mSky.size();
    for (size_t i = 0; i < mSky.size(); ++i) {
        auto y = FitAt(i, w, h);
        // Equal heights keep the earlier segment, which is the one further left.
        if (!y || *y >= bestY) continue;
        bestY = *y;
        bestX = mSky[i].x;
        best = i;
    }
    if (best == mSky.size()) return std::nullopt;
    Place(best, bestX, bestY, w, h);
    mUsedArea += static_cast<long long>(w) * h;
    return Vec2i{bestX, bestY};
}

void AtlasPacker::Place(size_t i, int x, int y, int w, int h) {
    mSky.insert(mSky.begin() + static_cast<long>(i), Segment{x, y + h, w});
    // Trim or drop the segments now covered by the new one.
    size_t j = i + 1;
    while (j < mSky.size()) {
        int end = x + w;
        Segment& s = mSky[j];
        if (s.x >= end) break;
        int cut = end - s.x;
        if (cut >= s.w) {
            mSky.erase(mSky.begin() + static_cast<long>(j));
            continue;
        }
        // A 30 wide rectangle on a segment at x 0, w 100 leaves the old segment at x 30, w 70.
        s.x += cut;
        s.w -= cut;
        break;
    }
    // Merge neighbours at the same height.
    for (size_t k = 0; k + 1 < mSky.size();) {
        // k stays put after a merge, so three equal neighbours collapse into one.
        if (mSky[k].y == mSky[k + 1].y) {
            mSky[k].w += mSky[k + 1].w;
            mSky.erase(mSky.begin() + static_cast<long>(k) + 1);
        } else {
            ++k;
        }
    }
}

} // namespace hv
