#include "engine/draw/DrawList.h"

namespace hv {

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mClips.clear();
}

DrawBatch& DrawList::BatchFor(TextureId tex) {
    bool clipped = !mClips.empty();
    Rect clip = clipped ? mClips.back() : Rect{};
    if (mBatches.empty() || mBatches.back().texture != tex || mBatches.back().clipped != clipped ||
        !(mBatches.back().clip == clip)) {
        mBatches.push_back({tex, static_cast<uint32_t>(mIndices.size()), 0, clip, clipped});
    }
    return mBatches.back();
}

void DrawList::AddQuad(TextureId tex, const Rect& r, const Rect& uv, Color c) {
    Vec2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    Vec2 t[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    AddQuad(tex, p, t, c);
}

void DrawList::AddQuad(TextureId tex, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color c) {
    uint32_t rgba = c.Packed();
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {p[i].x, p[i].y, rgba, uv[i].x, uv[i].y};
    static constexpr uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(tex, v, 4, idx, 6);
}

void DrawList::AddTriangles(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni) {
    DrawBatch& b = BatchFor(tex);
    int base = static_cast<int>(mVertices.size());
    mVertices.insert(mVertices.end(), v, v + nv);
    for (size_t i = 0; i < ni; ++i) mIndices.push_back(base + static_cast<int>(idx[i]));
    b.indexCount += static_cast<uint32_t>(ni);
}

void DrawList::PushClip(const Rect& r) { mClips.push_back(mClips.empty() ? r : mClips.back().Intersect(r)); }

void DrawList::PopClip() {
    if (!mClips.empty()) mClips.pop_back();
}

} // namespace hv
