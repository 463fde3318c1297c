/*
 * Checks the frame format, a four-byte big-endian length followed by UTF-8 text, in both
 * directions. Encode builds one frame; Feed takes the stream in pieces of any size, appends each
 * finished frame to a list and keeps an unfinished rest in the codec for the next call.
 */
#include "platform/net/FrameCodec.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

std::string Frame(std::string_view text) {
    std::string error;
    auto frame = FrameCodec::Encode(text, error);
    EXPECT_TRUE(frame.has_value()) << error;
    return frame.value_or(std::string{});
}

TEST(FrameCodec, FramesComeWholeFromAnyPieces) {
    const std::string stream = Frame("{\"a\":1}") + Frame("") + Frame("caffè ✓");
    std::vector<std::string> expected = {"{\"a\":1}", "", "caffè ✓"};
    // Small pieces split the headers and the multi-byte characters, so the text can be judged only
    // once its frame is whole.
    for (size_t piece : {size_t{1}, size_t{3}, size_t{5}, stream.size()}) {
        FrameCodec codec;
        std::vector<std::string> frames;
        std::string error;
        for (size_t at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(codec.Feed(std::string_view(stream).substr(at, piece), frames, error)) << error;
        EXPECT_EQ(frames, expected) << "pieces of " << piece;
        EXPECT_FALSE(codec.HasPartial());
    }
    // The literal is in two parts because "\x02ab" would be read as one long hex escape; the
    // explicit 6 keeps the zero bytes.
    EXPECT_EQ(Frame("ab"), std::string("\0\0\0\x02"
                                       "ab",
                                       6));
}

TEST(FrameCodec, OversizedLengthIsRefusedBeforeItsBody) {
    FrameCodec codec;
    std::vector<std::string> frames;
    std::string error;
    const size_t tooBig = ISocket::kMaxFrameBytes + 1;
    std::string header = {static_cast<char>(tooBig >> 24), static_cast<char>(tooBig >> 16),
                          static_cast<char>(tooBig >> 8), static_cast<char>(tooBig)};
    // The frame ahead of the bad header is still delivered.
    EXPECT_FALSE(codec.Feed(Frame("ok") + header, frames, error));
    EXPECT_EQ(frames, std::vector<std::string>{"ok"});
    EXPECT_NE(error.find("limit"), std::string::npos);

    EXPECT_FALSE(FrameCodec::Encode(std::string(tooBig, 'x'), error));
    EXPECT_TRUE(FrameCodec::Encode(std::string(ISocket::kMaxFrameBytes, 'x'), error));
}

TEST(FrameCodec, OnlyUtf8Passes) {
    for (std::string_view good : {"", "plain", "é", "€", "𝄞", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(FrameCodec::IsUtf8(good)) << good;
    for (std::string_view bad :
         {"\xFF", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\x80", "\xE2\x82"})
        EXPECT_FALSE(FrameCodec::IsUtf8(bad));
    FrameCodec codec;
    std::vector<std::string> frames;
    std::string error;
    // The length is right; the text alone causes the refusal.
    EXPECT_FALSE(codec.Feed(std::string("\0\0\0\x01\xFF", 5), frames, error));
}

} // namespace
} // namespace hv
