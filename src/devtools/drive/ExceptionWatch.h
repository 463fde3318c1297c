#pragma once
// While one exists, logged errors are counted and echoed, and the first exception that escaped game code (the engine
// and the client log those on their own channels) or that a catch-all swallowed (reported through log::Caught) is kept.
// For runs that provoke refusals on purpose, where a logged error is expected but an escaped exception is a fault.
#include <string>

namespace hv {

class ExceptionWatch {
public:
    ExceptionWatch();
    ~ExceptionWatch();
    ExceptionWatch(const ExceptionWatch&) = delete;
    ExceptionWatch& operator=(const ExceptionWatch&) = delete;

    int Errors() const { return mErrors; }
    /// "channel: text" of the first escaped exception, or empty.
    const std::string& Exception() const { return mException; }
    void Clear() { mException.clear(); }

private:
    int mErrors = 0;
    std::string mException;
};

} // namespace hv
