/*
 * Loads each scene at each reference size, runs the client's frames until it settles, then saves
 * the screen as a PNG. Failures are collected as text beside the list of written files, so one bad
 * scene does not end the run.
 */
#include "devtools/drive/Gallery.h"
#include "engine/Assets.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "platform/video/SavePng.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fmt/format.h>

namespace hv {

std::vector<std::string> Gallery::SceneNames(Assets& assets) {
    auto names = assets.List("scenes");
    // The stable partition keeps the order of List within both groups.
    std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("Gallery_"); });
    return names;
}

std::vector<std::string> Gallery::Shoot(Client& client, const std::string& folder, std::vector<std::string>& failures) {
    std::filesystem::create_directories(folder);
    Engine& engine = client.GetEngine();
    // Rounded up, so a scene gets no less than kSettleSeconds of game time.
    const int settleFrames = static_cast<int>(std::ceil(kSettleSeconds / Clock::kFrameSeconds));
    std::vector<std::string> written;
    for (auto& name : SceneNames(engine.GetAssets()))
        for (Vec2i size : kSizes) {
            try {
                engine.GetUi().SetScreenPixels(size);
                engine.GetScenes().Load(name);
                for (int i = 0; i < settleFrames; ++i)
                    client.Frame();
            } catch (const std::exception& e) {
                failures.push_back(name + ": " + e.what());
                // Leaves only the loop over sizes: a scene that throws at the first size is not
                // tried at the second.
                break;
            }
            int w = 0, h = 0;
            auto pixels = client.Screenshot(w, h);
            std::string file = fmt::format("{}/{}-{}x{}.png", folder, name, size.x, size.y);
            // Starts after the folder and its separator, so only slashes in the scene name change:
            // "a/b" gives "a_b-1334x750.png".
            std::replace(file.begin() + static_cast<long>(folder.size()) + 1, file.end(), '/', '_');
            if (SavePng(file, pixels, w, h))
                written.push_back(file);
            else
                failures.push_back("cannot write " + file);
        }
    return written;
}

} // namespace hv
