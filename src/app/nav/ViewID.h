#pragma once
// A view's identifier: every screen the client shows is a view of one scene. Identifiers are made once, by the
// registry (ZENTGameState), and handed around as pointers to its entries, which live for the process; a null
// pointer is "no view". Features never build identifiers of their own.
//
// View equality (ViewID::AreEqual) is by number only: two views are equal when both numbers are the same and not
// negative. A scene reference (SceneID, number -1) is therefore never equal to anything under view equality, not even
// to itself; SceneID::AreEqual compares scenes. Names and scenes are never compared.
#include "base/Value.h"
#include <optional>
#include <string>

namespace hv {

class SceneID;

class ViewID {
public:
    enum class Type { Scene = 0, View = 1 };

    ViewID() = default;
    /// A view of `scene`; it joins the scene's list of views.
    ViewID(int id, std::string name, const SceneID* scene);
    ViewID(const ViewID&) = delete; // registry entries are shared by address, never copied
    ViewID& operator=(const ViewID&) = delete;
    virtual ~ViewID() = default;

    int ViewId = -1;
    std::string ViewName;
    const SceneID* Scene = nullptr;
    /// Data attached at run time, shared by everyone who uses this entry (the slot loaders keep a game id here).
    mutable std::optional<Args> ViewData;

    void SetViewData(std::optional<Args> datas) const { ViewData = std::move(datas); }
    Type ViewType() const { return ViewId >= 0 ? Type::View : Type::Scene; }

    /// View equality: both null, or both views with the same number that is not negative.
    static bool AreEqual(const ViewID* a, const ViewID* b) {
        if (!a || !b) return a == b;
        return a->ViewId >= 0 && a->ViewId == b->ViewId;
    }
    /// True when `other` is a view with this object's non-negative number. A scene's Equals is its own.
    virtual bool Equals(const ViewID* other) const { return other && ViewId >= 0 && other->ViewId == ViewId; }
    /// How logs write it: a view by its name, a scene reference by its scene's name.
    virtual std::string LogName() const { return ViewName; }
};

} // namespace hv
