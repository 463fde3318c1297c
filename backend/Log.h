#pragma once
// The back end's console log: one line an event on standard output, flushed at once so that a parent process
// reading the pipe sees it. Callers log methods, paths and message types, never tokens, passwords or bodies.
#include <fmt/format.h>

#include <cstdio>
#include <string_view>

namespace hv {

class Log {
public:
    template <class... Args> static void Line(fmt::format_string<Args...> format, Args&&... args) {
        fmt::print(stdout, format, std::forward<Args>(args)...);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
};

} // namespace hv
