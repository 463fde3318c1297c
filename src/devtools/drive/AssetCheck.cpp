#include "devtools/drive/AssetCheck.h"
#include "app/config/ApplicationDependencies.h"
#include "app/config/ZentConfig.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Scenes.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include <algorithm>
#include <filesystem>
#include <map>

namespace hv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLanguages[] = {"en", "it"};
constexpr int kFramesPerAsset = 2;

/// A theme style is a component's fields without the component: reads them into one of its class.
void ReadStyle(const AssetNode& style, const std::string& className) {
    ContextWithoutObjects ctx(style.Where());
    const ClassInfo* info = Registry::Find(className);
    if (!info) ctx.Fail("unknown class '" + className + "'");
    if (!info->make) return; // an abstract base: its fields are checked where a concrete class uses the style
    auto component = info->Make();
    for (auto& [field, text] : style.attributes) {
        if (field == "name" || field == "class" || field == "base") continue;
        auto* setter = info->FindField(field);
        if (!setter) {
            // NOLINTNEXTLINE(performance-inefficient-string-concatenation): only on the error path
            ctx.Fail("class '" + className + "' has no field '" + field + "'");
        }
        (*setter)(component.get(), text, ctx);
    }
}

/// Collects the errors logged while it lives, each prefixed with the asset being checked.
class LoggedErrors {
public:
    explicit LoggedErrors(std::vector<std::string>& faults) : mFaults(faults) {
        log::SetSink([this](LogLevel level, std::string_view channel, std::string_view text) {
            if (level != LogLevel::Error) return;
            mFaults.push_back(mAsset + ": logged " + std::string(channel) + ": " + std::string(text));
        });
    }
    ~LoggedErrors() { log::SetSink(nullptr); }
    void Checking(std::string asset) { mAsset = std::move(asset); }

private:
    std::vector<std::string>& mFaults;
    std::string mAsset;
};

/// Runs `fn`, turning an exception into a fault.
template <class F> void Try(const std::string& asset, std::vector<std::string>& faults, F&& fn) {
    try {
        fn();
    } catch (const AssetError& e) {
        faults.push_back(e.what());
    } catch (const std::exception& e) {
        faults.push_back(asset + ": " + e.what());
    }
}

void CheckTexts(Engine& engine, std::vector<std::string>& faults, LoggedErrors& logged) {
    logged.Checking("text tables");
    Try("text tables", faults, [&] { engine.GetTexts().Load(); });
    fs::path folder = engine.GetAssets().PathOf("text");
    if (!fs::is_directory(folder)) return;
    std::map<std::string, std::string> seen; // key -> where
    for (auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        Try(entry.path().string(), faults, [&] {
            auto table = Assets::ParseFile(entry.path().string());
            for (auto& t : table->children) {
                const std::string* key = t.Attr("key");
                if (!key) continue; // Texts::Load reports it
                auto [at, fresh] = seen.emplace(*key, t.Where());
                if (!fresh) faults.push_back(t.Where() + ": text key '" + *key + "' is also at " + at->second);
                for (auto* language : kLanguages)
                    if (auto* text = t.Attr(language); !text || text->empty())
                        faults.push_back(t.Where() + ": text key '" + *key + "' has no '" + language + "' text");
            }
        });
    }
}

void CheckTheme(Engine& engine, std::vector<std::string>& faults, LoggedErrors& logged) {
    Assets& assets = engine.GetAssets();
    std::string path = assets.PathOf("theme.xml");
    if (!fs::exists(path)) return;
    logged.Checking(path);
    Try(path, faults, [&] {
        assets.LoadTheme();
        auto theme = Assets::ParseFile(path);
        for (auto& entry : theme->children) {
            if (entry.element != "Style") continue;
            const std::string* cls = entry.Attr("class");
            if (!cls) continue; // LoadTheme reports it
            Try(path, faults, [&] { ReadStyle(entry, *cls); });
        }
    });
}

/// A button or a switch hears a tap only through something drawn on it or below it that takes pointers: a label
/// alone leaves the tap to whatever lies behind, so such a button can never be pressed.
void CheckTappable(const Ref<Object>& root, const std::string& asset, std::vector<std::string>& faults) {
    std::vector<Ref<Selectable>> controls;
    root->GetAllInChildren(controls, true);
    for (auto& control : controls) {
        std::vector<Ref<Graphic>> graphics;
        control->Owner()->GetAllInChildren(graphics, true);
        if (std::none_of(graphics.begin(), graphics.end(), [](const Ref<Graphic>& g) { return g->raycastTarget; }))
            faults.push_back(asset + ": '" + control->Owner()->Name() +
                             "' has a control with nothing on it or below it that takes a tap");
    }
}

void CheckTemplates(Engine& engine, std::vector<std::string>& faults, LoggedErrors& logged) {
    Assets& assets = engine.GetAssets();
    for (auto& name : assets.List("templates")) {
        Ref<Object> canvas = engine.GetWorld().Create("AssetCheck");
        canvas->Add<Canvas>();
        logged.Checking("template " + name);
        Try("template " + name, faults, [&] {
            Ref<Object> instance = assets.Instantiate(name, canvas);
            CheckTappable(instance, "template " + name, faults);
            engine.RunFrames(kFramesPerAsset);
        });
        DestroyNow(canvas);
        engine.RunFrames(1);
    }
}

/// Where a scene's manager names both, an alert takes the taps over the busy dialog: an alert raised while a request
/// still waits (no network, a lost connection) must be answerable, or nothing ends that wait.
void CheckAlertsOverBusy(Engine& engine, const std::string& scene, std::vector<std::string>& faults) {
    auto manager = engine.GetWorld().FindComponent<ZentSceneManager>();
    if (!manager || !manager->AlertCanvas() || !manager->StatusDialogCanvas()) return;
    auto cover = [&](const Ref<Object>& canvas) {
        Ref<Object> sheet = engine.GetWorld().Create("AssetCheckCover", canvas);
        sheet->SetAnchors({0, 0}, {1, 1});
        sheet->Add<Image>();
        return sheet;
    };
    Ref<Object> alert = cover(manager->AlertCanvas()), busy = cover(manager->StatusDialogCanvas());
    engine.GetUi().Layout();
    Vec2i screen = engine.GetUi().ScreenPixels();
    Ref<Object> hit = engine.GetUi().HitTest({screen.x / 2.f, screen.y / 2.f});
    if (hit != alert)
        faults.push_back("scene " + scene + ": an alert does not take the taps: " +
                         (hit == busy ? std::string("the busy dialog's canvas is over it")
                                      : "'" + (hit ? hit->Name() : std::string("nothing")) + "' is over it"));
    DestroyNow(alert);
    DestroyNow(busy);
}

void CheckScenes(Engine& engine, std::vector<std::string>& faults, LoggedErrors& logged) {
    for (auto& name : engine.GetAssets().List("scenes")) {
        logged.Checking("scene " + name);
        Try("scene " + name, faults, [&] {
            engine.GetScenes().Load(name);
            // Before the scene's first frame: its start-up may move on to another scene (the launch screen does,
            // once its clip ends) and the check would then look at that one's canvases.
            CheckAlertsOverBusy(engine, name, faults);
            for (auto& root : engine.GetWorld().Roots())
                CheckTappable(root, "scene " + name, faults);
            engine.RunFrames(kFramesPerAsset);
        });
    }
    engine.GetWorld().ClearScene();
    engine.RunFrames(1);
}

void CheckConfigs(Engine& engine, std::vector<std::string>& faults, LoggedErrors& logged) {
    Assets& assets = engine.GetAssets();
    for (auto& name : assets.List("config")) {
        logged.Checking("configuration " + name);
        Try("configuration " + name, faults, [&] {
            auto root = assets.Config(name);
            // The dependency lists of the app modes are the one kind of configuration that is not a ZentConfig.
            if (root->element == "ApplicationDependencies") {
                ApplicationDependencies::Load(name);
                return;
            }
            ZentConfig::FromAsset(*root, name);
        });
    }
}

} // namespace

std::vector<std::string> AssetCheck::Run(Engine& engine) {
    std::vector<std::string> faults;
    LoggedErrors logged(faults);
    CheckTexts(engine, faults, logged);
    CheckTheme(engine, faults, logged);
    CheckTemplates(engine, faults, logged);
    CheckScenes(engine, faults, logged);
    CheckConfigs(engine, faults, logged);
    return faults;
}

} // namespace hv
