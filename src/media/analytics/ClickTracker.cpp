/*
 * Gathers identities and info pairs for a button and turns each click into one log event. Set-up
 * calls fill the two collections and put the click handler at the front of the button's listeners;
 * the click then picks one identity, packs the pairs as JSON and passes both to
 * DataCollectionNotifier. A click with no identity or no pairs logs nothing, so both must be set
 * beforehand.
 */
#include "media/analytics/ClickTracker.h"

#include "base/Json.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "media/analytics/DataCollectionManager.h"
#include "media/analytics/DataCollectionNotifier.h"

#include <algorithm>

namespace hv {

HV_COMPONENT(ClickTracker);

void ClickTracker::SetButtonId(int buttonId, const std::string& buttonName, Ref<Button> button,
                               std::optional<int> view) {
    // An id that is already listed ends the call here, so its button's handler is not moved
    // either. A new one is stored with the variant "-1".
    bool known =
        std::any_of(_ClickDataItems.begin(), _ClickDataItems.end(), [&](auto& d) { return d.ButtonId == buttonId; });
    if (!known) SetButtonId(ClickData(buttonId, buttonName, view, "-1"), button);
}

// The first entry of a button id wins; a repeat leaves the list as it is but still moves the
// handler to the front.
void ClickTracker::SetButtonId(const ClickData& data, Ref<Button> button) {
    bool known = std::any_of(_ClickDataItems.begin(), _ClickDataItems.end(),
                             [&](auto& d) { return d.ButtonId == data.ButtonId; });
    if (!known) _ClickDataItems.push_back(data);
    PutFirst(button);
}

void ClickTracker::PutFirst(const Ref<Button>& button) {
    if (!button) return;
    // Removing before adding keeps one registration however often this runs, so a click is logged
    // once. Being first, the handler runs before listeners that are already there.
    auto handler = Callback<>::Bind(this, &ClickTracker::OnButtonClicked);
    button->onClick.Remove(handler);
    button->onClick.AddFirst(handler);
}

void ClickTracker::SetButtonInfo(const std::string& value) {
    // DefaultKey counts the pairs held, named ones too: the first value gets "k1", and one added
    // after a single named pair gets "k2".
    if (!value.empty()) mClickInfo.emplace(DefaultKey(), value);
}

void ClickTracker::SetButtonInfo(const std::string& key, const std::string& value) {
    // emplace leaves an existing key alone, so the first value set for a key stays.
    if (!key.empty() && !value.empty()) mClickInfo.emplace(key, value);
}

// Finds the tracker on the button's object or adds one, so that info can be set before any
// identity is. Null only for a null button.
Ref<ClickTracker> ClickTracker::Of(const Ref<Button>& button) {
    if (!button) return nullptr;
    auto tracker = button->Owner()->Get<ClickTracker>();
    return tracker ? tracker : button->Owner()->Add<ClickTracker>();
}

void ClickTracker::SetButtonInfo(Ref<Button> button, const std::string& value) {
    if (auto tracker = Of(button)) tracker->SetButtonInfo(value);
}

void ClickTracker::SetButtonInfo(Ref<Button> button, const std::string& key, const std::string& value) {
    if (auto tracker = Of(button)) tracker->SetButtonInfo(key, value);
}

// Unlike the static SetButtonInfo, this adds no tracker: a button without one stays as it is.
void ClickTracker::AttachClickTracker(Ref<Button> button) {
    if (!button) return;
    if (auto tracker = button->Owner()->Get<ClickTracker>()) tracker->PutFirst(button);
}

void ClickTracker::OnButtonClicked() {
    if (_ClickDataItems.empty()) return;
    auto view = DataCollectionManager::ActiveView ? DataCollectionManager::ActiveView() : std::nullopt;
    // With identities for views 3 and 7, active view 7 picks the second, while view 9 or no active
    // view falls back to the first. An identity without a view matches no view, so it is used only
    // as that fallback.
    auto it = std::find_if(_ClickDataItems.begin(), _ClickDataItems.end(),
                           [&](auto& d) { return view && d.ViewId == view->first; });
    const ClickData& identity = it != _ClickDataItems.end() ? *it : _ClickDataItems.front();
    if (mClickInfo.empty()) return;
    Json info = Json::MakeObject();
    for (auto& [key, value] : mClickInfo)
        info.SetText(key, value);
    mLast.emplace(identity, mClickInfo);
    DataCollectionNotifier::LogClickEvent(identity, info);
}

} // namespace hv
