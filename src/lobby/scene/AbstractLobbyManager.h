#pragma once
// The base of every lobby scene's manager: it becomes the navigator's scene manager as soon as it is created, then
// runs Init. The games view a manager feeds derives from AbstractSlotLobbyGames.
#include "app/nav/ZentSceneManager.h"
#include "base/Value.h"

namespace hv {

class AbstractLobbyManager : public ZentSceneManager {
public:
    static void Describe(Class<AbstractLobbyManager>& c);
    virtual void Init() = 0;
    void OnCreated() override;
};

/// The games view of a lobby. FillGames gets the parsed lobby answer as its first item, or nothing after a failure;
/// FillExtra the carousel and tall-card answer, or nothing.
class AbstractSlotLobbyGames : public Component {
public:
    static void Describe(Class<AbstractSlotLobbyGames>& c) {}
    virtual void Init() = 0;
    virtual void FillGames(const Args& dataList) = 0;
    virtual void FillExtra(const std::optional<Args>& dataList) {}
};

} // namespace hv
