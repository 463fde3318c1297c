/*
 * Keeps one random id across runs: Get() takes it from memory, else from the file, else makes one
 * and queues its write, and Problem() waits for that write before it answers.
 */
#include "platform/plugins/StoredId.h"

#include <fstream>
#include <random>

namespace hv {

StoredId::StoredId(std::filesystem::path file) : mFile(std::move(file)) {}

std::string StoredId::Random() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device source;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (size_t i = 0; i < kDigits; ++i)
        id += kHex[digit(source)];
    return id;
}

bool StoredId::IsValid(std::string_view id) {
    return id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

const std::string& StoredId::Get() {
    if (!mId.empty()) return mId;
    std::string id;
    std::ifstream(mFile) >> id;
    // A missing file leaves id empty and a cut-short one has fewer than 32 digits, so both lead to
    // a new id.
    if (IsValid(id)) return mId = id;
    mId = Random();
    mWriter.emplace().Write(mFile, mId + "\n", FileAccess::OwnerOnly, true);
    return mId;
}

std::string StoredId::Problem() {
    if (!mWriter) return mProblem;
    mWriter->Flush();
    for (auto& problem : mWriter->TakeProblems())
        mProblem = std::move(problem.reason);
    return mProblem;
}

} // namespace hv
