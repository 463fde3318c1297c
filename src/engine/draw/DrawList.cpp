#include "engine/draw/DrawList.h"

namespace hv {

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mClips.clear();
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
    if (nv == 0 || ni == 0) return;
    if (const Rect* clip = CurrentClip(); clip && (clip->w <= 0 || clip->h <= 0)) return;
    DrawBatch& batch = BatchFor(tex);
    int base = static_cast<int>(batch.vertexCount);
    mVertices.insert(mVertices.end(), v, v + nv);
    for (size_t i = 0; i < ni; ++i)
        mIndices.push_back(base + static_cast<int>(idx[i]));
    batch.vertexCount += static_cast<uint32_t>(nv);
    batch.indexCount += static_cast<uint32_t>(ni);
}

void DrawList::PushClip(const Rect& r) { mClips.push_back(mClips.empty() ? r : mClips.back().Intersect(r)); }

void DrawList::PopClip() {
    if (!mClips.empty()) mClips.pop_back();
}

} // namespace hv
