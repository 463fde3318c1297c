#include "messages/MessagesNeighbours.h"

#include "app/nav/ViewController.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace hv {

namespace {

/// A root of the scene by name, or the first canvas of the scene. Objects that outlive scenes (the web view's
/// drawing surface, for one) are not the scene's: a dialog placed on them would stay over every scene after it.
Ref<Object> NamedCanvas(std::string_view name) {
    if (!Engine::Exists()) return nullptr;
    auto& world = Engine::Get().GetWorld();
    if (auto root = world.FindRoot(name)) return root;
    for (auto& root : world.Roots())
        if (!root->IsPersistent())
            if (auto canvas = root->GetInChildren<Canvas>()) return canvas->Owner();
    return nullptr;
}

/// The current scene manager's canvas of that kind (alerts and the busy dialog go over the scene's pop-ups): the one
/// the navigator knows, which a new scene's manager becomes as it is made, before its first frame; in a scene whose
/// manager names none, or with no manager, a canvas found as NamedCanvas finds it.
Ref<Object> SceneCanvas(Ref<Object> (ZentSceneManager::*canvas)() const, std::string_view name) {
    Ref<ZentSceneManager> manager;
    if (ViewController::IsActive()) manager = ViewController::pInstance()->ZentSceneManager();
    if (!manager) manager = ZentSceneManager::LocalInstance();
    if (manager)
        if (auto own = ((*manager).*canvas)()) return own;
    return NamedCanvas(name);
}

MessagesNeighbours Defaults() {
    MessagesNeighbours n;
    n.alertCanvas = [] { return SceneCanvas(&ZentSceneManager::AlertCanvas, "AlertCanvas"); };
    n.statusDialogCanvas = [] { return SceneCanvas(&ZentSceneManager::StatusDialogCanvas, "StatusDialogCanvas"); };
    return n;
}

MessagesNeighbours& Instance() {
    static MessagesNeighbours neighbours = Defaults();
    return neighbours;
}

} // namespace

MessagesNeighbours& MessagesNeighbours::Get() { return Instance(); }

void MessagesNeighbours::Reset() { Instance() = Defaults(); }

} // namespace hv
