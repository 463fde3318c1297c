#include "lobby/menus/SearchGameView.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/widgets/InputField.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "slots/lobby/SlotLobbyResponse.h"
#include "slots/records/CasinoSlotRequest.h"

namespace hv {

void SearchGameView::Describe(Class<SearchGameView>& c) {
    c.Extends<SlotLobbyGameCategoryHandler>();
    c.Field("_Searchkey_Input", &SearchGameView::_Searchkey_Input);
    c.Field("go", &SearchGameView::go);
    c.Method("SearchGames", &SearchGameView::SearchGames);
    c.Method("OnClickClose", &SearchGameView::OnClickClose);
}

void SearchGameView::OnCreated() {
    SlotLobbyGameCategoryHandler::OnCreated();
    if (_Searchkey_Input) _Searchkey_Input->onSubmit.Add(Callback<std::string>::Bind(this, &SearchGameView::OnSubmit));
    if (go) go->SetActive(false);
}

void SearchGameView::SearchGames() {
    if (!_Searchkey_Input) return;
    StatusDialog::Show();
    if (go) go->SetActive(false);
    const std::string key = _Searchkey_Input->Text();
    CasinoSlotRequest::CreateSlotGameSearchRequest(
        StatusDialog::AnswerFor(Ref<Component>(this),
                                [this](const HTTPResponse& response) { FillSearchGames(response); }),
        false, UserProperty::LobbyType.value_or(""), false, cid.empty() ? kAllCategories : cid, key.empty() ? " " : key,
        false)
        ->SendReq();
}

void SearchGameView::FillSearchGames(const HTTPResponse& response) {
    StatusDialog::Hide();
    if (response.responseStatus != ResponseStatus::Success) {
        if (!response.alertinfo) return;
        // The earlier results no longer answer what was asked: clear them and say why.
        FillContent(nullptr);
        AlertDialog::CreateServerAlert(response.alertinfo); // its buttons' commands run
        return;
    }
    auto answer = GetSlotLobbyResponse::Parse(response.responseData);
    auto hits = answer ? answer->FirstCategory() : nullptr;
    FillContent(hits); // nothing found: the row is emptied
    if (go) go->SetActive(!hits);
}

void SearchGameView::OnClickClose() { Destroy(Owner()); }

HV_COMPONENT(SearchGameView);

} // namespace hv
