// halvern-backend: the local stand-in for the operator's servers. Serves HTTP and the real-time socket on
// loopback until it is interrupted.
#include "backend/Log.h"
#include "backend/Options.h"
#include "backend/Server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include <csignal>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    std::string error;
    auto options = hv::Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "halvern-backend: %s\n%s", error.c_str(), hv::Options::Usage());
        // Status 2 marks bad options, apart from the 1 of a failure while starting or running.
        return 2;
    }
    if (options->help) {
        std::fputs(hv::Options::Usage(), stdout);
        return 0;
    }
    try {
        // Declared before the server and the signal set, so it is destroyed after both of them,
        // which use it.
        boost::asio::io_context io;
        hv::Server server(io, *options);
        server.Start();
        boost::asio::signal_set signals(io, SIGINT, SIGTERM);
        // Queued before run() so that the loop has the wait from its start. The handler runs
        // inside run(), not in the signal's own context, so it may call the server normally. One
        // wait is queued, so it serves one signal.
        signals.async_wait([&server](boost::system::error_code, int) { server.Shutdown(); });
        hv::Log::Line("halvern-backend listening on http://127.0.0.1:{} and socket 127.0.0.1:{}", server.HttpPort(),
                      server.SocketPort());
        // Blocks until no work is left, then the program ends with status 0.
        io.run();
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "halvern-backend: %s\n", fault.what());
        return 1;
    }
    return 0;
}
