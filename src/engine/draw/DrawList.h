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
// - Geometry added while the clip is empty is dropped, and so is geometry that touches no pixel inside the clip:
//   neither is copied into the list.
// - MergeBatches, once the frame is complete, joins geometry of one texture and clip where nothing of another
//   batch drawn in between covers the same pixels, so the picture stays the same with fewer draw calls. Two things
//   that draw the same either way count as alike there: geometry wholly inside its clip is drawn unclipped, and
//   small plain geometry (texture 0) may join a texture with a patch of opaque white, sampling only that patch
//   (up to kPlainShare pixels a batch: a rasteriser without a graphics processor fills a textured pixel more
//   slowly than a plain one).
#include "engine/Math.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace hv {

using TextureId = uint32_t; // 0 is "no texture": a plain white pixel

/// Where a texture holds opaque white (texture coordinates), for the textures that do.
using PlainTexels = std::function<std::optional<Vec2>(TextureId)>;

struct Vertex {
    float x, y;
    uint32_t rgba; // Color::Packed()
    float u, v;
};

/// An upright quad, for adding many at once (DrawList::AddQuads).
struct DrawQuad {
    TextureId texture = 0;
    Rect rect; // pixels, y down
    Rect uv;   // 0..1, y down
    Color color;
    uint32_t rgba = 0; // color.Packed(), worked out once
};

struct DrawBatch {
    TextureId texture = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Rect clip; // window pixels, y down
    bool clipped = false;
    uint32_t firstVertex = 0; // indices of this batch count from here
    uint32_t vertexCount = 0;
    Rect bounds; // the pixels its geometry may touch, within the clip (empty when none)
};

class DrawList {
public:
    /// The most pixels of plain geometry one batch of a texture may draw through its white patch: panels, bars and
    /// frames join, a shade or a background over the whole window stays plain.
    static constexpr float kPlainShare = 256 * 256;
    void Clear();
    /// A quad from pixel rectangle `r` (y down) with texture coordinates `uv` (0..1, y down).
    void AddQuad(TextureId tex, const Rect& r, const Rect& uv, Color c);
    /// A quad with four corners given (for rotation); corners in order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(TextureId tex, const Vec2 (&p)[4], const Vec2 (&uv)[4], Color c);
    /// The quads in order, each moved by `offset` and its colour times `tint`: exactly what AddQuad would add for
    /// each in turn (vertices, indices, batches and runs), with the clip read once, room made once and the batch
    /// looked up only where the texture changes. A text's glyphs go in this way.
    void AddQuads(const DrawQuad* quads, size_t n, Vec2 offset, Color tint = {});
    /// Arbitrary triangles; indices are relative to the vertices given.
    void AddTriangles(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni);
    /// The same triangles moved by `offset` pixels on their way in: a kept mesh drawn where its widget now is.
    void AddTriangles(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, Vec2 offset);
    void PushClip(const Rect& r); // intersected with the current clip
    void PopClip();
    /// The clip now in force, if any.
    const Rect* CurrentClip() const { return mClips.empty() ? nullptr : &mClips.back(); }

    const std::vector<Vertex>& Vertices() const { return mVertices; }
    const std::vector<int>& Indices() const { return mIndices; }
    const std::vector<DrawBatch>& Batches() const { return mBatches; }

    /// Moves pieces of geometry back to join the earliest batch they reach of the same texture and clip, provided
    /// nothing drawn in between touches their pixels; vertices and indices are reordered to match. `plain` tells
    /// which textures plain geometry may join. Returns the number of batches left.
    size_t MergeBatches(const PlainTexels& plain = {});

private:
    DrawBatch& BatchFor(TextureId tex);
    void Append(TextureId tex, const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, const Vec2* offset);
    // The two halves of adding a piece: where it will stand (false when the clip hides all of it), then its part
    // in its batch's bounds and in the runs, once its vertices are in at `at`.
    bool Place(const Vertex* v, size_t nv, Vec2 by, Rect& added, bool& inside) const;
    void Record(DrawBatch& batch, size_t at, size_t nv, size_t ni, const Rect& added, bool inside);
    std::vector<Vertex> mVertices;
    std::vector<int> mIndices;
    std::vector<DrawBatch> mBatches;
    std::vector<Rect> mClips;
    std::vector<Rect> mPixelClips; // each clip as the renderer rounds it, worked out once when it is pushed

    // A run of geometry within one batch whose pieces touch each other: what merging moves as a whole.
    struct Run {
        uint32_t batch;
        uint32_t firstVertex, vertexCount; // in the whole list
        uint32_t firstIndex, indexCount;
        Rect bounds;        // empty when nothing of it can show
        bool inside = true; // no pixel of it lies outside its batch's clip: the clip changes nothing
    };
    std::vector<Run> mRuns;

    // The whole pixels a rectangle touches, as edges: x0 <= pixels < x1 (nothing when x0 >= x1).
    struct Pixels {
        float x0, y0, x1, y1;
        bool Touches(const Pixels& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };

    // Kept between frames so that merging allocates nothing once warm.
    struct Group {
        TextureId texture;         // 0 until a textured run joins, when every run so far is plain
        std::optional<Vec2> plain; // where that texture is plain white, if it is anywhere
        float plainArea;           // pixels of its plain runs
        const Rect* clip;          // null when unclipped
        Pixels area;               // all its runs' pixels
        std::vector<uint32_t> members;
        std::vector<Pixels> memberPixels; // theirs, in the same order: searched without going back to the runs
    };
    static bool Joins(const Group& group, TextureId texture, const Rect* clip, const std::optional<Vec2>& plain,
                      float plainArea);
    std::vector<Pixels> mRunPixels;
    std::vector<std::optional<Vec2>> mPlainOf; // for each batch, where its texture is plain white
    std::vector<Group> mGroups;
    size_t mGroupsUsed = 0;
    std::vector<Vertex> mMergedVertices;
    std::vector<int> mMergedIndices;
    std::vector<DrawBatch> mMergedBatches;
    std::vector<Run> mMergedRuns;
};

} // namespace hv
