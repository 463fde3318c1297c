#include "platform/plugins/LinkSocket.h"
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace hv {
namespace {

class LinkSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("links-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    std::vector<std::string> Poll(LinkSocket& socket) {
        std::vector<std::string> links;
        socket.Poll([&](std::string link) { links.push_back(std::move(link)); });
        return links;
    }
    std::filesystem::path folder;
};

TEST_F(LinkSocketTest, ALaterStartHandsItsLinkToTheRunningClient) {
    EXPECT_FALSE(LinkSocket::SendToRunning(folder, "http://h.test/l/1")) << "nobody listens yet";
    LinkSocket socket;
    std::string error;
    ASSERT_TRUE(socket.Listen(folder, error)) << error;
    struct stat info{};
    ASSERT_EQ(::stat((folder / LinkSocket::kFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "owner only";

    EXPECT_TRUE(LinkSocket::SendToRunning(folder, "http://h.test/l/1"));
    EXPECT_TRUE(LinkSocket::SendToRunning(folder, "http://h.test/l/2"));
    EXPECT_EQ(Poll(socket), (std::vector<std::string>{"http://h.test/l/1", "http://h.test/l/2"}));
    EXPECT_TRUE(Poll(socket).empty()) << "nothing twice";

    LinkSocket second;
    EXPECT_FALSE(second.Listen(folder, error)) << "one client a data folder";
}

TEST_F(LinkSocketTest, AFileLeftByAClientThatIsGoneIsReplacedAndOverlongLinesDropped) {
    {
        LinkSocket gone;
        std::string error;
        ASSERT_TRUE(gone.Listen(folder, error));
    }
    // A crash leaves the file behind: simulate it.
    std::ofstream(folder / LinkSocket::kFileName) << "";
    LinkSocket socket;
    std::string error;
    ASSERT_TRUE(socket.Listen(folder, error)) << error;
    EXPECT_TRUE(LinkSocket::SendToRunning(folder, std::string(LinkSocket::kMaxLink + 1, 'x')));
    EXPECT_TRUE(LinkSocket::SendToRunning(folder, "ok"));
    EXPECT_EQ(Poll(socket), std::vector<std::string>{"ok"});
}

} // namespace
} // namespace hv
