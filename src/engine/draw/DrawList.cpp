#include "engine/draw/DrawList.h"
#include "engine/draw/WholePixels.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace hv {

namespace {

bool Empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

// Whole pixels, half open: a pixel is drawn only when its centre lies inside a triangle, so geometry that meets on
// a pixel edge touches no pixel in common. `margin` widens the first rectangle.
bool TouchSamePixels(const Rect& a, const Rect& b, float margin = 0) {
    if (Empty(a) || Empty(b)) return false;
    return pixels::Floor(a.x - margin) < pixels::Ceil(b.x + b.w) &&
           pixels::Floor(b.x) < pixels::Ceil(a.x + a.w + margin) &&
           pixels::Floor(a.y - margin) < pixels::Ceil(b.y + b.h) &&
           pixels::Floor(b.y) < pixels::Ceil(a.y + a.h + margin);
}

Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The renderer clips to whole pixels, rounding outwards.
Rect PixelClip(const Rect& clip) {
    float x0 = pixels::Floor(clip.x), y0 = pixels::Floor(clip.y);
    return {x0, y0, pixels::Ceil(clip.x + clip.w) - x0, pixels::Ceil(clip.y + clip.h) - y0};
}

// Pieces closer than this are one run: the glyphs of a word, a panel and its shadow.
constexpr float kRunGap = 1;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Room for `more` without giving up the doubling that keeps growth cheap.
template <class T> void Room(std::vector<T>& v, size_t more) {
    if (v.capacity() - v.size() < more) v.reserve(std::max(v.size() + more, 2 * v.capacity()));
}

// Whether any of `members` touches `px`. A run is compared with every member of each group it passes, and nearly
// every comparison fails: eight at a time with no branch inside a block, the latest first, as a run most often
// touches what was drawn just before it.
template <class Pixels> bool AnyTouches(const std::vector<Pixels>& members, const Pixels& px) {
    constexpr size_t kBlock = 8;
    const Pixels* m = members.data();
    size_t n = members.size();
    for (; n >= kBlock; n -= kBlock) {
        const Pixels* b = m + n - kBlock;
        bool hit = false;
        for (size_t i = 0; i < kBlock; ++i)
            hit |= (b[i].x0 < px.x1) & (px.x0 < b[i].x1) & (b[i].y0 < px.y1) & (px.y0 < b[i].y1);
        if (hit) return true;
    }
    return std::any_of(m, m + n, [&](const Pixels& o) { return o.Touches(px); });
}

} // namespace

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mClips.clear();
    mPixelClips.clear();
    mRuns.clear();
}

DrawBatch& DrawList::BatchFor(TextureId tex) {
    const Rect* clip = CurrentClip();
    if (!mBatches.empty()) {
        DrawBatch& last = mBatches.back();
        bool sameClip = clip ? (last.clipped && last.clip == *clip) : !last.clipped;
        if (last.texture == tex && sameClip) return last;
    }
    DrawBatch batch;
    batch.texture = tex;
    batch.firstIndex = static_cast<uint32_t>(mIndices.size());
    batch.firstVertex = static_cast<uint32_t>(mVertices.size());
    if (clip) {
        batch.clip = *clip;
        batch.clipped = true;
    }
    mBatches.push_back(batch);
    return mBatches.back();
}

void DrawList::AddQuad(TextureId tex, const Rect& r, const Rect& uv, Color c) {
    if (const Rect* clip = CurrentClip()) {
        Rect visible = clip->Intersect(r);
        if (visible.w <= 0 || visible.h <= 0) return;
    }
    const Vec2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const Vec2 t[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    AddQuad(tex, p, t, c);
}

void DrawList::AddQuad(TextureId tex, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color c) {
    uint32_t rgba = c.Packed();
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {p[i].x, p[i].y, rgba, uv[i].x, uv[i].y};
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(tex, v, 4, kQuad, 6);
}

void DrawList::AddTriangles(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni) {
    Append(tex, v, nv, idx, ni, nullptr);
}

void DrawList::AddTriangles(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, Vec2 offset) {
    Append(tex, v, nv, idx, ni, &offset);
}

bool DrawList::Place(const Vertex* v, size_t nv, Vec2 by, Rect& added, bool& inside) const {
    float x0 = v[0].x, y0 = v[0].y, x1 = x0, y1 = y0;
    for (size_t i = 1; i < nv; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    x0 += by.x, x1 += by.x, y0 += by.y, y1 += by.y;
    added = {x0, y0, x1 - x0, y1 - y0};
    inside = true;
    if (mClips.empty()) return true;
    const Rect& px = mPixelClips.back();
    inside = !Empty(added) && pixels::Floor(x0) >= px.x && pixels::Floor(y0) >= px.y &&
             pixels::Ceil(x1) <= px.x + px.w && pixels::Ceil(y1) <= px.y + px.h;
    added = px.Intersect(added);
    return !Empty(added);
}

void DrawList::Record(DrawBatch& batch, size_t at, size_t nv, size_t ni, const Rect& added, bool inside) {
    batch.bounds = Union(batch.bounds, added);
    const auto batchIndex = static_cast<uint32_t>(mBatches.size() - 1);
    if (mRuns.empty() || mRuns.back().batch != batchIndex ||
        !(Empty(added) || TouchSamePixels(mRuns.back().bounds, added, kRunGap)))
        mRuns.push_back(
            {batchIndex, static_cast<uint32_t>(at), 0, static_cast<uint32_t>(mIndices.size()), 0, {}, true});
    Run& run = mRuns.back();
    run.vertexCount += static_cast<uint32_t>(nv);
    run.indexCount += static_cast<uint32_t>(ni);
    run.bounds = Union(run.bounds, added);
    run.inside = run.inside && inside;
}

void DrawList::Append(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, const Vec2* offset) {
    if (nv == 0 || ni == 0) return;
    const Rect* clip = CurrentClip();
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;
    // Measured where it will stand before anything is copied: what the clip hides wholly is not copied at all.
    const Vec2 by = offset ? *offset : Vec2{};
    Rect added;
    bool inside = true;
    if (!Place(v, nv, by, added, inside)) return;
    DrawBatch& batch = BatchFor(tex);
    const size_t at = mVertices.size();
    mVertices.insert(mVertices.end(), v, v + nv);
    if (offset)
        for (Vertex *w = mVertices.data() + at, *end = w + nv; w != end; ++w) {
            w->x += by.x;
            w->y += by.y;
        }
    Record(batch, at, nv, ni, added, inside);
    // Grown once, then shifted in place: inserting from a transforming view would add one index at a time.
    const int base = static_cast<int>(batch.vertexCount);
    const size_t from = mIndices.size();
    mIndices.resize(from + ni);
    std::transform(idx, idx + ni, mIndices.data() + from, [base](uint32_t i) { return base + static_cast<int>(i); });
    batch.vertexCount += static_cast<uint32_t>(nv);
    batch.indexCount += static_cast<uint32_t>(ni);
}

void DrawList::AddQuads(const DrawQuad* quads, size_t n, Vec2 offset, Color tint) {
    const Rect* clip = CurrentClip();
    if (n == 0 || (clip && (clip->w <= 0 || clip->h <= 0))) return;
    const bool untinted = tint == Color{}; // a colour times white is that colour: its packed form serves
    Room(mVertices, 4 * n);
    Room(mIndices, 6 * n);
    DrawBatch* batch = nullptr; // the batch of the last quad added, while the texture stays the same
    for (const DrawQuad *q = quads, *end = quads + n; q != end; ++q) {
        const Rect r{q->rect.x + offset.x, q->rect.y + offset.y, q->rect.w, q->rect.h};
        if (clip) {
            const Rect visible = clip->Intersect(r);
            if (visible.w <= 0 || visible.h <= 0) continue;
        }
        const uint32_t rgba = untinted ? q->rgba : (q->color * tint).Packed();
        const Rect& uv = q->uv;
        const Vertex v[4] = {{r.x, r.y, rgba, uv.x, uv.y},
                             {r.x + r.w, r.y, rgba, uv.x + uv.w, uv.y},
                             {r.x + r.w, r.y + r.h, rgba, uv.x + uv.w, uv.y + uv.h},
                             {r.x, r.y + r.h, rgba, uv.x, uv.y + uv.h}};
        Rect added;
        bool inside = true;
        if (!Place(v, 4, {}, added, inside)) continue;
        if (!batch || batch->texture != q->texture) batch = &BatchFor(q->texture);
        const size_t at = mVertices.size();
        mVertices.insert(mVertices.end(), v, v + 4);
        Record(*batch, at, 4, 6, added, inside);
        const int base = static_cast<int>(batch->vertexCount);
        for (int i : {0, 1, 2, 0, 2, 3})
            mIndices.push_back(base + i);
        batch->vertexCount += 4;
        batch->indexCount += 6;
    }
}

bool DrawList::Joins(const Group& group, TextureId texture, const Rect* clip, const std::optional<Vec2>& plain,
                     float plainArea) {
    const bool sameClip = group.clip ? clip && *clip == *group.clip : !clip;
    if (!sameClip) return false;
    if (group.texture == texture) return true;
    // Plain geometry samples the white patch of the group's texture; a plain group takes the run's texture. Either
    // way only up to kPlainShare pixels of plain geometry are drawn textured.
    if (texture == 0) return group.plain.has_value() && group.plainArea + plainArea <= kPlainShare;
    return group.texture == 0 && plain.has_value() && group.plainArea <= kPlainShare;
}

size_t DrawList::MergeBatches(const PlainTexels& plain) {
    if (mBatches.size() < 2) return mBatches.size();
    // Each run moves back over the groups drawn before it for as long as none of them touches its pixels, and
    // joins the earliest group it reached that it may share (the one that stopped it, if it may share that);
    // otherwise it opens a group of its own. Groups keep their order, and so do the runs inside one. Going to the
    // earliest group rather than the latest keeps a row of alike tiles (panel, picture, panel, text) in one group
    // per layer: the next tile's panel joins the first tile's, so its picture can pass it to join the first picture.
    // A run shares a group of its texture and clip; one wholly inside its clip counts as unclipped, and a plain one
    // shares any texture with a white patch. Whole pixels are worked out once a run, not at every comparison.
    mRunPixels.clear();
    for (const Run& r : mRuns)
        mRunPixels.push_back(Empty(r.bounds) ? Pixels{kInf, kInf, -kInf, -kInf}
                                             : Pixels{pixels::Floor(r.bounds.x), pixels::Floor(r.bounds.y),
                                                      pixels::Ceil(r.bounds.x + r.bounds.w),
                                                      pixels::Ceil(r.bounds.y + r.bounds.h)});
    mPlainOf.assign(mBatches.size(), std::nullopt);
    if (plain)
        for (size_t b = 0; b < mBatches.size(); ++b)
            if (mBatches[b].texture != 0) mPlainOf[b] = plain(mBatches[b].texture);
    mGroupsUsed = 0;
    size_t dropped = 0;
    for (uint32_t i = 0; i < mRuns.size(); ++i) {
        const Run& r = mRuns[i];
        // Triangles wholly outside their clip (a list's rows scrolled out of it) would cost a call for nothing.
        if (Empty(r.bounds)) {
            ++dropped;
            continue;
        }
        const Pixels& px = mRunPixels[i];
        const DrawBatch& state = mBatches[r.batch];
        const Rect* clip = state.clipped && !r.inside ? &state.clip : nullptr;
        const std::optional<Vec2>& white = mPlainOf[r.batch];
        const float plainArea = state.texture == 0 ? (px.x1 - px.x0) * (px.y1 - px.y0) : 0;
        Group* into = nullptr;
        for (size_t g = mGroupsUsed; g-- > 0;) {
            Group& group = mGroups[g];
            if (Joins(group, state.texture, clip, white, plainArea)) into = &group;
            if (group.area.Touches(px) && AnyTouches(group.memberPixels, px)) break;
        }
        if (!into) {
            if (mGroupsUsed == mGroups.size()) mGroups.emplace_back();
            into = &mGroups[mGroupsUsed++];
            into->texture = state.texture;
            into->plain = white;
            into->clip = clip;
            into->plainArea = 0;
            into->area = {kInf, kInf, -kInf, -kInf};
            into->members.clear();
            into->memberPixels.clear();
        } else if (into->texture == 0 && state.texture != 0) {
            into->texture = state.texture;
            into->plain = white;
        }
        into->plainArea += plainArea;
        into->members.push_back(i);
        into->memberPixels.push_back(px);
        into->area = {std::min(into->area.x0, px.x0), std::min(into->area.y0, px.y0), std::max(into->area.x1, px.x1),
                      std::max(into->area.y1, px.y1)};
    }
    if (mGroupsUsed >= mBatches.size() && dropped == 0) return mBatches.size();

    mMergedVertices.clear();
    mMergedIndices.clear();
    mMergedVertices.reserve(mVertices.size());
    mMergedIndices.reserve(mIndices.size());
    mMergedBatches.clear();
    mMergedRuns.clear();
    for (size_t g = 0; g < mGroupsUsed; ++g) {
        const Group& group = mGroups[g];
        DrawBatch merged;
        merged.texture = group.texture;
        merged.clipped = group.clip != nullptr;
        if (group.clip) merged.clip = *group.clip;
        merged.firstVertex = static_cast<uint32_t>(mMergedVertices.size());
        merged.firstIndex = static_cast<uint32_t>(mMergedIndices.size());
        for (uint32_t m : group.members) {
            const Run& r = mRuns[m];
            // Indices count from their batch's first vertex; here they count from the merged batch's.
            const int shift =
                static_cast<int>(merged.vertexCount) - static_cast<int>(r.firstVertex - mBatches[r.batch].firstVertex);
            mMergedRuns.push_back({static_cast<uint32_t>(mMergedBatches.size()),
                                   static_cast<uint32_t>(mMergedVertices.size()), r.vertexCount,
                                   static_cast<uint32_t>(mMergedIndices.size()), r.indexCount, r.bounds,
                                   !merged.clipped || r.inside});
            const size_t at = mMergedVertices.size();
            mMergedVertices.insert(mMergedVertices.end(), mVertices.begin() + r.firstVertex,
                                   mVertices.begin() + r.firstVertex + r.vertexCount);
            if (mBatches[r.batch].texture == 0 && group.texture != 0)
                for (size_t k = at; k < mMergedVertices.size(); ++k) {
                    mMergedVertices[k].u = group.plain->x;
                    mMergedVertices[k].v = group.plain->y;
                }
            const size_t from = mMergedIndices.size();
            mMergedIndices.resize(from + r.indexCount);
            const int* in = mIndices.data() + r.firstIndex;
            std::transform(in, in + r.indexCount, mMergedIndices.data() + from, [shift](int i) { return i + shift; });
            merged.bounds = Union(merged.bounds, r.bounds);
            merged.vertexCount += r.vertexCount;
            merged.indexCount += r.indexCount;
        }
        mMergedBatches.push_back(merged);
    }
    mVertices.swap(mMergedVertices);
    mIndices.swap(mMergedIndices);
    mBatches.swap(mMergedBatches);
    mRuns.swap(mMergedRuns);
    return mBatches.size();
}

void DrawList::PushClip(const Rect& r) {
    mClips.push_back(mClips.empty() ? r : mClips.back().Intersect(r));
    mPixelClips.push_back(PixelClip(mClips.back()));
}

void DrawList::PopClip() {
    if (mClips.empty()) return;
    mClips.pop_back();
    mPixelClips.pop_back();
}

} // namespace hv
