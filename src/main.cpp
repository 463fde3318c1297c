// halvern: the game client. Wires the platform into the engine, loads the first scene and runs until the window
// closes. A fault that stops it from starting is one line on standard error and a non-zero exit.
#include "devtools/launch/Client.h"
#include "devtools/launch/CommandLine.h"
#include "engine/platform/Storage.h"
#include "platform/plugins/LinkSocket.h"
#include <cstdio>

namespace {
constexpr int kBadUsage = 2;
constexpr int kCannotStart = 1;
} // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = hv::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "halvern: %s\n%s", error.c_str(), hv::CommandLine::Usage());
        return kBadUsage;
    }
    if (options->help) {
        std::fputs(hv::CommandLine::Usage(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("halvern %s\n", hv::CommandLine::Version());
        return 0;
    }
    // A client already running in this data folder takes the link; this program then has nothing more to do.
    if (!options->deepLink.empty() &&
        hv::LinkSocket::SendToRunning(hv::Paths::Resolve(options->dataDir).Data(), options->deepLink))
        return 0;
    hv::ClientSetup setup;
    setup.assets = options->assets;
    setup.dataDir = options->dataDir;
    setup.server = options->server;
    setup.deepLink = options->deepLink;
    setup.developer = options->developer;
    hv::Client client;
    if (!client.Open(setup, error)) {
        std::fprintf(stderr, "halvern: %s\n", error.c_str());
        return kCannotStart;
    }
    client.Run();
    return 0;
}
