/*
 * Writes the busy dialog's title and message to their labels, and separately switches particle
 * effects with the dialog's visibility. OnCreated puts up the loading title; SetAsset then
 * overwrites just the texts it is given. StatusDialogueParticles shares no state with the view and
 * follows its own enabling and disabling.
 */
#include "messages/StatusDialougeHandler.h"

#include "engine/Engine.h"
#include "engine/Texts.h"
#include "messages/MessagesNeighbours.h"

namespace hv {

namespace {

constexpr const char* kLoadingKey = "TITLE_LOADING";

void Fill(const Ref<Label>& label, const std::string& text, LabelCasing casing) {
    AssetParser::SetText(label, AssetParser::Cased(text, casing));
}

std::shared_ptr<StatusDialougeText> TextAt(const Args& data, size_t i) {
    // A list too short for the index gives null, so a title may be passed alone.
    return i < data.Size() ? data[i].As<StatusDialougeText>() : nullptr;
}

} // namespace

void StatusDialougeHandler::Describe(Class<StatusDialougeHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_TitleCasing", &StatusDialougeHandler::_TitleCasing);
    c.Field("_Title", &StatusDialougeHandler::_Title);
    c.Field("_BodyCasing", &StatusDialougeHandler::_BodyCasing);
    c.Field("_Body", &StatusDialougeHandler::_Body);
}
HV_COMPONENT(StatusDialougeHandler);

void StatusDialougeHandler::OnCreated() { SetTitle(Engine::Get().GetTexts().Get(kLoadingKey), _TitleCasing); }

void StatusDialougeHandler::SetAsset(Value, const Args& data) {
    // A casing that comes with the text applies to that text alone: _TitleCasing is not changed,
    // and the next title without a casing uses it again.
    if (auto title = TextAt(data, 0); title && !title->Text.empty())
        SetTitle(title->Text, title->Casing.value_or(_TitleCasing));
    if (auto body = TextAt(data, 1); body && !body->Text.empty())
        SetBody(body->Text, body->Casing.value_or(_BodyCasing));
}

void StatusDialougeHandler::SetTitle(const std::string& text, LabelCasing casing) { Fill(_Title, text, casing); }

void StatusDialougeHandler::SetBody(const std::string& text, LabelCasing casing) { Fill(_Body, text, casing); }

void StatusDialogueParticles::OnEnabled() {
    // No count is kept here: each enabling sends off and each disabling sends on. An unset hook is
    // skipped.
    if (auto& set = MessagesNeighbours::Get().setActiveParticles) set(false);
}

void StatusDialogueParticles::OnDisabled() {
    if (auto& set = MessagesNeighbours::Get().setActiveParticles) set(true);
}
HV_COMPONENT(StatusDialogueParticles);

} // namespace hv
