#pragma once
// A scratch asset folder for one test: files are written under it by relative name, and it is removed afterwards.
// The project's art is linked in, so that picture names resolve as they do in the game.
#include "platform/storage/TempFolder.h"
#include <filesystem>
#include <fstream>
#include <string>

namespace hv::test {

class AssetFolder {
public:
    AssetFolder() : mRoot(mFolder.Path()) {
        const char* project = std::getenv("HALVERN_ASSETS");
        if (project) std::filesystem::create_directory_symlink(std::filesystem::path(project) / "art", mRoot / "art");
    }

    void Write(const std::string& relative, const std::string& text) const {
        auto path = mRoot / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    std::string Root() const { return mRoot.string(); }
    std::string Path(const std::string& relative) const { return (mRoot / relative).string(); }

private:
    TempFolder mFolder;
    std::filesystem::path mRoot;
};

} // namespace hv::test
