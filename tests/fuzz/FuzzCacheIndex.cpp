// The picture cache's index file, as a damaged or hostile disk may leave it: it is loaded, asked for an address and
// must never hand out a file outside the cache folder.
#include "fuzz/FuzzSupport.h"
#include "media/images/ImageCaacheData.h"
#include <fstream>

HV_FUZZ_WITH_DATA

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    namespace fs = std::filesystem;
    ImageCaacheData::Unload();
    const fs::path index = ImageCaacheData::FilePath();
    fs::create_directories(index.parent_path());
    std::ofstream(index, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A picture inside the folder and one beside it, so that an entry naming either can be resolved.
    std::ofstream(index.parent_path() / "1700000000000.Zent") << "inside";
    std::ofstream(index.parent_path().parent_path() / "outside.Zent") << "outside";
    auto& cache = ImageCaacheData::Instance();
    const fs::path folder = fs::weakly_canonical(ImageCaacheData::FileURI());
    for (const auto& item : cache.ImageCacheDataCollection) {
        if (!item.ServerURL) continue;
        std::string local;
        if (!cache.GetLocalPath(*item.ServerURL, local)) continue;
        auto file = cache.ResolvedFile(local);
        if (!file) __builtin_trap(); // a handed-out address must resolve
        auto real = fs::weakly_canonical(*file);
        auto rel = real.lexically_relative(folder);
        if (rel.empty() || *rel.begin() == "..") __builtin_trap(); // and only inside the cache folder
    }
    return 0;
}
