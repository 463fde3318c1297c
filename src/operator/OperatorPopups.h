#pragma once
// What the operator's screens share: opening a pop-up on the scene's pop-up canvas, a label shown only with a
// text, and the chip balance an answer hands the header, flying from a screen's chip icon when it has one.
#include "app/core/AssetParser.h"
#include "app/core/BalanceUpdate.h"
#include <memory>
#include <string>
#include <string_view>

namespace hv {

class Label;

namespace operatorui {

/// A new `templateName` on the current scene's pop-up canvas, its handler filled with `data`; empty (and logged)
/// when there is no canvas or no such template.
Ref<AssetParser> OpenPopup(std::string_view templateName, const Args& data, Value target = {});
/// Sets the label's text when the label exists and the text is not empty.
void ShowText(const Ref<Label>& label, const std::string& text);
/// The balance update of an answer, stamped now, flying from `icon` when there is one.
std::shared_ptr<BalanceUpdate> ChipsFrom(const std::string& balance, const Ref<Object>& icon);

} // namespace operatorui
} // namespace hv
