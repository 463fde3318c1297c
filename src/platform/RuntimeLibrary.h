#pragma once
// A shared library opened while the client runs rather than linked, and the functions found in it: the client then
// starts without loading it, and can say why it is missing. It stays open for the rest of the process. The first
// problem met (the library or one of its functions missing) goes into a text of the caller's, for the log.
#include <dlfcn.h>
#include <string>

namespace hv {

class RuntimeLibrary {
public:
    /// Opens `soname`; when it cannot be opened, `problem` says why, unless it already tells of an earlier one.
    RuntimeLibrary(const char* soname, std::string& problem)
        : mSoname(soname), mHandle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)), mProblem(problem) {
        if (!mHandle && mProblem.empty()) mProblem = dlerror();
    }

    bool IsOpen() const { return mHandle != nullptr; }

    /// Points `pointer` at the library's function `name`, or at nothing when it has none (a problem then).
    template <class Function> void Find(const char* name, Function*& pointer) const {
        void* symbol = mHandle ? dlsym(mHandle, name) : nullptr;
        if (!symbol && mProblem.empty()) mProblem = std::string(name) + " is missing from " + mSoname;
        pointer = reinterpret_cast<Function*>(symbol);
    }

private:
    const char* mSoname;
    void* mHandle;
    std::string& mProblem;
};

} // namespace hv
