/*
 * Turns the arguments after the program name into ClientOptions in one pass from left to right.
 * The asset folder and the developer flag are filled from the environment first, so an argument
 * can switch the developer screen on but not off. The first fault ends the pass with an error line
 * and no options, while help and version are only noted as flags for the caller.
 */
#include "devtools/launch/CommandLine.h"
#include <cstdlib>
#include <string_view>

namespace hv {

namespace {
// Moves i onto the value, so the caller's loop carries on after it: with `--data-dir d` at index
// 0, i becomes 1 and the loop resumes at 2. When the option comes last, i stays put.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& out, std::string& error) {
    if (i + 1 >= args.size()) {
        error = args[i] + " needs a value";
        return false;
    }
    out = args[++i];
    return true;
}
} // namespace

std::optional<ClientOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    ClientOptions o;
    o.assets = DefaultAssets();
    o.developer = DeveloperFromEnvironment();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string value;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--developer") {
            o.developer = true;
        } else if (a == "--data-dir") {
            if (!TakeValue(args, i, value, error)) return std::nullopt;
            o.dataDir = value;
        } else if (a == "--server") {
            if (!TakeValue(args, i, o.server, error)) return std::nullopt;
        } else if (a.starts_with("-")) {
            // Tested before the link, so a link cannot begin with a dash.
            error = "unknown option " + a;
            return std::nullopt;
        } else if (o.deepLink.empty()) {
            o.deepLink = a;
        } else {
            error = "more than one link: " + a;
            return std::nullopt;
        }
    }
    return o;
}

const char* CommandLine::Usage() {
    return "usage: halvern [--data-dir DIR] [--server URL] [--developer] [LINK]\n"
           "       halvern --help | --version\n"
           "  --data-dir DIR  keep preferences, secrets and caches in DIR (default: the XDG data and cache folders)\n"
           "  --server URL    the back end to play against, e.g. http://127.0.0.1:8080\n"
           "  --developer     open the developer screen first: instances, log switches, test scenes, editions\n"
           "  LINK            a deep link to open once the client is up\n"
           "  HALVERN_ASSETS  environment: the asset folder to use instead of the built-in one\n"
           "  HALVERN_DEVELOPER=1  environment: the same as --developer\n";
}

const char* CommandLine::Version() { return HALVERN_VERSION; }

std::string CommandLine::DefaultAssets() {
    // A variable set to nothing counts as unset.
    if (const char* env = std::getenv("HALVERN_ASSETS"); env && *env) return env;
    return HALVERN_ASSETS;
}

bool CommandLine::DeveloperFromEnvironment() {
    const char* env = std::getenv("HALVERN_DEVELOPER");
    // Exactly "1" is needed; "true" or "01" leaves it off.
    return env && std::string_view(env) == "1";
}

} // namespace hv
