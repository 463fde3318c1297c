#include "devtools/drive/ExceptionWatch.h"

#include "engine/Log.h"
#include <array>
#include <cstdio>
#include <string_view>

namespace hv {

namespace {
/// Channels on which the engine and the client report an exception that escaped a step, task, scene or frame, and the
/// one on which every catch-all that swallows an exception of ours (answer handlers, listeners) reports it.
constexpr std::array<std::string_view, 5> kExceptionChannels{"engine", "task", "scene", "client", log::kCaughtChannel};
ExceptionWatch* gWatch = nullptr;
int* gErrors = nullptr;
std::string* gException = nullptr;
} // namespace

ExceptionWatch::ExceptionWatch() {
    gWatch = this;
    gErrors = &mErrors;
    gException = &mException;
    log::SetSink([](LogLevel level, std::string_view channel, std::string_view text) {
        if (level != LogLevel::Error || !gErrors) return;
        ++*gErrors;
        std::fprintf(stderr, "[error] %.*s: %.*s\n", int(channel.size()), channel.data(), int(text.size()),
                     text.data());
        for (auto c : kExceptionChannels)
            if (channel == c && gException->empty()) *gException = std::string(channel) + ": " + std::string(text);
    });
}

ExceptionWatch::~ExceptionWatch() {
    log::SetSink(nullptr);
    gWatch = nullptr;
    gErrors = nullptr;
    gException = nullptr;
}

} // namespace hv
