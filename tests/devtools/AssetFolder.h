#pragma once
// A scratch asset folder for one test: files are written under it by relative name, and it is removed afterwards.
// The project's art is linked in, so that picture names resolve as they do in the game.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace hv::test {

class AssetFolder {
public:
    AssetFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "halvern-assets-XXXXXX").string();
        mRoot = mkdtemp(pattern.data());
        const char* project = std::getenv("HALVERN_ASSETS");
        if (project) std::filesystem::create_directory_symlink(std::filesystem::path(project) / "art", mRoot / "art");
    }
    ~AssetFolder() { std::filesystem::remove_all(mRoot); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        auto path = mRoot / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::string Root() const { return mRoot.string(); }
    std::string Path(const std::string& relative) const { return (mRoot / relative).string(); }

private:
    std::filesystem::path mRoot;
};

} // namespace hv::test
