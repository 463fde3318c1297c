/*
 * Sends finished lines to the engine's log and then to an optional capture function, and files
 * crash texts through PlayerPrefs. The capture and the stack trace source share one Hooks object,
 * made on first use and emptied by the process reset, so neither carries over from one test to the
 * next.
 */
#include "app/core/Logger.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"

namespace hv {

namespace {
constexpr const char* kChannel = "app";
struct Hooks {
    std::function<std::string()> stackTrace;
    std::function<void(const std::string&)> capture;
};
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { TheHooks() = Hooks(); });
} // namespace

void Logger::Debug(const std::string& line) {
    log::Write(LogLevel::Info, kChannel, line);
    if (auto& capture = TheHooks().capture) capture(line);
}

void Logger::Error(const std::string& line) {
    log::Write(LogLevel::Error, kChannel, line);
    if (auto& capture = TheHooks().capture) capture(line);
}

void Logger::HandleCrashLog(const std::string& logString, const std::string& stackTrace, LogLevel) {
    // An empty text writes nothing, so whatever an earlier crash log left under that key stays.
    if (!logString.empty()) PlayerPrefs::SetString(kCrashLogKey, "[" + GorvikUtils::LogTimeStamp() + "]\n" + logString);
    if (!stackTrace.empty()) PlayerPrefs::SetString(kCrashTraceKey, stackTrace);
}

std::string Logger::StackTrace() {
    auto& source = TheHooks().stackTrace;
    // Calling an empty std::function throws, so without a source the answer is an empty text.
    return source ? source() : std::string();
}

void Logger::SetStackTraceSource(std::function<std::string()> source) { TheHooks().stackTrace = std::move(source); }

void Logger::SetCapture(std::function<void(const std::string&)> capture) { TheHooks().capture = std::move(capture); }

} // namespace hv
