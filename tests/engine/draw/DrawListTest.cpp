/*
 * Builds small draw lists and checks the vertices, indices and batches they end up with, as added
 * and after merging. Adding opens a new batch when the texture or clip changes, and drops pieces
 * that the current clip hides entirely. Merging lets a later piece join an earlier batch when
 * nothing drawn in between lies under it, so the picture stays the same with fewer calls. Because
 * merging reorders vertices and rewrites indices in place, the tests follow corners by position or
 * colour. Different ways of adding the same geometry are compared by taking two lists through the
 * same steps. Rounding to whole pixels is checked against the maths library.
 */
#include "engine/draw/DrawList.h"
#include "engine/draw/WholePixels.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace hv {
namespace {

const Rect kUv{0, 0, 1, 1};

TEST(DrawList, SameTextureAndClipShareOneBatch) {
    DrawList list;
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
    list.AddQuad(1, {20, 0, 10, 10}, kUv, {});
    list.AddQuad(2, {40, 0, 10, 10}, kUv, {});
    list.AddQuad(1, {60, 0, 10, 10}, kUv, {}); // back to texture 1: order is kept, so a new batch
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_EQ(list.Batches()[0].vertexCount, 8u);
    EXPECT_EQ(list.Batches()[2].texture, 1u);
    EXPECT_EQ(list.Vertices().size(), 16u);
}

TEST(DrawList, IndicesCountFromTheirBatchFirstVertex) {
    DrawList list;
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
    list.AddQuad(2, {0, 0, 10, 10}, kUv, {});
    const DrawBatch& second = list.Batches()[1];
    EXPECT_EQ(second.firstVertex, 4u);
    for (uint32_t i = 0; i < second.indexCount; ++i) {
        // Indices start again at 0 in each batch, and whoever reads them adds firstVertex: the
        // second quad's run from 0 to 3, not from 4 to 7.
        int idx = list.Indices()[second.firstIndex + i];
        EXPECT_GE(idx, 0);
        EXPECT_LT(idx, static_cast<int>(second.vertexCount));
    }
    // The corners of the second quad, through its batch-relative indices.
    const Vertex& v =
        list.Vertices()[second.firstVertex + static_cast<uint32_t>(list.Indices()[second.firstIndex + 2])];
    EXPECT_EQ(v.x, 10);
    EXPECT_EQ(v.y, 10);
}

TEST(DrawList, ClipsNestIntersectAndSplitBatches) {
    DrawList list;
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
    list.PushClip({0, 0, 100, 100});
    // This clip alone would reach to 150, but the outer one ends at 100, so 50 by 50 is left.
    list.PushClip({50, 50, 100, 100});
    list.AddQuad(1, {60, 60, 10, 10}, kUv, {});
    list.PopClip();
    list.AddQuad(1, {10, 10, 10, 10}, kUv, {});
    list.PopClip();
    list.PopClip(); // popping an empty stack is harmless
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
    // The four quads share a texture, so the clip alone splits them. The second stays marked as
    // clipped although it lies wholly inside its clip: merging takes such a clip away, adding does
    // not.
    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_FALSE(list.Batches()[0].clipped);
    EXPECT_TRUE(list.Batches()[1].clipped);
    EXPECT_EQ(list.Batches()[1].clip, (Rect{50, 50, 50, 50}));
    EXPECT_EQ(list.Batches()[2].clip, (Rect{0, 0, 100, 100}));
    EXPECT_FALSE(list.Batches()[3].clipped);
}

TEST(DrawList, DropsGeometryOutsideTheClip) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.AddQuad(1, {200, 200, 10, 10}, kUv, {}); // wholly outside
    list.PushClip({500, 500, 10, 10});            // empty intersection
    const Vertex tri[3] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}};
    const uint32_t idx[3] = {0, 1, 2};
    // The triangle lies inside the outer clip, so it is the empty intersection with the inner one
    // that has to hide it.
    list.AddTriangles(1, tri, 3, idx, 3);
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_TRUE(list.Vertices().empty());
    // Two clips are still pushed here, and Clear has to drop them along with the geometry.
    list.Clear();
    EXPECT_EQ(list.CurrentClip(), nullptr);
}

TEST(DrawList, PacksColourAsRgbaBytes) {
    DrawList list;
    list.AddQuad(0, {0, 0, 1, 1}, kUv, Color{1, 0, 0.5f, 0.25f});
    uint32_t rgba = list.Vertices()[0].rgba;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&rgba);
    // The bytes are read in memory order, red first. 0.5 * 255 is 127.5 and 0.25 * 255 is 63.75,
    // and both go to the nearest byte rather than down.
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 128);
    EXPECT_EQ(bytes[3], 64);
}

// Textures 1 and 3 have a patch of white, 2 has none.
std::optional<Vec2> kWhiteOnOneAndThree(TextureId tex) {
    // The point is in texture coordinates. A plain piece that joins the texture gets it at all its
    // corners, in place of the coordinates it was added with.
    if (tex == 1 || tex == 3) return Vec2{0.75f, 0.5f};
    return std::nullopt;
}

// Each quad: texture, clip (0 none, 1 the left half), rectangle. `batches` is what merging leaves, as textures.
struct MergeCase {
    const char* name;
    std::vector<std::tuple<TextureId, int, Rect>> quads;
    std::vector<TextureId> batches;
};

TEST(DrawList, MergesBatchesOnlyWhereNothingInBetweenCoversThem) {
    // In the first case the third quad spans x 40 to 50 and the second 20 to 30, so the third
    // moves back to the first. In the second case texture 2 spans 35 to 45, lies under the third
    // quad and holds it in place. Where the clip trims, texture 2 spans 40 to 140 but shows only
    // up to 50, so the quad at 60 can pass it.
    const MergeCase cases[] = {
        {"apart: the third joins the first",
         {{1, 0, {0, 0, 10, 10}}, {2, 0, {20, 0, 10, 10}}, {1, 0, {40, 0, 10, 10}}},
         {1, 2}},
        {"the second texture lies under the third quad",
         {{1, 0, {0, 0, 10, 10}}, {2, 0, {35, 0, 10, 10}}, {1, 0, {40, 0, 10, 10}}},
         {1, 2, 1}},
        {"meeting on a pixel edge is not covering",
         {{1, 0, {0, 0, 10, 10}}, {2, 0, {30, 0, 10, 10}}, {1, 0, {40, 0, 10, 10}}},
         {1, 2}},
        {"a fraction of a pixel over the edge is",
         {{1, 0, {0, 0, 10, 10}}, {2, 0, {30, 0, 10.4f, 10}}, {1, 0, {40.2f, 0, 10, 10}}},
         {1, 2, 1}},
        {"another clip keeps its own batch where it cuts",
         {{1, 0, {0, 0, 10, 10}}, {1, 1, {45, 20, 10, 10}}, {1, 0, {0, 40, 10, 10}}},
         {1, 1}},
        {"wholly inside its clip, a piece is drawn unclipped",
         {{1, 0, {0, 0, 10, 10}}, {1, 1, {0, 20, 10, 10}}, {1, 0, {0, 40, 10, 10}}},
         {1}},
        {"plain pieces join a texture with a white patch",
         {{1, 0, {0, 0, 10, 10}}, {0, 0, {20, 0, 10, 10}}, {1, 0, {40, 0, 10, 10}}},
         {1}},
        {"a plain background takes the texture drawn over it",
         {{0, 0, {0, 0, 100, 100}}, {1, 0, {10, 10, 10, 10}}},
         {1}},
        {"a shade over the whole window stays plain",
         {{1, 0, {0, 0, 10, 10}}, {0, 0, {0, 0, 1334, 750}}, {1, 0, {40, 0, 10, 10}}},
         {1, 0, 1}},
        {"but no texture without one",
         {{2, 0, {0, 0, 10, 10}}, {0, 0, {20, 0, 10, 10}}, {2, 0, {40, 0, 10, 10}}},
         {2, 0}},
        {"and no second texture once it took one",
         {{0, 0, {0, 0, 100, 100}}, {1, 0, {10, 10, 10, 10}}, {3, 0, {30, 10, 10, 10}}},
         {1, 3}},
        {"a blocker only before the match does not matter",
         {{2, 0, {0, 0, 50, 50}}, {1, 0, {0, 0, 10, 10}}, {3, 0, {60, 0, 10, 10}}, {1, 0, {20, 0, 10, 10}}},
         {2, 1, 3}},
        {"the clip trims what a batch covers",
         {{1, 0, {0, 30, 10, 10}}, {2, 1, {40, 0, 100, 10}}, {1, 0, {60, 0, 10, 10}}},
         {1, 2}},
        // Two alike tiles side by side, each a panel, its picture, a bar over the picture and text on the bar: the
        // second tile's panel must go to the first panel's group, not the bar's, or its picture cannot pass it.
        {"alike tiles merge layer by layer",
         {{1, 0, {0, 0, 20, 30}},
          {2, 0, {2, 2, 16, 16}},
          {1, 0, {2, 14, 16, 8}},
          {3, 0, {4, 15, 12, 6}},
          {1, 0, {40, 0, 20, 30}},
          {2, 0, {42, 2, 16, 16}},
          {1, 0, {42, 14, 16, 8}},
          {3, 0, {44, 15, 12, 6}}},
         {1, 2, 1, 3}},
    };
    for (const MergeCase& c : cases) {
        DrawList list;
        for (auto& [tex, clip, r] : c.quads) {
            // Pushed and popped around a single quad, so the flag does not reach the next one. The
            // clip's right edge at 50 cuts the quad at 45 to 55 and leaves the one at 0 to 10
            // whole.
            if (clip) list.PushClip({0, 0, 50, 100});
            list.AddQuad(tex, r, kUv, {});
            if (clip) list.PopClip();
        }
        list.MergeBatches(kWhiteOnOneAndThree);
        std::vector<TextureId> got;
        for (const DrawBatch& b : list.Batches())
            got.push_back(b.texture);
        EXPECT_EQ(got, c.batches) << c.name;
        EXPECT_EQ(list.Vertices().size(), 4 * c.quads.size()) << c.name;
    }
}

// A group of many pieces stops a later piece at whichever of its members lies under it, first, last or between.
TEST(DrawList, APieceStopsAtAnyMemberOfALongGroup) {
    constexpr int kMembers = 19;
    for (int under = -1; under < kMembers; ++under) {
        DrawList list;
        // Out of the way at y 100, this quad gives the last one a batch to go back to.
        list.AddQuad(2, {0, 100, 10, 10}, kUv, {});
        for (int i = 0; i < kMembers; ++i)
            list.AddQuad(4, {20.f * static_cast<float>(i), 0, 10, 10}, kUv, {}); // apart: a run each, one group
        // Shifted by 5 each way, the quad overlaps the chosen member alone: for member 3 it spans
        // x 65 to 75, the member 60 to 70, and the next one starts at 80. With -1 it covers no
        // member and must join the first quad.
        const Rect last = under < 0 ? Rect{0, 50, 10, 10} : Rect{20.f * static_cast<float>(under) + 5, 5, 10, 10};
        list.AddQuad(2, last, kUv, {});
        list.MergeBatches();
        std::vector<TextureId> got;
        for (const DrawBatch& b : list.Batches())
            got.push_back(b.texture);
        EXPECT_EQ(got, (under < 0 ? std::vector<TextureId>{2, 4} : std::vector<TextureId>{2, 4, 2}))
            << "over member " << under;
    }
}

TEST(DrawList, PlainPiecesSampleTheWhitePatchAndPiecesInsideTheirClipLoseIt) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.AddQuad(1, {0, 0, 10, 10}, {0.1f, 0.2f, 0.3f, 0.4f}, Color::Rgb(0xFF0000));
    list.PopClip();
    list.AddQuad(0, {20, 0, 10, 10}, kUv, Color::Rgb(0x00FF00));
    list.AddQuad(1, {40, 0, 10, 10}, kUv, Color::Rgb(0x0000FF));
    DrawList unknown = list;
    EXPECT_EQ(unknown.MergeBatches(), 2u) << "no texture is known to have white: the plain piece keeps its own";
    // Texture 1 has a white point, so the plain quad can take that texture, and the first quad
    // lies inside its clip, so it can give the clip up. With both differences gone, three batches
    // become one.
    ASSERT_EQ(list.MergeBatches(kWhiteOnOneAndThree), 1u);
    const DrawBatch& b = list.Batches()[0];
    EXPECT_EQ(b.texture, 1u);
    EXPECT_FALSE(b.clipped);
    ASSERT_EQ(list.Vertices().size(), 12u);
    EXPECT_FLOAT_EQ(list.Vertices()[0].u, 0.1f) << "textured pieces keep their coordinates";
    // Vertices 4 to 7 are the plain quad's. Its corners sample one and the same white point, so
    // the colour on screen comes from the vertices alone.
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_EQ(list.Vertices()[i].u, 0.75f);
        EXPECT_EQ(list.Vertices()[i].v, 0.5f);
        EXPECT_EQ(list.Vertices()[i].rgba, Color::Rgb(0x00FF00).Packed());
    }
}

TEST(DrawList, TrianglesClippedAwayAreNotCopiedAndCostNoCall) {
    const Vertex row[3] = {{0, 200, 0, 0, 0}, {40, 200, 0, 0, 0}, {0, 240, 0, 0, 0}};
    const uint32_t idx[3] = {0, 1, 2};
    DrawList list;
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
    list.PushClip({0, 0, 100, 100});
    // The row spans y 200 to 240 and the clip ends at 100. An offset of -150 brings it to 50 to
    // 90, so the test against the clip must use the moved positions, not the given ones.
    list.AddTriangles(2, row, 3, idx, 3);              // below the clip
    list.AddTriangles(2, row, 3, idx, 3, {0, -150});   // moved into it on the way in: kept
    list.AddTriangles(3, row, 3, idx, 3, {0, 0.5f});   // moved further out: dropped
    list.AddTriangles(3, row, 3, idx, 3, {200, -150}); // moved to its side: dropped
    list.PopClip();
    list.AddQuad(1, {200, 0, 10, 10}, kUv, {});
    ASSERT_EQ(list.Batches().size(), 3u) << "nothing of the hidden pieces opens a batch";
    EXPECT_EQ(list.Vertices().size(), 11u);
    EXPECT_EQ(list.Vertices()[4].y, 50);
    // The last quad, at x 200, is clear of the kept triangle at x 0 to 40, so it passes it and
    // joins the first.
    ASSERT_EQ(list.MergeBatches(), 2u);
    EXPECT_EQ(list.Vertices().size(), 11u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
}

TEST(DrawList, MergingMovesVerticesWithTheirIndices) {
    DrawList list;
    list.AddQuad(1, {0, 0, 10, 10}, kUv, Color::Rgb(0xFF0000));
    list.AddQuad(2, {20, 0, 10, 10}, kUv, Color::Rgb(0x00FF00));
    list.AddQuad(1, {40, 0, 10, 10}, kUv, Color::Rgb(0x0000FF));
    ASSERT_EQ(list.MergeBatches(), 2u);
    const DrawBatch& first = list.Batches()[0];
    EXPECT_EQ(first.vertexCount, 8u);
    EXPECT_EQ(first.indexCount, 12u);
    // The bounds are the union of both quads, 0 to 50, and so take in the gap where the green quad
    // lies.
    EXPECT_EQ(first.bounds, (Rect{0, 0, 50, 10}));
    EXPECT_EQ(list.Batches()[1].firstVertex, 8u);
    EXPECT_EQ(list.Batches()[1].firstIndex, 12u);
    // The second quad of the first batch: its last triangle still reaches the blue corners.
    const Vertex& corner = list.Vertices()[first.firstVertex + static_cast<uint32_t>(list.Indices()[11])];
    // Index 11 has to count from the start of the merged batch. With the value it had in its own
    // batch it would reach a corner of the red quad, at x 0.
    EXPECT_EQ(corner.x, 40);
    EXPECT_EQ(corner.rgba, Color::Rgb(0x0000FF).Packed());
    EXPECT_EQ(list.Vertices()[8].rgba, Color::Rgb(0x00FF00).Packed());
}

TEST(DrawList, APieceStaysAfterGeometryOfItsOwnTextureThatItCovers) {
    DrawList list;
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
    list.AddQuad(2, {20, 0, 10, 10}, kUv, {});
    list.AddQuad(1, {22, 0, 10, 10}, kUv, {}); // over the second texture: a group of its own
    list.AddQuad(1, {31, 0, 10, 10}, kUv, {}); // clear of the second texture, but over the piece before it
    // The last quad starts at 31, past the end of texture 2 at 30, so only the piece before it, 22
    // to 32, holds it back. In the first batch it would be drawn beneath that piece instead of
    // over it.
    ASSERT_EQ(list.MergeBatches(), 3u);
    EXPECT_EQ(list.Batches()[0].vertexCount, 4u) << "it may not pass the piece it covers";
    EXPECT_EQ(list.Batches()[2].vertexCount, 8u);
    EXPECT_EQ(list.Vertices()[12].x, 31);
}

TEST(DrawList, PiecesOfOneBatchThatLieApartMoveOnTheirOwn) {
    DrawList list;
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
    list.AddQuad(2, {50, 0, 10, 10}, kUv, {});
    list.AddQuad(1, {100, 0, 10, 10}, kUv, {}); // free to join the first
    list.AddQuad(1, {52, 2, 10, 10}, kUv, {});  // over the second texture: must stay after it
    list.AddQuad(2, {150, 0, 10, 10}, kUv, {}); // free to join the second
    // The third and fourth quads share a batch as added, but they lie apart and so form two runs,
    // which merging can move separately.
    ASSERT_EQ(list.Batches().size(), 4u);
    ASSERT_EQ(list.MergeBatches(), 3u);
    EXPECT_EQ(list.Batches()[0].vertexCount, 8u);
    EXPECT_EQ(list.Batches()[1].vertexCount, 8u);
    EXPECT_EQ(list.Batches()[2].vertexCount, 4u);
    // By their x, the quads now run 0 and 100 in the first batch, 50 and 150 in the second, and 52
    // alone in the third.
    EXPECT_EQ(list.Vertices()[4].x, 100);
    EXPECT_EQ(list.Vertices()[12].x, 150);
    EXPECT_EQ(list.Vertices()[16].x, 52);
    EXPECT_EQ(list.Indices().back(), 3) << "indices count from the batch the piece now belongs to";
}

TEST(DrawList, TrianglesMovedOnTheirWayInAreThoseMovedBeforehand) {
    // The colours 1 to 4 only tell the corners apart. Positions and offset are multiples of a
    // quarter, which floats of this size add exactly, so the results can be compared for equality.
    const Vertex mesh[4] = {{0.25f, 0, 1, 0, 0}, {10, 0, 2, 1, 0}, {10, 10.5f, 3, 1, 1}, {0.25f, 10.5f, 4, 0, 1}};
    const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    const Vec2 by{30.5f, -4.25f};
    Vertex moved[4];
    for (int i = 0; i < 4; ++i)
        moved[i] = {mesh[i].x + by.x, mesh[i].y + by.y, mesh[i].rgba, mesh[i].u, mesh[i].v};
    DrawList before, onTheWay;
    for (DrawList* list : {&before, &onTheWay}) {
        list->AddQuad(2, {0, 0, 40, 40}, kUv, {});
        // Once moved, the mesh spans x 30.75 to 40.5, so the edge at 35 runs through it.
        list->PushClip({0, 0, 35, 100}); // cuts the moved mesh: its bounds are clipped alike
    }
    before.AddTriangles(1, moved, 4, idx, 6);
    onTheWay.AddTriangles(1, mesh, 4, idx, 6, by);
    auto same = [&](const char* when) {
        // A failed ASSERT leaves the lambda, not the test, and so keeps the loop below from
        // reading past the end of the shorter list.
        ASSERT_EQ(before.Vertices().size(), onTheWay.Vertices().size()) << when;
        for (size_t i = 0; i < before.Vertices().size(); ++i) {
            EXPECT_EQ(before.Vertices()[i].x, onTheWay.Vertices()[i].x) << when;
            EXPECT_EQ(before.Vertices()[i].y, onTheWay.Vertices()[i].y) << when;
            EXPECT_EQ(before.Vertices()[i].rgba, onTheWay.Vertices()[i].rgba) << when;
        }
        EXPECT_EQ(before.Indices(), onTheWay.Indices()) << when;
        ASSERT_EQ(before.Batches().size(), onTheWay.Batches().size()) << when;
        for (size_t i = 0; i < before.Batches().size(); ++i)
            EXPECT_EQ(before.Batches()[i].bounds, onTheWay.Batches()[i].bounds) << when;
    };
    same("as added");
    // Merging goes by where the pieces lie, so a difference in what adding recorded about them can
    // show here even when the vertices agreed.
    before.MergeBatches();
    onTheWay.MergeBatches();
    same("merged");
}

// Whole pixels as the maths library gives them, on either side of zero, at the edge of where every float is whole,
// and past the range of a 32-bit integer.
TEST(WholePixels, RoundAsTheLibraryDoes) {
    const float inf = std::numeric_limits<float>::infinity();
    // From 8388608 on no float has a fraction, and 8388607.5 is the last one that does. 3e9 is
    // beyond 2147483647, the largest 32-bit integer, so rounding by way of such an integer would
    // fail there. The two neighbours of 1 and -1 catch rounding to the nearest instead of down or
    // up.
    const float values[] = {0.f,
                            -0.f,
                            0.25f,
                            0.5f,
                            1.f,
                            1.75f,
                            -0.25f,
                            -0.5f,
                            -1.f,
                            -1.75f,
                            -2.f,
                            667.5f,
                            -1333.01f,
                            8388607.5f,
                            -8388607.5f,
                            8388608.f,
                            -8388608.f,
                            16777217.f,
                            3e9f,
                            -3e9f,
                            1e30f,
                            -1e30f,
                            inf,
                            -inf,
                            std::nextafter(1.f, 0.f),
                            std::nextafter(-1.f, 0.f)};
    for (float v : values) {
        EXPECT_EQ(pixels::Floor(v), std::floor(v)) << v;
        EXPECT_EQ(pixels::Ceil(v), std::ceil(v)) << v;
    }
    // NaN equals nothing, itself included, so it cannot go through the table above.
    EXPECT_TRUE(std::isnan(pixels::Floor(std::nanf(""))));
    EXPECT_TRUE(std::isnan(pixels::Ceil(std::nanf(""))));
}

// Two lists are the same draw: every vertex, index and batch, as added and after merging (which shows the runs).
void ExpectSameDraw(DrawList& a, DrawList& b) {
    // The first round compares the lists and then merges both, and the second compares the
    // outcome. The caller's lists are left merged, so anything to be checked as added has to be
    // checked before this call.
    for (const char* when : {"as added", "merged"}) {
        SCOPED_TRACE(when);
        ASSERT_EQ(a.Vertices().size(), b.Vertices().size());
        for (size_t i = 0; i < a.Vertices().size(); ++i) {
            const Vertex &p = a.Vertices()[i], &q = b.Vertices()[i];
            EXPECT_TRUE(p.x == q.x && p.y == q.y && p.rgba == q.rgba && p.u == q.u && p.v == q.v) << "vertex " << i;
        }
        EXPECT_EQ(a.Indices(), b.Indices());
        ASSERT_EQ(a.Batches().size(), b.Batches().size());
        for (size_t i = 0; i < a.Batches().size(); ++i) {
            const DrawBatch &p = a.Batches()[i], &q = b.Batches()[i];
            EXPECT_TRUE(p.texture == q.texture && p.firstIndex == q.firstIndex && p.indexCount == q.indexCount &&
                        p.clipped == q.clipped && p.clip == q.clip && p.firstVertex == q.firstVertex &&
                        p.vertexCount == q.vertexCount && p.bounds == q.bounds)
                << "batch " << i;
        }
        a.MergeBatches(kWhiteOnOneAndThree);
        b.MergeBatches(kWhiteOnOneAndThree);
    }
}

// Quads added in one go are those added one by one: cut or dropped by the clip, moved, tinted, joining the batch
// and the run of what came before them, and starting new ones where the texture changes.
TEST(DrawList, QuadsAddedTogetherAreThoseAddedOneByOne) {
    const Color red = Color::Rgb(0xFF2010, 0.8f);
    const std::vector<DrawQuad> text = {
        {1, {0, 0, 8, 12}, {0, 0, 0.25f, 0.5f}, red, red.Packed()},
        {1, {9, 0, 8, 12}, {0.25f, 0, 0.25f, 0.5f}, red, red.Packed()},
        {3, {18, 2, 12, 12}, {0.5f, 0.5f, 0.5f, 0.5f}, {}, Color{}.Packed()}, // a colour glyph from another page
        {1, {40, 0, 8, 12}, {0, 0, 0.25f, 0.5f}, red, red.Packed()},          // apart: a run of its own
        {0, {0, 5, 48, 1}, kUv, Color::Rgb(0x00FF00), Color::Rgb(0x00FF00).Packed()}, // a strike line
        {1, {0, 20, 8, 0}, kUv, red, red.Packed()},                                   // no height
    };
    struct Case {
        const char* name;
        std::optional<Rect> clip;
        Vec2 offset;
        Color tint;
    };
    // With the clip that cuts, x 12.5 to 42.5, the first glyph lands at 10 to 18 and is cut, the
    // second at 19 to 27 is whole, and the one at 50 to 58 is dropped. The strike line, 10 to 58,
    // is cut at both ends.
    const Case cases[] = {
        {"unclipped", std::nullopt, {10, 20}, {}},
        {"faded", std::nullopt, {10, 20}, Color{1, 1, 1, 0.35f}},
        {"tinted and moved by a fraction", std::nullopt, {-3.5f, 0.25f}, Color{0.5f, 1, 0.2f, 0.9f}},
        {"clip cuts some and drops others", Rect{12.5f, 0, 30, 40}, {10, 20}, {}},
        {"clip holds it all", Rect{0, 0, 200, 200}, {10, 20}, Color{1, 1, 1, 0.5f}},
        {"clip shows nothing", Rect{500, 500, 10, 10}, {10, 20}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList oneByOne, together;
        for (DrawList* list : {&oneByOne, &together}) {
            list->AddQuad(1, {0, 0, 10.5f, 20}, kUv, {}); // touches the first glyph: the same batch and run
            if (c.clip) list->PushClip(*c.clip);
        }
        // The reference: the rectangle is moved and the colour multiplied by the tint here, which
        // AddQuads has to do itself from the offset and tint it is given.
        for (const DrawQuad& q : text)
            oneByOne.AddQuad(q.texture, {q.rect.x + c.offset.x, q.rect.y + c.offset.y, q.rect.w, q.rect.h}, q.uv,
                             q.color * c.tint);
        together.AddQuads(text.data(), text.size(), c.offset, c.tint);
        // Both lists go on alike after the quads. If the two ways left a different batch or run
        // open, the next piece would join differently and show it.
        for (DrawList* list : {&oneByOne, &together}) {
            if (c.clip) list->PopClip();
            list->AddQuad(1, {100, 0, 10, 10}, kUv, {}); // after them, as the next label would come
        }
        ExpectSameDraw(oneByOne, together);
    }
}

} // namespace
} // namespace hv
