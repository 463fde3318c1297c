// Geofence crossings: a well-formed report is taken, one without its token, fence or event is a 400.
#include "backend/TestBackend.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(BackendLocation, CrossingsNeedTokenFenceAndEvent) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    constexpr const char* kPath = "/quillogames-auth/geofence/publish/push/notif";
    const std::pair<const char*, int> cases[] = {
        {R"({"token":"zt","fenceId":"7","event":"ENTER"})", 200},
        {R"({"token":"zt","fenceId":"7","event":"EXIT"})", 200},
        {R"({"fenceId":"7","event":"ENTER"})", 400},
        {R"({"token":"zt","event":"ENTER"})", 400},
        {R"({"token":"zt","fenceId":"7","event":"NEAR"})", 400},
    };
    for (auto [body, status] : cases)
        EXPECT_EQ(http.Post(kPath, body).status, status) << body;
}

} // namespace
} // namespace hv
