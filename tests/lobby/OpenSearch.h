#pragma once
// The game search pop-up as the header's search button opens it, for tests and the bench.
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "lobby/menus/SearchGameView.h"
#include "lobby/menus/SlotGameSearchHandler.h"

namespace hv::test {

inline Ref<SearchGameView> OpenSearch() {
    Ref<Object> button = Engine::Get().GetWorld().Create("SearchButton");
    button->Add<SlotGameSearchHandler>()->OnClickSearch();
    Destroy(button);
    for (const char* name : {"SearchPopup", "SearchPopupVIP"})
        if (auto popup = Engine::Get().GetWorld().FindRoot(name)) return popup->Get<SearchGameView>();
    // A scene with a pop-up layer opens it there.
    Ref<Object> layer = ZentSceneManager::LocalPopupCanvas();
    return layer ? layer->GetInChildren<SearchGameView>(true) : nullptr;
}

} // namespace hv::test
