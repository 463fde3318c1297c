/*
 * Turns the argument list into an Options value in one pass from left to right. Flags stand alone,
 * other options take the next argument as their value, and the first fault ends the parse with a
 * message in `error`. A repeated option keeps its last value.
 */
#include "backend/Options.h"

#include <charconv>
#include <limits>

namespace hv {

namespace {

// Accepts the text only if all of it is a number that fits T: "80x", "" and, for a port, "70000"
// give nothing.
template <class T> std::optional<T> Number(const std::string& text) {
    T value{};
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

const char* Options::Usage() {
    return "usage: halvern-backend [--port N] [--socket-port N] [--data-dir DIR] [--seed N] [--held-clock]\n"
           "  --port N         HTTP port on 127.0.0.1 (0: any free port)\n"
           "  --socket-port N  real-time socket port (default: the HTTP port + 1)\n"
           "  --data-dir DIR   keep accounts and balances in DIR across runs\n"
           "  --seed N         make every draw repeatable\n"
           "  --held-clock     time stands still but for POST /control/clock {\"ms\": N}, for scripted clients\n";
}

uint16_t Options::SocketPort() const {
    if (socketPort) return *socketPort;
    // Port 0 has no known neighbour yet, and 65535 + 1 would not fit; both answer 0.
    if (port == 0 || port == std::numeric_limits<uint16_t>::max()) return 0;
    return static_cast<uint16_t>(port + 1);
}

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--held-clock") {
            options.heldClock = true;
            continue;
        }
        // Runs before the name is looked up, so the leading dashes alone choose the message.
        if (i + 1 >= args.size()) {
            error = name.rfind("--", 0) == 0 ? name + " needs a value" : "unknown argument: " + name;
            return std::nullopt;
        }
        // Moves past the value, so it is never read as an option, even if it begins with dashes.
        const std::string& value = args[++i];
        if (name == "--port" || name == "--socket-port") {
            auto port = Number<uint16_t>(value);
            if (!port) {
                error = name;
                error += " takes a port number, not ";
                error += value;
                return std::nullopt;
            }
            if (name == "--port")
                options.port = *port;
            else
                options.socketPort = port;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--seed") {
            options.seed = Number<uint64_t>(value);
            if (!options.seed) {
                error = "--seed takes a whole number, not " + value;
                return std::nullopt;
            }
        } else {
            error = "unknown argument: " + name;
            return std::nullopt;
        }
    }
    return options;
}

} // namespace hv
