#pragma once
// The client's log: one line an entry, to standard error and to a file in the data folder. Contents that may hold
// secrets (tokens, passwords, cookies, bodies) are never logged.
#include <fmt/format.h>
#include <functional>
#include <string>

namespace hv {

enum class LogLevel { Debug, Info, Warning, Error };

namespace log {
void Write(LogLevel level, std::string_view channel, std::string_view text);
void SetSink(std::function<void(LogLevel, std::string_view, std::string_view)> sink);
void SetMinimum(LogLevel level);
/// Counts errors since start; tests use it to fail on an unexpected exception.
int ErrorCount();
void ResetErrorCount();
/// The channel of `Caught`: one place where every exception that a catch-all swallowed so the program could go on is
/// seen, whichever subsystem caught it.
inline constexpr std::string_view kCaughtChannel = "caught";
/// Reports an exception that our own code threw and that `where` caught and swallowed (a handler, a listener):
/// logged as an error on `kCaughtChannel`. Not for refusals that are expected, such as a malformed answer.
void Caught(std::string_view where, std::string_view what);
/// Whether an error on this channel reports an exception that escaped a step, task, scene or frame (the engine's and
/// the client's own channels) or one that a catch-all swallowed (`kCaughtChannel`): what the test tools fail on.
bool IsExceptionChannel(std::string_view channel);
} // namespace log

template <class... A> void LogInfo(std::string_view channel, fmt::format_string<A...> f, A&&... a) {
    log::Write(LogLevel::Info, channel, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void LogWarning(std::string_view channel, fmt::format_string<A...> f, A&&... a) {
    log::Write(LogLevel::Warning, channel, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void LogError(std::string_view channel, fmt::format_string<A...> f, A&&... a) {
    log::Write(LogLevel::Error, channel, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void LogDebug(std::string_view channel, fmt::format_string<A...> f, A&&... a) {
    log::Write(LogLevel::Debug, channel, fmt::format(f, std::forward<A>(a)...));
}

} // namespace hv
