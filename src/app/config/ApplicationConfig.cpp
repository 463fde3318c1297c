/*
 * Keeps the process's one application configuration, its mode and the developer settings, and
 * turns dependency asset paths into loaded dependency lists. The shared objects sit in a single
 * State, which a process reset replaces as a whole. Instance and DeveloperConfig create their
 * objects on first use; UpdateMode swaps the configuration and then tells the sound and dialog
 * code through AppNeighbours.
 */
#include "app/config/ApplicationConfig.h"
#include "app/config/ZentCasinoApplicationConfig.h"
#include "app/core/AppNeighbours.h"
#include "app/core/GorvikUtils.h"
#include "app/core/ProcessStatics.h"
#include "base/Json.h"
#include "engine/Log.h"

namespace hv {

namespace {
// The edition's dependency assets, as a list of asset paths: the resource is the file name without ".asset".
constexpr const char* kDependencyAssetPaths =
    R"(["Assets/Zent/Games/Casino/Slots/Halvern/HVQT_Version_1/VarA/Config/HVQT_A_ApplicationDependenciess.asset",)"
    R"("Assets/Zent/Games/Casino/Slots/Halvern/HVQT_Version_1/VarA/Config/HVQT_A_ApplicationDependenciesSports.asset",)"
    R"("Assets/Zent/Games/Casino/Slots/Halvern/HVQT_Version_1/VarA/Config/HVQT_A_ApplicationDependenciesBRIX.asset"])";
constexpr std::string_view kAssetSuffix = ".asset";

struct State {
    std::unique_ptr<ApplicationConfig> instance;
    std::unique_ptr<ApplicationConfig> retired; // the last mode's, kept while a call of its own may still run
    std::unique_ptr<DeveloperSettings> developer;
    ApplicationConfig::Mode mode = ApplicationConfig::Mode::NONE;
};
// A function-local static is built on first use, so the state can be reached even while other
// globals are still being initialised.
State& TheState() {
    static State state;
    return state;
}
// The constant exists only so that its initialiser registers the reset at start-up.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { TheState() = State(); });
} // namespace

ApplicationConfig& ApplicationConfig::Instance() {
    auto& instance = TheState().instance;
    if (!instance) instance = std::make_unique<ZentCasinoApplicationConfig>();
    return *instance;
}

DeveloperSettings& ApplicationConfig::DeveloperConfig() {
    auto& developer = TheState().developer;
    if (developer) return *developer;
    std::shared_ptr<DeveloperSettings> loaded;
    try {
        loaded = DeveloperSettings::LoadConfig();
    } catch (const std::exception& e) {
        LogError("config", "the developer settings cannot be read: {}", e.what());
    }
    // Settings that are missing or fail to load are replaced by defaults, and these are kept: a
    // failed load is not tried again until a process reset.
    developer = loaded ? std::make_unique<DeveloperSettings>(*loaded) : std::make_unique<DeveloperSettings>();
    return *developer;
}

ApplicationConfig::Mode ApplicationConfig::AppMode() { return TheState().mode; }

void ApplicationConfig::UpdateMode(Mode mode) {
    GorvikUtils::Log("/!\\[ApplicationConfig] [UpdateMode] Mode = " + ToString(mode));
    auto& state = TheState();
    // Setting the same mode again keeps the present configuration and reloads nothing.
    if (state.mode == mode) return;
    // A reference from Instance() survives one mode change, because the old object moves here; the
    // next change overwrites `retired` and frees it.
    state.retired = std::move(state.instance);
    // The mode is set before Instance() builds the new configuration, so that AppMode() already
    // gives the new value during that work.
    state.mode = mode;
    auto& neighbours = AppNeighbours::Get();
    AppNeighbours::Call(neighbours.stopSoundTasks);
    Instance();
    // After the new configuration exists, so that the busy dialog reads the new mode's templates, not the old ones.
    AppNeighbours::Call(neighbours.reloadStatusDialog);
    AppNeighbours::Call(neighbours.reloadSoundConfig);
}

std::string ApplicationConfig::GetApplicationDependencyAssetPath(int index) {
    auto paths = Json::Parse(kDependencyAssetPaths);
    // The list has three entries, so 0 to 2 are valid; any other index gives an empty path, which
    // GetApplicationDependencyAssetByPath answers with null.
    if (index < 0 || static_cast<size_t>(index) >= paths.Count()) return {};
    return paths[index].Text();
}

// Drops the folders and a final ".asset": "a/b/Main.asset" gives "Main", and a plain "Main" stays
// as it is.
std::string ApplicationConfig::GetApplicationDependencyAssetName(const std::string& path) {
    if (path.empty()) return {};
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.ends_with(kAssetSuffix)) name.resize(name.size() - kAssetSuffix.size());
    return name;
}

std::shared_ptr<ApplicationDependencies>
ApplicationConfig::GetApplicationDependencyAssetByPath(const std::string& path) {
    if (path.empty()) return nullptr;
    // A failed read is logged and becomes null, so callers have one failure to check for and no
    // exception to catch.
    try {
        return ApplicationDependencies::Load(GetApplicationDependencyAssetName(path));
    } catch (const std::exception& e) {
        LogError("config", "the dependency asset of '{}' cannot be read: {}", path, e.what());
        return nullptr;
    }
}

std::shared_ptr<ApplicationDependencies> ApplicationConfig::Dependencies() {
    // Only a loaded list is kept. After a failure the caller gets null, and the next call tries to
    // load again.
    if (mDependencies) return mDependencies;
    mDependencies = Instance().LoadDependency();
    if (!mDependencies)
        GorvikUtils::Log("Unable To Load ApplicationDependency Loading Temp Dependency", ZENTLogType::Critical);
    return mDependencies;
}

} // namespace hv
