#pragma once
// Sets or clears an environment variable for one scope and puts back what it was: the tests of one binary share
// the environment when they run in one process.
#include <cstdlib>
#include <optional>
#include <string>

namespace hv::test {

class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : mName(name) {
        if (const char* was = std::getenv(name)) mWas = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { mWas ? setenv(mName, mWas->c_str(), 1) : unsetenv(mName); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* mName;
    std::optional<std::string> mWas;
};

} // namespace hv::test
