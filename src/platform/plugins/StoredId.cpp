#include "platform/plugins/StoredId.h"
#include "engine/platform/Storage.h"

#include <fstream>
#include <random>

namespace hv {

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

std::string StoredId::LoadOrCreate(const std::filesystem::path& file) {
    std::string id;
    std::ifstream(file) >> id;
    if (IsValid(id)) return id;
    id = Random();
    std::string error;
    WriteFileAtomic(file, id + "\n", FileAccess::OwnerOnly, error);
    return id;
}

} // namespace hv
