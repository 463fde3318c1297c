#include "backend/Options.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(BackendOptions, ParsesPortsDataFolderSeedAndClock) {
    std::string error;
    auto options = Options::Parse({"--port", "8080", "--held-clock", "--data-dir", "/tmp/x", "--seed", "42"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->port, 8080);
    EXPECT_EQ(options->SocketPort(), 8081); // the socket defaults to the next port
    EXPECT_EQ(options->dataDir, "/tmp/x");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_TRUE(options->heldClock) << "a flag: it takes no value";

    options = Options::Parse({"--port", "8080", "--socket-port", "9000"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->SocketPort(), 9000);
    options = Options::Parse({}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->SocketPort(), 0); // any free port, like the HTTP one
    EXPECT_FALSE(options->seed);
    EXPECT_FALSE(options->heldClock);
}

TEST(BackendOptions, RefusesBadArguments) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--port"}, {"--port", "70000"}, {"--port", "12ab"}, {"--seed", "-1"}, {"--colour", "red"}, {"stray"}}) {
        std::string error;
        EXPECT_FALSE(Options::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
} // namespace hv
