#pragma once
// The status dialog's view: a title (the localised "TITLE_LOADING" until told otherwise) and a message. SetAsset
// takes up to two StatusDialougeTexts, the title first; a missing or empty text leaves its label as it is, so a
// repeated Show without texts keeps what is shown.
#include "app/core/AssetParser.h"
#include "engine/widgets/Label.h"
#include <optional>
#include <string>

namespace hv {

/// A text for the status dialog, with its casing; no casing means the view's own.
struct StatusDialougeText final : Record {
    StatusDialougeText(std::string text = {}, std::optional<LabelCasing> casing = std::nullopt)
        : Text(std::move(text)), Casing(casing) {}
    std::string Text;
    std::optional<LabelCasing> Casing;
};

class StatusDialougeHandler : public AssetParser {
public:
    static void Describe(Class<StatusDialougeHandler>& c);

    void OnCreated() override;
    void SetAsset(Value target, const Args& data) override;
    void SetTitle(const std::string& text, LabelCasing casing);
    void SetBody(const std::string& text, LabelCasing casing);
    void DeInit() override {}

    // Casings are given by number in templates: None 0, Upper 1, Lower 2, TitleCase 3.
    LabelCasing _TitleCasing = LabelCasing::TitleCase;
    Ref<Label> _Title;
    LabelCasing _BodyCasing = LabelCasing::TitleCase;
    Ref<Label> _Body;
};

/// Switches the shared particle effects off while the status dialog is on screen, and on again after.
class StatusDialogueParticles : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace hv
