// The watch keeps the first exception that escaped or was swallowed, and only those: other errors are counted only.
#include "devtools/drive/ExceptionWatch.h"

#include "engine/Log.h"
#include <gtest/gtest.h>

namespace hv::test {
namespace {

TEST(ExceptionWatchTest, KeepsEscapedAndCaughtExceptionsButNotOtherErrors) {
    ExceptionWatch watch;
    LogWarning(log::kCaughtChannel, "a warning is not a report");
    LogError("bus", "an error elsewhere");
    LogError("net", "a refused answer");
    EXPECT_EQ(watch.Errors(), 2);
    EXPECT_TRUE(watch.Exception().empty()) << watch.Exception();

    log::Caught("the answer handler of LOGIN", "bad cast");
    EXPECT_EQ(watch.Exception(), "caught: the answer handler of LOGIN threw: bad cast");
    LogError("task", "a later one");
    EXPECT_EQ(watch.Exception(), "caught: the answer handler of LOGIN threw: bad cast") << "the first one is kept";

    watch.Clear();
    LogError("task", "escaped a task");
    EXPECT_EQ(watch.Exception(), "task: escaped a task");
    log::ResetErrorCount();
}

} // namespace
} // namespace hv::test
