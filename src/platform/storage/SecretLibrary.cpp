#include "platform/storage/SecretLibrary.h"

#include "platform/RuntimeLibrary.h"

namespace hv {
namespace {

constexpr const char* kSoname = "libsecret-1.so.0";

SecretLibrary Open() {
    SecretLibrary library;
    const RuntimeLibrary secret(kSoname, library.problem);
    if (!secret.IsOpen()) return library;
#define HV_SECRET_FIND(name) secret.Find(#name, library.name);
    HV_SECRET_FUNCTIONS(HV_SECRET_FIND)
#undef HV_SECRET_FIND
    return library;
}

} // namespace

const SecretLibrary& SecretLibrary::Get() {
    static const SecretLibrary library = Open();
    return library;
}

} // namespace hv
