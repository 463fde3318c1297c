#pragma once
// What one frame draws: textured, tinted triangles in window pixels (y down), batched by texture and clip.
// Widgets append to it; the renderer hands each batch to the GPU in order, one draw call a batch.
//
// Contract:
// - Consecutive additions with the same texture and clip share a batch; a change of either starts a new one.
//   Draw order is exactly the order of additions.
// - A batch owns a contiguous run of vertices (firstVertex, vertexCount); its indices are relative to firstVertex,
//   so the renderer can hand over one batch without touching the rest of the frame.
// - Texture coordinates must stay within 0..1 (the GPU side rejects anything else): tile by emitting more quads.
// - Geometry added while the clip is empty is dropped; an axis-aligned quad wholly outside the clip is dropped too.
#include "engine/Math.h"
#include <cstdint>
#include <vector>

namespace hv {

using TextureId = uint32_t; // 0 is "no texture": a plain white pixel

struct Vertex {
    float x, y;
    uint32_t rgba; // Color::Packed()
    float u, v;
};

struct DrawBatch {
    TextureId texture = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect clip; // window pixels, y down
    bool clipped = false;
    uint32_t firstVertex = 0; // indices of this batch count from here
    uint32_t vertexCount = 0;
};

class DrawList {
public:
    void Clear();
    /// A quad from pixel rectangle `r` (y down) with texture coordinates `uv` (0..1, y down).
    void AddQuad(TextureId tex, const Rect& r, const Rect& uv, Color c);
    /// A quad with four corners given (for rotation); corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId tex, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color c);
    /// Arbitrary triangles; indices are relative to the vertices given.
    void AddTriangles(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni);
    void PushClip(const Rect& r); // intersected with the current clip
    void PopClip();
    /// The clip now in force, if any.
    const Rect* CurrentClip() const { return mClips.empty() ? nullptr : &mClips.back(); }

    const std::vector<Vertex>& Vertices() const { return mVertices; }
    const std::vector<int>& Indices() const { return mIndices; }
    const std::vector<DrawBatch>& Batches() const { return mBatches; }

private:
    DrawBatch& BatchFor(TextureId tex);
    std::vector<Vertex> mVertices;
    std::vector<int> mIndices;
    std::vector<DrawBatch> mBatches;
    std::vector<Rect> mClips;
};

} // namespace hv
