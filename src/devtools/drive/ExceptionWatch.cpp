/*
 * Routes error log lines into the living watch's fields through file-level pointers, since the
 * sink lambda captures nothing.
 */
#include "devtools/drive/ExceptionWatch.h"

#include "engine/Log.h"
#include <cstdio>
#include <string_view>

namespace hv {

namespace {
ExceptionWatch* gWatch = nullptr;
int* gErrors = nullptr;
std::string* gException = nullptr;
} // namespace

// One watch at a time: a second takes over the pointers, and destroying either removes the sink.
ExceptionWatch::ExceptionWatch() {
    gWatch = this;
    gErrors = &mErrors;
    gException = &mException;
    log::SetSink([](LogLevel level, std::string_view channel, std::string_view text) {
        if (level != LogLevel::Error || !gErrors) return;
        ++*gErrors;
        // The views need not end in a null, hence the explicit lengths.
        std::fprintf(stderr, "[error] %.*s: %.*s\n", int(channel.size()), channel.data(), int(text.size()),
                     text.data());
        // Later exceptions are dropped until Clear() empties the text.
        if (log::IsExceptionChannel(channel) && gException->empty())
            *gException = std::string(channel) + ": " + std::string(text);
    });
}

ExceptionWatch::~ExceptionWatch() {
    log::SetSink(nullptr);
    gWatch = nullptr;
    gErrors = nullptr;
    gException = nullptr;
}

} // namespace hv
