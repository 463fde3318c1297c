#pragma once
// The back end's command line: --port N, --socket-port N, --data-dir DIR, --seed N, --held-clock, --help.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct Options {
    uint16_t port = 0;                  // HTTP; 0 takes any free port
    std::optional<uint16_t> socketPort; // the real-time socket; by default port + 1 (any free port with port 0)
    std::string dataDir;                // empty: nothing is kept across runs
    std::optional<uint64_t> seed;       // deterministic draws when set
    bool heldClock = false;             // time moves only by the control route (see ServerClock)
    bool help = false;

    /// Parses the arguments after the program name; on a fault returns nothing and sets `error`.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();

    uint16_t SocketPort() const;
};

} // namespace hv
