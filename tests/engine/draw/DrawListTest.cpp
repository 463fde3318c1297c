#include "engine/draw/DrawList.h"
#include <gtest/gtest.h>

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
    list.PushClip({50, 50, 100, 100});
    list.AddQuad(1, {60, 60, 10, 10}, kUv, {});
    list.PopClip();
    list.AddQuad(1, {10, 10, 10, 10}, kUv, {});
    list.PopClip();
    list.PopClip(); // popping an empty stack is harmless
    list.AddQuad(1, {0, 0, 10, 10}, kUv, {});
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
    list.AddTriangles(1, tri, 3, idx, 3);
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_TRUE(list.Vertices().empty());
    list.Clear();
    EXPECT_EQ(list.CurrentClip(), nullptr);
}

TEST(DrawList, PacksColourAsRgbaBytes) {
    DrawList list;
    list.AddQuad(0, {0, 0, 1, 1}, kUv, Color{1, 0, 0.5f, 0.25f});
    uint32_t rgba = list.Vertices()[0].rgba;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&rgba);
    EXPECT_EQ(bytes[0], 255);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 128);
    EXPECT_EQ(bytes[3], 64);
}

} // namespace
} // namespace hv
