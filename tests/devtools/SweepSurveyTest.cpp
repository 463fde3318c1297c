// The unbroken road's survey, as one run writes it and every shard of the sweep reads it: what it read is what was
// written, and a damaged file is refused with its line rather than planning from half of it.
#include "devtools/drive/SweepSurvey.h"
#include "devtools/AssetFolder.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(SweepSurveyTest, TheShardsReadTheRoadAsItWasNoted) {
    test::AssetFolder folder;
    // A path made twice, and sockets open after the last step and not after the first.
    const SweepSurvey noted{{"/auth/signin", "/lobby/quick-menu", "/casino/casino-lobby", "/lobby/quick-menu"},
                            {false, false, true, true, false, true}};
    std::string error;
    ASSERT_TRUE(noted.Write(folder.Path("road.survey"), error)) << error;
    auto read = SweepSurvey::Read(folder.Path("road.survey"), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->requests, noted.requests);
    EXPECT_EQ(read->socketOpen, noted.socketOpen);
}

TEST(SweepSurveyTest, ADamagedSurveyIsRefusedWithItsLine) {
    test::AssetFolder folder;
    struct Case {
        const char* text;
        const char* error; // after the file's name
    };
    const Case cases[] = {
        {"steps 3\nsocket 4\nrequest /a\n", ":2: no step 4 on the road"},
        {"steps 3\nsocket 0\nrequest /a\n", ":2: no step 0 on the road"},
        {"socket 1\nsteps 3\nrequest /a\n", ":1: unexpected 'socket'"},
        {"steps 3\nsteps 4\n", ":2: unexpected 'steps'"},
        {"steps three\n", ":1: 'three' is not a count"},
        {"steps 3\nrequest\n", ":2: not \"WHAT VALUE\""},
        {"steps 3\nrequest /a /b\n", ":2: not \"WHAT VALUE\""},
        {"steps 3\nsocket 1\n", ": the road made no requests"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write("bad.survey", c.text);
        std::string error;
        EXPECT_FALSE(SweepSurvey::Read(folder.Path("bad.survey"), error));
        EXPECT_EQ(error, folder.Path("bad.survey") + c.error);
    }
    std::string error;
    EXPECT_FALSE(SweepSurvey::Read(folder.Path("none.survey"), error));
    EXPECT_EQ(error, folder.Path("none.survey") + ": cannot be read");
}

} // namespace
} // namespace hv
