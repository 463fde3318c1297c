#pragma once
// The game search pop-up: a field and one row of the games whose name holds the typed text. Each search replaces the
// row; a search without hits empties it and shows the no-results note, so earlier hits never stay behind. The
// pop-up closes itself from its close button. The VIP room has its own look of it.
#include "lobby/scene/SlotLobbyGameCategoryHandler.h"

namespace hv {

class InputField;

class SearchGameView final : public SlotLobbyGameCategoryHandler {
public:
    static constexpr const char* kTemplate = "lobby/SearchPopup";
    static constexpr const char* kTemplateVIP = "lobby/SearchPopupVIP";
    static constexpr const char* kAllCategories = "0";
    static void Describe(Class<SearchGameView>& c);

    Ref<InputField> _SearchField;
    Ref<Object> _NoResults;
    std::string cid; // the category searched; empty for all

    /// Opens the pop-up on the current scene manager's pop-up canvas.
    static Ref<SearchGameView> Open();
    void Search(const std::string& key);
    void OnClickSearch();
    void OnClickClose();

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    // The field's event hands its text over by value.
    void OnSubmit(std::string text) { Search(text); } // NOLINT(performance-unnecessary-value-param)
    void OnFound(const GetSlotLobbyResponse& answer);
    void OnSearchRefused(const HTTPResponse& response);
};

} // namespace hv
