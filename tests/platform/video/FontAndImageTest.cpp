// The font and picture readers on their own: sizes, emoji scaling, damaged input.
#include "platform/video/SavePng.h"
#include "platform/video/SdlFontRasterizer.h"
#include "platform/video/SdlImageDecoder.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <unistd.h>

namespace hv {
namespace {

// Views the string without copying, so it must outlive the span. A temporary passed straight into
// a call lasts until that call returns.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

TEST(SdlFontRasterizer, RasterisesAtThePixelSizeAskedFor) {
    std::string error;
    auto fonts = SdlFontRasterizer::Open(error);
    ASSERT_TRUE(fonts) << error;
    auto small = fonts->Rasterize(Font::Body, 'H', 20);
    auto large = fonts->Rasterize(Font::Body, 'H', 80);
    ASSERT_TRUE(small && large);
    EXPECT_FALSE(small->color);
    // 80 is four times 20. The small height is rounded to a whole pixel, so an error of up to one
    // pixel there grows to four here.
    EXPECT_NEAR(large->h, small->h * 4, 4);
    EXPECT_NEAR(small->top, small->h, 1) << "a capital sits on the baseline";
    EXPECT_EQ(small->rgba.size(), static_cast<size_t>(small->w) * small->h * 4);
    FontMetrics m = fonts->Metrics(Font::Body);
    EXPECT_GT(m.ascent, 0.8f);
    EXPECT_GT(m.lineHeight, m.ascent + m.descent - 0.01f);
    EXPECT_GT(fonts->Advance(Font::Display, 'W'), fonts->Advance(Font::Body, 'i'));
    // A space is a present glyph with an empty bitmap: width 0, yet it still advances the pen.
    // That differs from a code point the face lacks, which gives no result at all.
    auto space = fonts->Rasterize(Font::Body, ' ', 20);
    ASSERT_TRUE(space);
    EXPECT_EQ(space->w, 0);
    EXPECT_GT(fonts->Advance(Font::Body, ' '), 0);
    EXPECT_FALSE(fonts->Rasterize(Font::Body, 0x1F600, 20)) << "not in the text face";
}

TEST(SdlFontRasterizer, FindsEachFaceAnywhereUnderItsFolderAndNamesOneThatIsMissing) {
    std::string error;
    auto installed = SdlFontRasterizer::Open(error);
    ASSERT_TRUE(installed) << error;
    // The installed faces, linked into folders of their own at different depths.
    namespace fs = std::filesystem;
    // The process id keeps runs side by side apart. A folder left by an earlier run with the same
    // id is cleared first, because create_symlink fails where a link already exists.
    const fs::path folder = fs::temp_directory_path() / ("halvern-fonts-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const std::pair<const char*, const char*> faces[] = {
        {"opentype/inter/Inter-Regular.otf", "a/Inter-Regular.otf"},
        {"opentype/inter/InterDisplay-Black.otf", "b/c/InterDisplay-Black.otf"},
        {"truetype/noto/NotoColorEmoji.ttf", "NotoColorEmoji.ttf"}};
    // The three links lie one, two and zero folders deep, so Open finds them all only by searching
    // recursively. Each parent folder has to exist before its link.
    for (const auto& [from, to] : faces) {
        fs::create_directories((folder / to).parent_path());
        fs::create_symlink(fs::path(SdlFontRasterizer::kDefaultFolder) / from, folder / to);
    }
    EXPECT_TRUE(SdlFontRasterizer::Open(error, folder.string())) << error;
    // Removes the link only; the installed font it points to stays. The other two faces remain, so
    // the error must name exactly the one that is gone.
    fs::remove(folder / "b/c/InterDisplay-Black.otf");
    EXPECT_FALSE(SdlFontRasterizer::Open(error, folder.string()));
    EXPECT_NE(error.find("missing font InterDisplay-Black.otf"), std::string::npos) << error;
    fs::remove_all(folder);
}

TEST(SdlFontRasterizer, EmojiAreScaledFromTheirOneBitmapSize) {
    std::string error;
    auto fonts = SdlFontRasterizer::Open(error);
    ASSERT_TRUE(fonts) << error;
    ASSERT_TRUE(fonts->HasGlyph(Font::Emoji, 0x1F600));
    for (int px : {16, 24, 64, 200}) {
        auto e = fonts->Rasterize(Font::Emoji, 0x1F600, px);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->color);
        EXPECT_NEAR(e->h, px * SdlFontRasterizer::kEmojiHeight, 1) << px;
        // Colour survives the scaling: the face is yellow in the middle.
        const uint8_t* mid = &e->rgba[(static_cast<size_t>(e->h / 2) * e->w + e->w / 2) * 4];
        // mid is the pixel at row h/2, column w/2. Yellow is high red and green with low blue, so
        // swapped red and blue channels would fail here too. The limits are loose because scaling
        // blends neighbouring pixels.
        EXPECT_GT(mid[0], 200);
        EXPECT_GT(mid[1], 150);
        EXPECT_LT(mid[2], 120);
    }
    EXPECT_NEAR(fonts->Advance(Font::Emoji, 0x1F600), SdlFontRasterizer::kEmojiHeight * 136 / 128.f, 0.05f);
}

TEST(SdlImageDecoder, RasterisesVectorArtAtTheSizeAsked) {
    SdlImageDecoder decoder;
    // Left half pure red, right half pure blue, so one sample from each half shows both the
    // placement and the channel order.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
        R"(<rect width="20" height="20" fill="#FF0000"/><rect x="20" width="20" height="20" fill="#0000FF"/></svg>)";
    EXPECT_TRUE(decoder.IsVector(Bytes(svg)));
    auto native = decoder.Decode(Bytes(svg));
    ASSERT_TRUE(native);
    EXPECT_EQ(native->w, 40);
    EXPECT_EQ(native->h, 20);
    // 160 x 80 is four times the declared 40 x 20, which moves the border between the colours from
    // x 20 to x 80. Columns 40 and 120 of row 40 are then the centres of the two halves, far from
    // any blended edge.
    auto big = decoder.Decode(Bytes(svg), {160, 80});
    ASSERT_TRUE(big);
    EXPECT_EQ(big->w, 160);
    EXPECT_EQ(big->h, 80);
    // Four bytes a pixel, rows packed: (40 * 160 + 40) * 4 = 25760.
    const uint8_t* left = &big->rgba[(40 * 160 + 40) * 4];
    const uint8_t* right = &big->rgba[(40 * 160 + 120) * 4];
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(right[2], 255);
    EXPECT_EQ(right[3], 255);
}

TEST(SdlImageDecoder, VectorSizeIsReadOnlyWhenTheRootDeclaresWholePixels) {
    SdlImageDecoder decoder;
    // Adds a child and the closing tag, so a case supplies just the root element up to its closing
    // bracket.
    auto size = [&](const std::string& root) {
        return decoder.VectorSize(Bytes(root + "<rect width='1' height='1' fill='#ff0000'/></svg>"));
    };
    const std::string ns = "<svg xmlns='http://www.w3.org/2000/svg' ";
    EXPECT_EQ(size(ns + "width='40' height='20'>"), (Vec2i{40, 20}));
    // A px suffix, a fraction of zero and either kind of quote are accepted, and the declared
    // width and height win over the 8 x 8 viewBox. In the refused cases below, strokewidth checks
    // that a longer attribute name ending in width is not taken for the width.
    EXPECT_EQ(size(ns + "viewBox='0 0 8 8' width=\"40px\" height=\"20.0\">"), (Vec2i{40, 20}));
    // Anything else the decoder would have to work out: the caller rasterises to learn the size.
    for (const char* root :
         {"width='40.5' height='20'>", "width='10mm' height='20'>", "width='50%' height='20'>", "viewBox='0 0 40 20'>",
          "width='0' height='20'>", "width='200000' height='20'>", "height='20' strokewidth='4'>"})
        EXPECT_FALSE(size(ns + root).has_value()) << root;
    EXPECT_FALSE(decoder.VectorSize(Bytes("<svg width='40' height='20'")).has_value()) << "an unfinished root";
    EXPECT_FALSE(decoder.VectorSize(Bytes("\x89PNG")).has_value());
}

TEST(SdlImageDecoder, PngRoundTripsThroughSavePng) {
    // 24 bytes holding 0, 10, 20 up to 230, all different, so a swapped channel or row shows.
    // Alpha varies as well (30, 70, 110 and on), so colours must come back without having been
    // multiplied by it.
    std::vector<uint8_t> rgba(3 * 2 * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<uint8_t>(i * 10);
    std::string path = testing::TempDir() + "/round.png";
    ASSERT_TRUE(SavePng(path, rgba, 3, 2));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    SdlImageDecoder decoder;
    EXPECT_FALSE(decoder.IsVector(file));
    auto back = decoder.Decode(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 3);
    EXPECT_EQ(back->rgba, rgba);
    EXPECT_FALSE(SavePng(testing::TempDir() + "/no/such/dir/x.png", rgba, 3, 2));
    // 4 x 4 needs 64 bytes and the buffer holds 24; the size has to be refused, not read past the
    // end.
    EXPECT_FALSE(SavePng(path, rgba, 4, 4)) << "too few pixels for the size";
}

TEST(SdlImageDecoder, DamagedBytesGiveNothing) {
    std::vector<uint8_t> rgba(16 * 16 * 4, 128);
    std::string path = testing::TempDir() + "/whole.png";
    ASSERT_TRUE(SavePng(path, rgba, 16, 16));
    std::ifstream in(path, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    // A fixed seed, and a generator whose sequence the standard defines, make the noise the same
    // on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string noise(2000, '\0');
    for (char& c : noise)
        c = static_cast<char>(rng());
    std::string flipped = png;
    // The signature and the IHDR chunk fill the first 33 bytes of a PNG. Starting at 40 keeps the
    // header valid, so the reader accepts the size and meets the damage further in.
    for (size_t i = 40; i < flipped.size(); i += 7)
        flipped[i] = static_cast<char>(~flipped[i]);
    const std::string cases[] = {
        "",
        "\x89PNG\r\n\x1a\n",           // a signature and nothing else
        png.substr(0, png.size() / 2), // cut in half
        flipped,                       // damaged inside
        "\xFF\xD8\xFF\xE0garbage",     // a JPEG start and nothing after
        noise,
        "<svg", // an unfinished vector picture
        "<svg xmlns='http://www.w3.org/2000/svg' width='-5' height='1e9'><rect width='1' height='1'/></svg>",
        "<svg><path d='M 1 1 L nan nan Z Q'/><<<>>>",
    };
    SdlImageDecoder decoder;
    for (const std::string& c : cases) {
        auto image = decoder.Decode(Bytes(c));
        if (image) {
            // A reader may recover something; then it must be whole.
            EXPECT_GT(image->w, 0);
            EXPECT_EQ(image->rgba.size(), static_cast<size_t>(image->w) * image->h * 4);
        }
        // The result is ignored: with a forced size some vector cases may draw something, and the
        // call only has to return.
        decoder.Decode(Bytes(c), {64, 64});
    }
    // Cases 0, 1, 2 and 5 are the empty input, the lone signature, the half file and the noise,
    // from which nothing can be recovered. The rest may yield a picture. The checks go by
    // position, so a case inserted earlier in the list shifts them.
    EXPECT_FALSE(decoder.Decode(Bytes(cases[0])));
    EXPECT_FALSE(decoder.Decode(Bytes(cases[1])));
    EXPECT_FALSE(decoder.Decode(Bytes(cases[2])));
    EXPECT_FALSE(decoder.Decode(Bytes(cases[5])));
}

TEST(SdlImageDecoder, APictureThatDeclaresAHugeSizeIsRefusedBeforeAnythingIsAllocated) {
    SdlImageDecoder decoder;
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='200000' height='200000'>"
                      "<rect width='10' height='10' fill='#ff0000'/></svg>";
    // At four bytes a pixel, 200000 x 200000 would take 160 billion bytes.
    EXPECT_FALSE(decoder.Decode(Bytes(svg)));
    // Asked for a sensible size, the same picture is drawn at that size.
    auto small = decoder.Decode(Bytes(svg), {32, 32});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->w, 32);
    // A PNG header that declares 100000 x 100000 pixels.
    std::vector<uint8_t> rgba(4 * 4 * 4, 255);
    std::string path = testing::TempDir() + "/small.png";
    ASSERT_TRUE(SavePng(path, rgba, 4, 4));
    std::ifstream in(path, std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), {});
    // Both replacements below need bytes 16 to 23 to exist.
    ASSERT_GE(png.size(), 24u);
    const char huge[4] = {0, 1, static_cast<char>(0x86), static_cast<char>(0xA0)}; // 100000
    // In a PNG the width is at bytes 16 to 19 and the height at 20 to 23, after the 8-byte
    // signature and the length and type of IHDR. Both are big-endian: 0x000186A0 is 65536 + 34464
    // = 100000.
    png.replace(16, 4, huge, 4);
    png.replace(20, 4, huge, 4);
    EXPECT_FALSE(decoder.Decode(Bytes(png)));
}

} // namespace
} // namespace hv
