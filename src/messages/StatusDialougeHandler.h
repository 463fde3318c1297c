#pragma once
// The status dialog's view: a title (the localised "TITLE_LOADING" until told otherwise) and a message. SetAsset
// takes up to two StatusDialougeTexts, the title first; a missing or empty text leaves its label as it is, so a
// repeated Show without texts keeps what is shown.
#include "engine/widgets/Label.h"
#include "messages/MessagesView.h"
#include <optional>
#include <string>

namespace hv {

/// A text for the status dialog, with its casing; no casing means the view's own.
struct StatusDialougeText final : Record {
    StatusDialougeText(std::string text = {}, std::optional<hv::Casing> casing = std::nullopt)
        : Text(std::move(text)), Casing(casing) {}
    std::string Text;
    std::optional<hv::Casing> Casing;
};

class StatusDialougeHandler : public MessagesView {
public:
    static void Describe(Class<StatusDialougeHandler>& c);

    void OnCreated() override;
    void SetAsset(Value target, const Args& data) override;
    void SetTitle(const std::string& text, Casing casing);
    void SetBody(const std::string& text, Casing casing);
    void DeInit() override {}

    Casing _TitleCasing = Casing::TitleCase;
    Ref<Label> _Title;
    Casing _BodyCasing = Casing::TitleCase;
    Ref<Label> _Body;
};

/// Switches the shared particle effects off while the status dialog is on screen, and on again after.
class StatusDialogueParticles : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hv
