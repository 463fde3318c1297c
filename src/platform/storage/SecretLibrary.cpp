/*
 * Opens the keyring's client library and fills its function table once, keeping any failure in the
 * table's `problem` for callers to report.
 */
#include "platform/storage/SecretLibrary.h"

namespace hv {
namespace {

constexpr const char* kSoname = "libsecret-1.so.0";

SecretLibrary Open() {
    SecretLibrary table;
    const RuntimeLibrary secret(kSoname, table.problem);
    HV_SECRET_FUNCTIONS(HV_RUNTIME_FIND)
    return table;
}

} // namespace

const SecretLibrary& SecretLibrary::Get() {
    static const SecretLibrary library = Open();
    return library;
}

} // namespace hv
