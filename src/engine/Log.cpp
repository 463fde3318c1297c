/*
 * Sends each entry that passes the minimum level to the sink, or to standard error when none is
 * set. The state is global to the process.
 */
#include "engine/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace hv::log {
namespace {
std::function<void(LogLevel, std::string_view, std::string_view)> gSink;
LogLevel gMinimum = LogLevel::Info;
int gErrors = 0;
// Indexed by LogLevel's value, so the order must match the enum.
constexpr const char* kLevelNames[] = {"debug", "info", "warning", "error"};
} // namespace

void Write(LogLevel level, std::string_view channel, std::string_view text) {
    // Counted before the filter, so raising the minimum level does not hide errors from
    // ErrorCount.
    if (level == LogLevel::Error) ++gErrors;
    if (level < gMinimum) return;
    if (gSink) return gSink(level, channel, text);
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", kLevelNames[static_cast<int>(level)], int(channel.size()), channel.data(),
                 int(text.size()), text.data());
}
void SetSink(std::function<void(LogLevel, std::string_view, std::string_view)> sink) { gSink = std::move(sink); }
void SetMinimum(LogLevel level) { gMinimum = level; }
int ErrorCount() { return gErrors; }
void ResetErrorCount() { gErrors = 0; }
void Caught(std::string_view where, std::string_view what) {
    Write(LogLevel::Error, kCaughtChannel, fmt::format("{} threw: {}", where, what));
}
// An error on a channel not listed here still raises ErrorCount but does not count as an
// exception.
bool IsExceptionChannel(std::string_view channel) {
    constexpr std::array<std::string_view, 5> kChannels{"engine", "task", "scene", "client", kCaughtChannel};
    return std::ranges::find(kChannels, channel) != kChannels.end();
}
} // namespace hv::log
