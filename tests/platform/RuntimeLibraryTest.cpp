/*
 * Checks that a table of function pointers is filled from libraries opened by name at run time,
 * and that it keeps the first problem met. One macro list yields both the table's pointers and the
 * lookups. Open builds a table from two library names, and the test runs it over working and
 * failing pairs, comparing the readiness, the problem text and the pointers.
 */
#include "platform/RuntimeLibrary.h"

#include <cstring>
#include <gtest/gtest.h>

// Declared only, so that the table has a function that no library holds.
extern "C" int hv_function_no_library_has(int);

namespace hv {
namespace {

constexpr const char* kLibc = "libc.so.6";
constexpr const char* kAbsent = "libhv-absent.so.0";

// The first column names the library variables that Open declares, so the two must be renamed
// together.
#define HV_TEST_FUNCTIONS(X)                                                                                           \
    X(first, strlen)                                                                                                   \
    X(second, strnlen)                                                                                                 \
    X(second, hv_function_no_library_has)

struct TestTable : RuntimeFunctions {
    HV_TEST_FUNCTIONS(HV_RUNTIME_POINTER)
};

/// A table whose first library is `firstName` and second `secondName`, without its absent function when `withAbsent`
/// is false.
TestTable Open(const char* firstName, const char* secondName, bool withAbsent) {
    TestTable table;
    // Both libraries write to the same problem text, and first is opened before second, which
    // decides whose failure is told. They end with this function, while the pointers are called
    // later; those point into libc, which the process itself keeps loaded.
    const RuntimeLibrary first(firstName, table.problem), second(secondName, table.problem);
    if (withAbsent) {
        HV_TEST_FUNCTIONS(HV_RUNTIME_FIND)
    } else {
        first.Find("strlen", table.strlen);
        second.Find("strnlen", table.strnlen);
    }
    return table;
}

TEST(RuntimeLibraryTest, FindsEveryFunctionOrTellsTheFirstProblem) {
    struct Case {
        const char* name;
        const char* first;
        const char* second;
        bool withAbsent;
        std::string problem; // the start of the problem; empty when the table is ready
        bool strlenFound;
    };
    const std::string missingFunction = std::string("hv_function_no_library_has is missing from ") + kLibc;
    // In the last case the absent function fails too, but the library's problem came earlier and
    // stays.
    const Case cases[] = {
        {"every function there", kLibc, kLibc, false, "", true},
        {"a function missing", kLibc, kLibc, true, missingFunction, true},
        {"the second library missing", kLibc, kAbsent, false, kAbsent, true},
        {"a library missing before a function", kAbsent, kLibc, true, kAbsent, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestTable table = Open(c.first, c.second, c.withAbsent);
        EXPECT_EQ(table.Ready(), c.problem.empty());
        // Compares just the opening words. An empty expectation matches any text, so the Ready
        // check above covers that case.
        EXPECT_EQ(table.problem.substr(0, c.problem.size()), c.problem) << table.problem;
        EXPECT_EQ(table.hv_function_no_library_has, nullptr);
        // An assertion, so that a null pointer is not called on the next line.
        ASSERT_EQ(table.strlen != nullptr, c.strlenFound);
        if (c.strlenFound) EXPECT_EQ(table.strlen("four"), 4U);
    }
}

} // namespace
} // namespace hv
