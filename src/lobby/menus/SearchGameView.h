#pragma once
// The game search pop-up: a field and one row of the games whose name holds the typed text. Each search replaces the
// row; a search without hits empties it and shows the no-results note, so earlier hits never stay behind. The
// pop-up closes itself from its close button.
#include "lobby/scene/SlotLobbyGameCategoryHandler.h"

namespace hv {

class InputField;

class SearchGameView final : public SlotLobbyGameCategoryHandler {
public:
    static constexpr const char* kAllCategories = "0";
    static void Describe(Class<SearchGameView>& c);

    Ref<InputField> _Searchkey_Input;
    /// Hidden when a search starts: the no-results note, shown again when a search finds nothing.
    Ref<Object> go;
    std::string cid; // the category searched; empty for all

    /// Sends the search for the field's text (one blank for an empty field).
    void SearchGames();
    /// Shows the search's hits, or the no-results note when it found nothing.
    void FillSearchGames(const GetSlotLobbyResponse& answer);
    void OnClickClose();
    void PopupTurnedOff() override { OnClickClose(); }

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    // The field's event hands its text over by value; the search reads the field itself.
    void OnSubmit(std::string) { SearchGames(); } // NOLINT(performance-unnecessary-value-param)
    void OnSearchRefused(const HTTPResponse& response);
};

} // namespace hv
