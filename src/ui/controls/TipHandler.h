#pragma once
/// Shows a tip, a line of text at the bottom of the screen, for a few seconds or until it is tapped; lives on its
/// template (ui/Tip, the kit's tip with this handler), whose Appear eases it in, closes it after its time and
/// destroys it. Opened with its data:
///
///   auto tip = std::make_shared<TipInfo>();
///   tip->text = "...";
///   OpenPopup<TipHandler>("ui/Tip", canvas, tip);
#include "app/core/AssetParserOf.h"
#include <memory>
#include <string>

namespace hv {

class Label;

struct TipInfo : Record {
    std::string text;
};

class TipHandler final : public AssetParserOf<std::shared_ptr<TipInfo>> {
public:
    static void Describe(Class<TipHandler>& c);

    Ref<Label> _Text;

    void OnClickClose() { Close(); }

private:
    void Show(const std::shared_ptr<TipInfo>& tip) override { SetText(_Text, tip->text); }
};

} // namespace hv
