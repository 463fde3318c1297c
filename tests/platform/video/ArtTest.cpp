// Our own art: every picture decodes, stays within what the SVG reader draws, and its nine-slice borders fit it.
#include "engine/draw/SpriteStore.h"
#include "platform/video/SdlImageDecoder.h"
#include "platform/video/Video.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <pugixml.hpp>
#include <regex>
#include <thread>

namespace hv {
namespace {

std::string ArtFolder() {
    const char* assets = std::getenv("HALVERN_ASSETS");
    return std::string(assets ? assets : "assets") + "/art";
}

std::vector<std::filesystem::path> Pictures() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(ArtFolder())) {
        if (e.path().extension() == ".svg") out.push_back(e.path());
    }
    return out;
}

TEST(Art, EveryPictureDecodesAndUsesOnlyWhatTheReaderDraws) {
    // The SVG reader silently drops these: a picture using them would look different from what was drawn.
    const char* unsupported[] = {"<text", "<use", "<mask", "<filter", "<image", "rgba(", "hsl(", "<clipPath", "<style"};
    SdlImageDecoder decoder;
    auto pictures = Pictures();
    ASSERT_GE(pictures.size(), 12u);
    for (const auto& path : pictures) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        for (const char* bad : unsupported)
            EXPECT_EQ(text.find(bad), std::string::npos) << path.filename() << " uses " << bad;
        // Gradient coordinates must be percentages: bare fractions are read as user units and the gradient vanishes.
        EXPECT_FALSE(std::regex_search(text, std::regex(R"((x1|y1|x2|y2|cx|cy|r|fx|fy)="0?\.[0-9]+")")))
            << path.filename() << " has a fractional gradient coordinate";
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        auto image = decoder.Decode(bytes);
        ASSERT_TRUE(image.has_value()) << path.filename();
        EXPECT_GT(image->w, 0);
        // Its size is read without rasterising it, and must be the size it rasterises at.
        EXPECT_EQ(decoder.VectorSize(bytes), (Vec2i{image->w, image->h})) << path.filename();
        size_t opaque = 0;
        for (size_t i = 3; i < image->rgba.size(); i += 4)
            opaque += image->rgba[i] > 0;
        EXPECT_GT(opaque, image->rgba.size() / 4 / 3) << path.filename() << " draws almost nothing";
    }
}

TEST(Art, AWorkerThatFailedToDecodeAPhotoLeavesNothingOfTheDecodersBehind) {
    // A download cut short fails to decode, and the decoder keeps the reason for that thread. The leak checker
    // fails the run at its end when that outlives the worker.
    Video video = CreateVideo("art", {64, 64});
    ASSERT_TRUE(video.renderer) << video.error;
    SdlImageDecoder decoder;
    std::ifstream in(std::string(HALVERN_SOURCE_DIR) + "/backend/assets/lobby/tier_bronze_bar.png", std::ios::binary);
    std::vector<uint8_t> photo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(photo.empty());
    photo.resize(photo.size() / 2);
    std::optional<bool> decoded;
    {
        SpriteStore store(*video.renderer, decoder, ArtFolder());
        store.RasteriseInBackground(true);
        store.DecodeBytes(decoder, photo,
                          [&](const std::optional<DecodedImage>& image) { decoded = image.has_value(); });
        for (int i = 0; i < 5000 && !decoded; ++i) {
            store.Collect();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_EQ(decoded, false);
}

TEST(Art, BordersNameRealPicturesAndLeaveAMiddle) {
    Video video = CreateVideo("art", {64, 64});
    ASSERT_TRUE(video.renderer) << video.error;
    SdlImageDecoder decoder;
    SpriteStore store(*video.renderer, decoder, ArtFolder());
    ASSERT_TRUE(store.BordersError().empty()) << store.BordersError();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((ArtFolder() + "/borders.xml").c_str()));
    int count = 0;
    for (pugi::xml_node n : doc.child("borders").children("sprite")) {
        std::string name = n.attribute("name").as_string();
        auto sprite = store.Find(name, 2);
        ASSERT_TRUE(sprite.has_value()) << name;
        const SpriteBorders& b = sprite->borders;
        EXPECT_TRUE(b.Any()) << name;
        EXPECT_LT(b.left + b.right, sprite->size.x) << name;
        EXPECT_LT(b.top + b.bottom, sprite->size.y) << name;
        EXPECT_EQ(sprite->pixels.x, static_cast<int>(sprite->size.x * 2)) << name;
        ++count;
    }
    EXPECT_GE(count, 10);
}

} // namespace
} // namespace hv
