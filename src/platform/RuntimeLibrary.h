#pragma once
// Shared libraries opened while the client runs rather than linked, and tables of the functions found in them: the
// client then starts without loading them, and can say why one is missing. They stay open for the rest of the process.
//
// A table lists its functions in a macro, `X(library, function)` a line, where `library` is the name its opener gives
// the RuntimeLibrary that holds the function. The table derives from RuntimeFunctions and declares a pointer for each
// function with `LIST(HV_RUNTIME_POINTER)`; its opener makes a table named `table`, a RuntimeLibrary for each library
// (reporting into `table.problem`) and finds every function with `LIST(HV_RUNTIME_FIND)`. The first problem met (a
// library, or one of its functions, missing) is the table's `problem`, for the log; the rest of the table stays usable
// only when there is none.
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

    /// Points `pointer` at the library's function `name`, or at nothing when it has none or did not open (a problem
    /// then, unless the library's own was told).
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

/// What every table of functions opened at run time has besides its pointers.
struct RuntimeFunctions {
    /// Why the table cannot be used (a library or one of its functions missing, or whatever else its opener found
    /// wrong); empty when every function was found.
    std::string problem;

    bool Ready() const { return problem.empty(); }
};

// NOLINTNEXTLINE(bugprone-macro-parentheses): the name is declared here, not used as a value
#define HV_RUNTIME_POINTER(library, function) decltype(&::function) function = nullptr;
#define HV_RUNTIME_FIND(library, function) (library).Find(#function, table.function);

} // namespace hv
