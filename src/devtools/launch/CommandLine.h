#pragma once
// The client's command line:
//   halvern [--data-dir DIR] [--server URL] [--developer] [LINK]
//                      play; LINK is a deep link handed to the client at start; --developer (or
//                      HALVERN_DEVELOPER=1 in the environment) opens the developer screen before the splash
//   halvern --help | --version
// The asset folder comes from $HALVERN_ASSETS, else the one the program was built with.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct ClientOptions {
    std::optional<std::filesystem::path> dataDir; // absent: the XDG folders
    std::string server;                           // the back end's base address; empty: the configured one
    std::string deepLink;
    std::string assets;
    bool help = false;
    bool version = false;
    bool developer = false;
};

class CommandLine {
public:
    /// Parses the arguments after the program name. Nothing, with `error` set, on a fault.
    static std::optional<ClientOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
    static const char* Version();
    /// $HALVERN_ASSETS when set, else the folder the program was built with.
    static std::string DefaultAssets();
    /// Whether the environment asks for the developer screen: HALVERN_DEVELOPER=1.
    static bool DeveloperFromEnvironment();
};

} // namespace hv
