#pragma once
// Opens links in the desktop's browser. Only http, https and mailto addresses are opened. The opener program is
// started directly with the address as its one argument (no shell reads the address) and is reaped when it ends.
//
// A run whose time follows the frames goes through many seconds of game time in one second of the wall clock,
// while a browser works in wall time: a sign-in's time-out would run out before the browser had even loaded its
// page. Such a run holds its frames while a browser it started is still at work (Hold, once a frame, before the
// links that came back are taken), up to holdSeconds of wall time for each browser.
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace hv {

class LinkOpener {
public:
    static constexpr const char* kDesktopOpener = "xdg-open";
    /// As long as a player has to bring a browser up before a sign-in counts its time-out.
    static constexpr double kHoldSeconds = 30;

    struct Options {
        std::string program = kDesktopOpener; // a path, or a name on PATH
        bool holdFrames = false;
        double holdSeconds = kHoldSeconds;
    };

    explicit LinkOpener(Options options);
    ~LinkOpener();
    LinkOpener(const LinkOpener&) = delete;
    LinkOpener& operator=(const LinkOpener&) = delete;

    /// Starts the opener on the address. False when it cannot be started, or when the address is not an http,
    /// https or mailto link (see IsOutsideLink), which is never handed on.
    bool Open(const std::string& url);
    /// With holdFrames: returns once every browser started has ended or has been at work for holdSeconds.
    /// Without, returns at once.
    void Hold();

private:
    struct Started {
        pid_t pid;
        std::chrono::steady_clock::time_point at;
    };
    Options mOptions;
    std::vector<Started> mAtWork; // started while holding frames, not reaped yet
};

} // namespace hv
