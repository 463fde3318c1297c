/*
 * Tests the socket in the data folder through which a later start of the client hands its link to
 * the one already running. Listen claims the folder, SendToRunning connects and writes one link,
 * and Poll passes on the links that have arrived. Most of it runs on one thread, because a send
 * completes before anything polls. The last test adds peers with threads of their own that send
 * too slowly, and measures that they delay neither a poll nor another sender's link.
 */
#include "platform/plugins/LinkSocket.h"
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace hv {
namespace {

class LinkSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test has a folder named after itself, so no two share a socket file. It is emptied
        // first, since an earlier run may have left files in it.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("links-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // Returns the links passed on by one single poll, in the order they were delivered.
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
    // The mode also holds the file type, so the mask keeps only the permission bits for the
    // comparison.
    ASSERT_EQ(::stat((folder / LinkSocket::kFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "owner only";

    EXPECT_TRUE(LinkSocket::SendToRunning(folder, "http://h.test/l/1"));
    EXPECT_TRUE(LinkSocket::SendToRunning(folder, "http://h.test/l/2"));
    EXPECT_EQ(Poll(socket), (std::vector<std::string>{"http://h.test/l/1", "http://h.test/l/2"}));
    EXPECT_TRUE(Poll(socket).empty()) << "nothing twice";

    // The first socket is still listening on the same folder, so this one must be turned away and
    // not take over its file.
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
    // The file now exists but nobody listens behind it, which is what Listen has to tell apart
    // from a running client.
    LinkSocket socket;
    std::string error;
    ASSERT_TRUE(socket.Listen(folder, error)) << error;
    // One byte over the limit. The sender is still told true, as that only means the line was
    // handed over; the receiver is the one that drops it, and the next link must still arrive.
    EXPECT_TRUE(LinkSocket::SendToRunning(folder, std::string(LinkSocket::kMaxLink + 1, 'x')));
    EXPECT_TRUE(LinkSocket::SendToRunning(folder, "ok"));
    EXPECT_EQ(Poll(socket), std::vector<std::string>{"ok"});
}

/// A peer of our own user that connects and then sends one byte every 50 ms until it is cut off.
class Trickler {
public:
    explicit Trickler(const std::filesystem::path& socketFile) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and the copy stops one byte short of the end, so the path is
        // always terminated.
        std::strncpy(address.sun_path, socketFile.c_str(), sizeof address.sun_path - 1);
        mFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A connection to a listening Unix socket succeeds as soon as it is queued, so this does
        // not need the test to be polling yet.
        connected = ::connect(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        mThread = std::thread([this] {
            // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the
            // whole test process. With it, send returns -1 and the loop ends.
            while (!mStop && ::send(mFd, "h", 1, MSG_NOSIGNAL) == 1)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // True only if the loop ended because a send failed, not because the destructor asked
            // it to stop.
            cutOff = !mStop;
        });
    }
    ~Trickler() {
        // The flag goes up before the join, or the join would wait until the other side cut the
        // connection. The descriptor is closed last, as the thread uses it until then.
        mStop = true;
        mThread.join();
        ::close(mFd);
    }
    bool connected = false;
    std::atomic<bool> cutOff{false};

private:
    int mFd = -1;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

TEST_F(LinkSocketTest, APeerThatTricklesNeverHoldsUpAFrameAndIsDroppedAtItsDeadline) {
    using namespace std::chrono;
    constexpr milliseconds kDeadline{400};
    LinkSocket socket(kDeadline);
    std::string error;
    ASSERT_TRUE(socket.Listen(folder, error)) << error;
    // Held by pointer because the thread keeps the object's address, so a Trickler must not move
    // when the vector grows.
    std::vector<std::unique_ptr<Trickler>> tricklers;
    for (int i = 0; i < 3; ++i) {
        tricklers.push_back(std::make_unique<Trickler>(folder / LinkSocket::kFileName));
        ASSERT_TRUE(tricklers.back()->connected);
    }

    std::vector<std::string> links;
    auto deliver = [&](std::string link) { links.push_back(std::move(link)); };
    nanoseconds slowest{0};
    const auto start = steady_clock::now();
    bool handedOver = false;
    std::optional<nanoseconds> honestArrived;
    // Runs for 800 ms, twice the deadline, so there is ample time for the tricklers to be dropped
    // at 400 ms and to notice it at their next send. The honest link goes out after 100 ms.
    while (steady_clock::now() - start < kDeadline * 2) {
        const auto before = steady_clock::now();
        socket.Poll(deliver);
        slowest = std::max(slowest, duration_cast<nanoseconds>(steady_clock::now() - before));
        if (!links.empty() && !honestArrived) honestArrived = steady_clock::now() - start;
        if (!handedOver && steady_clock::now() - start > kDeadline / 4) {
            handedOver = true; // an honest sender in the middle of the trickle
            EXPECT_TRUE(LinkSocket::SendToRunning(folder, "http://h.test/l/honest"));
        }
        std::this_thread::sleep_for(milliseconds(5));
    }
    // The limit is below the 50 ms between two bytes of a trickler, so a poll that waited for the
    // next byte would be caught.
    EXPECT_LT(slowest, milliseconds(20)) << "a poll reads what has come and never waits for more";
    ASSERT_TRUE(honestArrived);
    EXPECT_LT(*honestArrived, kDeadline) << "the honest link is not queued behind the tricklers";
    EXPECT_EQ(links, std::vector<std::string>{"http://h.test/l/honest"}) << "nothing of a trickler is a link";
    EXPECT_EQ(socket.PeerCount(), 0u) << "every trickler is dropped at its deadline";
    for (const auto& trickler : tricklers)
        EXPECT_TRUE(trickler->cutOff) << "its connection is closed";
    links.clear();

    // Once they are gone the socket serves again.
    ASSERT_TRUE(LinkSocket::SendToRunning(folder, "http://h.test/l/after"));
    // One poll is enough, since the link was already waiting when the send returned.
    socket.Poll(deliver);
    EXPECT_EQ(links, std::vector<std::string>{"http://h.test/l/after"});
}

} // namespace
} // namespace hv
