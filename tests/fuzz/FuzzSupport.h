#pragma once
// What the fuzz targets share: one engine on the project's assets for the whole run (the parsers read their
// configuration through it), and a private data folder so that nothing a target stores lands in the user's.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "media/MediaPlatform.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace hv::fuzz {

inline Engine& SharedEngine() {
    static std::unique_ptr<Engine> engine = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The game's own log lines would drown the fuzzer's and slow it; what matters is a crash or a report.
        log::SetSink([](LogLevel, std::string_view, std::string_view) {});
        const char* assets = std::getenv("HALVERN_ASSETS");
        auto made = std::make_unique<Engine>(assets ? assets : HALVERN_FUZZ_ASSETS);
        // As the client does: the screens a hostile input opens (an alert among them) name their texts by key.
        made->GetTexts().Load();
        return made;
    }();
    return *engine;
}

/// A folder of this process's own, emptied at the first call and removed when the process exits.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("halvern-fuzz-" + std::to_string(getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        MediaPlatform::SetDataFolder(path);
        // The handler runs after the static copy is gone, so it keeps a copy of its own that is never freed.
        static const std::filesystem::path* const doomed = new std::filesystem::path(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*doomed, ignored);
        });
        return path;
    }();
    return folder;
}

/// For targets that drive components: a handler, task or listener that throws is caught and only logged, on one of
/// the channels below, so the log is watched and such a line ends the run as a crash would, with the line on the
/// error stream.
inline void TrapEscapedExceptions() {
    static const bool echo = std::getenv("HALVERN_FUZZ_LOG") != nullptr; // to see what an input reaches
    log::SetSink([](LogLevel level, std::string_view channel, std::string_view text) {
        if (echo)
            std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(channel.size()), channel.data(),
                         static_cast<int>(text.size()), text.data());
        if (level != LogLevel::Error || !log::IsExceptionChannel(channel)) return;
        std::fprintf(stderr, "escaped exception: %.*s\n", static_cast<int>(text.size()), text.data());
        std::abort();
    });
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

/// Sets the engine up (and, with `scratch`, the private data folder) before the first input.
inline int Initialize(bool scratch) {
    SharedEngine();
    if (scratch) ScratchFolder();
    return 0;
}

} // namespace hv::fuzz

/// The target needs the engine; HV_FUZZ_WITH_DATA also gives it a data folder of its own.
#define HV_FUZZ_WITH_ENGINE                                                                                            \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { return hv::fuzz::Initialize(false); }
#define HV_FUZZ_WITH_DATA                                                                                              \
    extern "C" int LLVMFuzzerInitialize(int*, char***) { return hv::fuzz::Initialize(true); }
