/*
 * Opens the game search pop-up, sends its searches and shows their answers in the category row it
 * inherits. Open stores the category to search in cid before the player can submit anything; the
 * button and the field's submit event start a search, and the answer comes back through
 * OnSearchAnswer, which replaces the row's content.
 */
#include "lobby/menus/SearchGameView.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/InputField.h"
#include "lobby/menus/LobbySubGameView.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/CasinoSlotRequest.h"

namespace hv {

void SearchGameView::Describe(Class<SearchGameView>& c) {
    c.Extends<SlotLobbyGameCategoryHandler>();
    c.Field("_SearchField", &SearchGameView::_SearchField);
    c.Field("_NoResults", &SearchGameView::_NoResults);
    c.Method("OnClickSearch", &SearchGameView::OnClickSearch);
    c.Method("OnClickClose", &SearchGameView::OnClickClose);
}

Ref<SearchGameView> SearchGameView::Open() {
    auto manager = ZentSceneManager::LocalInstance();
    Ref<Object> parent = manager ? manager->PopupCanvas() : nullptr;
    // With a sub-lobby open, the search looks in its category only.
    std::string cid;
    // Stays empty without a scene manager, a sub-lobby canvas or a LobbySubGameView under it, and
    // Search then covers all categories.
    if (auto subLobby = manager ? manager->SubLobbyCanvas() : nullptr)
        if (auto row = subLobby->GetInChildren<LobbySubGameView>()) cid = row->CID();
    const char* name = InVipRoom() ? kTemplateVIP : kTemplate;
    auto view = Engine::Get().GetAssets().Instantiate(name, parent)->Get<SearchGameView>();
    if (view) view->cid = cid;
    return view;
}

void SearchGameView::OnCreated() {
    // The base class sets itself up first, since this override replaces its OnCreated.
    SlotLobbyGameCategoryHandler::OnCreated();
    if (_SearchField) _SearchField->onSubmit.Add(Callback<std::string>::Bind(this, &SearchGameView::OnSubmit));
    if (_NoResults) _NoResults->SetActive(false);
}

void SearchGameView::OnClickSearch() {
    if (_SearchField) Search(_SearchField->Text());
}

// Empty values are replaced before sending: an empty cid becomes "0" for all categories, and an
// empty key becomes a single blank. With cid "12" and no text the request carries "12" and " ".
void SearchGameView::Search(const std::string& key) {
    StatusDialog::Show();
    CasinoSlotRequest::CreateSlotGameSearchRequest(
        StatusDialog::AnswerFor(Ref<Component>(this),
                                [this](const HTTPResponse& response) { OnSearchAnswer(response); }),
        false, UserProperty::LobbyType.value_or(""), false, cid.empty() ? kAllCategories : cid, key.empty() ? " " : key,
        false)
        ->SendReq();
}

void SearchGameView::OnSearchAnswer(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (response.responseStatus != ResponseStatus::Success) {
        // A failure without alert info leaves the row and the note as they were.
        if (!response.alertinfo) return;
        // The earlier results no longer answer what was asked: clear them and say why.
        FillContent(nullptr);
        // The note is hidden here because a failed search says nothing about whether there are
        // matching games.
        if (_NoResults) _NoResults->SetActive(false);
        AlertDialog::CreateServerAlert(response.alertinfo); // its buttons' commands run
        return;
    }
    auto answer = GetSlotLobbyResponse::Of(response);
    // Only the first category of the answer is shown. An answer that cannot be read counts as no
    // hits.
    auto hits = answer ? answer->FirstCategory() : nullptr;
    FillContent(hits); // nothing found: the row is emptied
    if (_NoResults) _NoResults->SetActive(!hits);
}

void SearchGameView::OnClickClose() { Destroy(Owner()); }

HV_COMPONENT(SearchGameView);

} // namespace hv
