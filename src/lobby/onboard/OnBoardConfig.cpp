/*
 * Builds the scenes and their steps from the asset's child elements and keeps the player's
 * progress in PlayerPrefs, outside these objects. That is why the setters are const and work on
 * the shared const configuration that Find and ForScene hand out. Reads and writes meet in the
 * same key, made from version, kind and scene id; reads also delete stale keys, while writes touch
 * the current key alone.
 */
#include "lobby/onboard/OnBoardConfig.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationDependencies.h"
#include "app/core/PlayerPrefs.h"

namespace hv {

namespace {
constexpr const char* kSkipKey = "_OBSK";
constexpr const char* kPlayedKey = "OBSP_";
constexpr const char* kPositionKey = "OBLP_";

/// Reads an integer preference after dropping the keys an earlier version (or none) used.
int64_t ReadFresh(const std::string& key, const std::vector<std::string>& stale, int64_t fallback) {
    // The comparison protects the current value when the old and new versions are equal: without
    // it the read would delete the very key it is about to return.
    for (const auto& old : stale)
        if (old != key && PlayerPrefs::HasKey(old)) PlayerPrefs::DeleteKey(old);
    return PlayerPrefs::GetInt(key, fallback);
}

std::string SceneKey(const std::string& version, const char* kind, int sceneId) {
    // For example "v2", "OBSP_" and 29 give "v2_OBSP_29".
    return version + "_" + kind + std::to_string(sceneId);
}

int IntOf(std::string_view text, FieldContext& ctx) { return static_cast<int>(fields::ParseInt(text, ctx)); }
} // namespace

bool SceneBasedOnBoarding::isAllPlayed() const {
    const std::string key = SceneKey(versionNew, kPlayedKey, sceneId);
    return ReadFresh(key, {SceneKey(versionOld, kPlayedKey, sceneId), kPlayedKey + std::to_string(sceneId)}, 0) == 1;
}

void SceneBasedOnBoarding::SetAllPlayed(bool played) const {
    PlayerPrefs::SetInt(SceneKey(versionNew, kPlayedKey, sceneId), played ? 1 : 0);
}

int SceneBasedOnBoarding::lastPlayedIndex() const {
    const std::string key = SceneKey(versionNew, kPositionKey, sceneId);
    // The fallback of -1 lets callers add one to get the next step: nothing shown yet leads to
    // position 0.
    return static_cast<int>(
        ReadFresh(key, {SceneKey(versionOld, kPositionKey, sceneId), kPositionKey + std::to_string(sceneId)}, -1));
}

void SceneBasedOnBoarding::SetLastPlayedIndex(int index) const {
    PlayerPrefs::SetInt(SceneKey(versionNew, kPositionKey, sceneId), index);
}

int SceneBasedOnBoarding::IndexOf(int key) const {
    for (size_t i = 0; i < OnBoardAssetInfoList.size(); ++i)
        if (OnBoardAssetInfoList[i].key == key) return static_cast<int>(i);
    return -1;
}

void OnBoardConfig::Describe(ConfigClass<OnBoardConfig>& c) {
    c.Field("versionNew", &OnBoardConfig::versionNew);
    c.Field("versionOld", &OnBoardConfig::versionOld);
}

// The skip uses the configuration's own versions and no scene id, for instance "v2_OBSK", so
// raising the versions of a single scene does not undo it.
bool OnBoardConfig::skipOnBoard() const { return ReadFresh(versionNew + kSkipKey, {versionOld + kSkipKey}, 0) == 1; }

void OnBoardConfig::SetSkipOnBoard(bool skip) const { PlayerPrefs::SetInt(versionNew + kSkipKey, skip ? 1 : 0); }

std::shared_ptr<const SceneBasedOnBoarding> OnBoardConfig::ForScene(int sceneId) const {
    for (const auto& scene : OnBoardSceneAssetInfoList)
        if (scene->sceneId == sceneId) return scene;
    return nullptr;
}

std::shared_ptr<const OnBoardConfig> OnBoardConfig::Find() {
    // The app mode's asset comes first; if it is absent or gives no OnBoardConfig, the asset with
    // the default name is tried.
    if (auto dependencies = ApplicationConfig::Instance().Dependencies(); dependencies && dependencies->_OnBoardConfig)
        if (auto config = dependencies->_OnBoardConfig->LoadConfig<OnBoardConfig>()) return config;
    if (!ZentConfig::Exists(kAssetName)) return nullptr;
    auto config = ZentConfig::Load(kAssetName);
    return config ? config->LoadConfig<OnBoardConfig>() : nullptr;
}

void OnBoardConfig::ReadChild(const AssetNode& child) {
    if (child.element != "Scene") return ZentConfig::ReadChild(child);
    auto scene = std::make_shared<SceneBasedOnBoarding>();
    auto text = [](std::string& out) {
        return [&out](std::string_view t, FieldContext& ctx) { FieldTraits<std::string>::Parse(t, out, ctx); };
    };
    // A scene's versions come from its own attributes, not from those of the enclosing
    // configuration.
    ConfigTypes::ReadRow({{"sceneId", [&](std::string_view t, FieldContext& ctx) { scene->sceneId = IntOf(t, ctx); }},
                          {"versionNew", text(scene->versionNew)},
                          {"versionOld", text(scene->versionOld)}},
                         child);
    for (const AssetNode& row : child.children) {
        if (row.element != "Step") {
            ZentConfig::ReadChild(row);
            continue;
        }
        OnBoardAssetInfo step;
        ConfigTypes::ReadRow({{"key", [&](std::string_view t, FieldContext& ctx) { step.key = IntOf(t, ctx); }},
                              {"prefab", text(step.prefab)}},
                             row);
        // Element order becomes showing order, and stored progress is a position in this list.
        // Reordering or inserting steps under an unchanged version makes saved progress point at a
        // different step.
        scene->OnBoardAssetInfoList.push_back(step);
    }
    // The manager keeps pointers to the steps inside this scene, so the step list must not change
    // once the configuration is in use.
    OnBoardSceneAssetInfoList.push_back(scene);
}

HV_CONFIG(OnBoardConfig);

} // namespace hv
