#pragma once
// A scene's identifier, itself a view identifier (a "scene reference", number -1, its own Scene): asking the
// navigator for it means "load this scene and show its default view". Scene equality (SceneID::AreEqual) is by
// scene number between scene references.
#include "app/nav/ViewID.h"
#include <vector>

namespace hv {

class SceneID : public ViewID {
public:
    SceneID(int id, std::string name) : SceneId(id), SceneName(std::move(name)) { Scene = this; }

    int SceneId = -1;
    std::string SceneName;
    const ViewID* DefaultView = nullptr;

    /// Scene equality: both null, or both scene references of the same scene number.
    static bool AreEqual(const SceneID* a, const SceneID* b) {
        if (!a || !b) return a == b;
        return a->ViewType() == Type::Scene && b->ViewType() == Type::Scene && a->SceneId == b->SceneId;
    }
    bool Equals(const ViewID* other) const override {
        auto* scene = dynamic_cast<const SceneID*>(other);
        return scene && scene->ViewType() == Type::Scene && scene->SceneId == SceneId;
    }
    std::string LogName() const override { return SceneName; }
    /// Its views, in the order they were built.
    const std::vector<const ViewID*>& Views() const { return mViews; }

private:
    friend class ViewID;
    mutable std::vector<const ViewID*> mViews;
};

} // namespace hv
