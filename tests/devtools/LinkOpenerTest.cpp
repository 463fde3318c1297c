// Opening links: the address reaches the browser whole, and a run whose time follows the frames waits for the
// browser it started (within a bound), so that what the browser hands back is there on the next frame.
#include "devtools/launch/LinkOpener.h"
#include "devtools/AssetFolder.h"
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace hv {
namespace {

namespace fs = std::filesystem;

class LinkOpenerTest : public ::testing::Test {
protected:
    /// A stand-in browser that takes `seconds` and then writes the address it was given to `seen`. It lets go of
    /// the test's output at once, so that one still at work when the test ends does not hold the test up.
    std::string Browser(const char* seconds) {
        folder.Write("browser", std::string("#!/bin/sh\nexec >/dev/null 2>&1\nsleep ") + seconds +
                                    "\nprintf '%s' \"$1\" > '" + Seen() + "'\n");
        fs::permissions(folder.Path("browser"), fs::perms::owner_all);
        return folder.Path("browser");
    }
    std::string Seen() const { return folder.Path("seen"); }
    std::string Read() const {
        std::ifstream in(Seen());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test::AssetFolder folder;
};

TEST_F(LinkOpenerTest, HoldingFramesWaitsForTheBrowserToHandItsAddressOn) {
    LinkOpener opener({.program = Browser("0.3"), .holdFrames = true});
    const std::string address = "http://127.0.0.1:9/auth?a=1&b=two words;$(false)";
    ASSERT_TRUE(opener.Open(address));
    opener.Hold();
    EXPECT_EQ(Read(), address) << "the browser had ended, with the address as it was given";
    opener.Hold(); // nothing left at work: returns at once
}

TEST_F(LinkOpenerTest, ABrowserThatStaysIsHeldForOnlyTheBound) {
    for (bool hold : {true, false}) {
        LinkOpener opener({.program = Browser("5"), .holdFrames = hold, .holdSeconds = 0.2});
        ASSERT_TRUE(opener.Open("http://127.0.0.1:9/"));
        const auto started = std::chrono::steady_clock::now();
        opener.Hold();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "hold " << hold;
        EXPECT_FALSE(fs::exists(Seen())) << "the frames went on while the browser was still at work";
    }
}

TEST_F(LinkOpenerTest, AMissingProgramIsReported) {
    LinkOpener opener({.program = folder.Path("no-such-browser")});
    EXPECT_FALSE(opener.Open("http://127.0.0.1:9/"));
}

// Whatever asks, the opener starts only on web and mail addresses: nothing else reaches the desktop, not even as
// an option.
TEST_F(LinkOpenerTest, OnlyWebAndMailAddressesAreHandedOn) {
    LinkOpener opener({.program = Browser("0"), .holdFrames = true});
    for (const char* refused : {"--help", "file:///etc/passwd", "javascript:alert(1)", "smb://host/share",
                                "/etc/passwd", "", "http:relative", "mailto:", "http://host/a\tb"}) {
        EXPECT_FALSE(opener.Open(refused)) << refused;
        opener.Hold();
        EXPECT_FALSE(fs::exists(Seen())) << refused;
    }
    ASSERT_TRUE(opener.Open("mailto:support@halvern.example"));
    opener.Hold();
    EXPECT_EQ(Read(), "mailto:support@halvern.example");
}

} // namespace
} // namespace hv
