#include "lobby/menus/SearchGameView.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/widgets/InputField.h"
#include "messages/ServerCall.h"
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

// The field takes the keys as soon as the search opens: the player came to type.
void SearchGameView::OnFirstFrame() {
    if (_Searchkey_Input) _Searchkey_Input->Focus();
}

void SearchGameView::SearchGames() {
    if (!_Searchkey_Input) return;
    if (go) go->SetActive(false);
    const std::string key = _Searchkey_Input->Text();
    ServerCall::Send(CasinoSlotRequest::CreateSlotGameSearchRequest({}, false, UserProperty::LobbyType.value_or(""),
                                                                    false, cid.empty() ? kAllCategories : cid,
                                                                    key.empty() ? " " : key, false),
                     Callback<const GetSlotLobbyResponse&>::Bind(this, &SearchGameView::FillSearchGames),
                     Callback<const HTTPResponse&>::Bind(this, &SearchGameView::OnSearchRefused));
}

void SearchGameView::FillSearchGames(const GetSlotLobbyResponse& answer) {
    auto hits = answer.FirstCategory();
    FillContent(hits); // nothing found: the row is emptied
    if (go) go->SetActive(!hits);
}

void SearchGameView::OnSearchRefused(const HTTPResponse& response) {
    if (!response.alertinfo) return;
    // The earlier results no longer answer what was asked: clear them (the call said why).
    FillContent(nullptr);
    if (go) go->SetActive(false);
}

void SearchGameView::OnClickClose() { Destroy(Owner()); }

HV_COMPONENT(SearchGameView);

} // namespace hv
