#pragma once
// The sink of the client's diagnostic lines. GorvikUtils::Log decides whether a line is written and formats it;
// Logger only puts the finished line into the engine's log (channel "app"), adding nothing.
// The crash-log hook keeps the last message of the engine's log in stored preferences, so that the next start can
// report what happened just before a crash.
#include "engine/Log.h"
#include <functional>
#include <string>

namespace hv {

class Logger {
public:
    static constexpr const char* kCrashLogKey = "appcrshlog";
    static constexpr const char* kCrashTraceKey = "appcrshtrace";

    /// Every line that passed the gate of GorvikUtils::Log.
    static void Debug(const std::string& line);
    /// A one-line JSON failure report.
    static void Error(const std::string& line);
    /// Keeps a log message and its stack trace under the two crash-log keys. The type is not looked at.
    static void HandleCrashLog(const std::string& logString, const std::string& stackTrace, LogLevel type);

    /// The current stack trace; empty unless start-up installs a source (the platform's, where it has one).
    static std::string StackTrace();
    static void SetStackTraceSource(std::function<std::string()> source);
    /// Tests: also hands every finished line to `capture`.
    static void SetCapture(std::function<void(const std::string&)> capture);
};

} // namespace hv
