/*
 * Sends the player's self-exclusion choice and shows when the exclusion ends. OnCreated captions
 * the unit drop-down, OnClickSubmit turns its index into the unit name the request carries, and
 * SelfExclusionListener shows the end time or the answer's alert. The listener then closes the
 * pop-up together with the settings object that SetAsset may have received.
 */
#include "operator/responsible/SelfExclusionPopupHandler.h"
#include "base/DateTime.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "net/AuthRequest.h"

#include <charconv>

namespace hv {

HV_COMPONENT(SelfExclusionPopupHandler);

namespace {
constexpr const char* kChannel = "SelfExclusion";
/// The drop-down's captions, by unit.
constexpr const char* kUnitKeys[] = {"SELFEX_MINUTES", "SELFEX_HOURS", "SELFEX_DAYS", "SELFEX_MONTHS", "SELFEX_YEARS"};
} // namespace

void SelfExclusionData::Describe(JsonFields<SelfExclusionData>& f) {
    // The four values are nested under "sePref" and stay text; EndMs converts the end date when it
    // is needed.
    f.Custom([](const Json& node, SelfExclusionData& out) {
        const Json pref = node["sePref"];
        out.Type = pref["type"].Text();
        out.Value = pref["value"].Text();
        out.StartDate = pref["startDate"].Text();
        out.EndDate = pref["endDate"].Text();
    });
}

std::optional<int64_t> SelfExclusionData::EndMs() const {
    int64_t ms = 0;
    auto [end, error] = std::from_chars(EndDate.data(), EndDate.data() + EndDate.size(), ms);
    // The whole text must be a number: "1700x" stops at the x and is refused, as are an empty text
    // and a value too large for int64_t.
    if (EndDate.empty() || error != std::errc() || end != EndDate.data() + EndDate.size()) return std::nullopt;
    return ms;
}

// The order must match kUnitKeys, since one drop-down index serves both lists: index 2 shows
// SELFEX_DAYS and sends "DAY".
const std::vector<std::string>& SelfExclusionPopupHandler::TimeList() {
    static const std::vector<std::string> units = {"MINUTE", "HOUR", "DAY", "MONTH", "YEAR"};
    return units;
}

std::optional<std::string> SelfExclusionPopupHandler::EndMessage(const SelfExclusionData& answer) {
    auto end = answer.EndMs();
    if (!end) return std::nullopt;
    return Text("SELFEX_UNTIL") + DateTime::Local(*end).Format("yyyy-MM-dd HH:mm");
}

void SelfExclusionPopupHandler::Describe(Class<SelfExclusionPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("count", &SelfExclusionPopupHandler::count);
    c.Field("unitDropDown", &SelfExclusionPopupHandler::unitDropDown);
    c.Method("OnClickSubmit", &SelfExclusionPopupHandler::OnClickSubmit);
    c.Method("OnClickClose", &SelfExclusionPopupHandler::OnClickClose);
}

void SelfExclusionPopupHandler::OnCreated() {
    if (!unitDropDown) return;
    std::vector<std::string> captions;
    for (const char* key : kUnitKeys)
        captions.push_back(Text(key));
    // The choice is read before the options are replaced and put back after, so setting the
    // captions does not change the selected unit.
    const int chosen = unitDropDown->Value();
    unitDropDown->SetOptions(captions);
    unitDropDown->SetValue(chosen);
}

void SelfExclusionPopupHandler::SetAsset(Value, const Args& data) {
    for (const Value& item : data)
        if (auto* settings = item.Get<Ref<Object>>()) mSettings = *settings;
}

void SelfExclusionPopupHandler::OnClickSubmit() {
    const auto& units = TimeList();
    const int chosen = unitDropDown ? unitDropDown->Value() : 0;
    // The index is clamped to the list: -1 gives "MINUTE" and 7 gives "YEAR". A missing drop-down
    // counts as index 0.
    unitValue = units[static_cast<size_t>(std::clamp<int>(chosen, 0, static_cast<int>(units.size()) - 1))];
    auto request = HttpRefactoring::AuthRequest::CreateRequest(
        RequestType::POST, URIList::SELF_EXCLUSION,
        ServerCall::Busy(HTTPResponseDelegate::Bind(this, &SelfExclusionPopupHandler::SelfExclusionListener)),
        HttpRequestPriority::DEFAULT);
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ZentTocken});
    Json body = Json::MakeObject();
    body.SetText("type", unitValue).SetText("value", count ? count->Text() : std::string());
    request->AddData(body);
    request->SendReq();
}

void SelfExclusionPopupHandler::SelfExclusionListener(const HTTPResponse& response) {
    // A successful answer without a readable end date is logged and shows no dialog.
    if (response.responseStatus == ResponseStatus::Success) {
        auto answer = ParseRecord<SelfExclusionData>(response.responseData);
        if (auto message = answer ? EndMessage(*answer) : std::nullopt)
            AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(*message));
        else
            LogInfo(kChannel, "Not a valid date");
    } else if (response.alertinfo) {
        AlertDialog::Create(response.alertinfo);
    }
    // Both objects are closed whatever the answer was, a refusal included. The settings go first,
    // because mSettings belongs to the component on the pop-up destroyed next.
    if (mSettings) Destroy(mSettings);
    Destroy(Owner());
}

void SelfExclusionPopupHandler::OnClickClose() { Destroy(Owner()); }

} // namespace hv
