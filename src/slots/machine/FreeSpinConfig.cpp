/*
 * Reads the symbol rows of a configuration asset into a list and looks symbols up by id.
 */
#include "slots/machine/FreeSpinConfig.h"

namespace hv {

HV_CONFIG(FreeSpinConfig);

std::shared_ptr<Symbol> FreeSpinConfig::Find(const std::string& symbolId) const {
    // Searches in row order, so of two rows with the same id the first is found.
    for (auto& symbol : Symbols)
        if (symbol->symbolId == symbolId) return symbol;
    return nullptr;
}

void FreeSpinConfig::ReadChild(const AssetNode& child) {
    if (child.element != "Symbol") ZentConfig::ReadChild(child);
    auto symbol = std::make_shared<Symbol>();
    // The returned reader keeps a reference to the symbol's field, so the symbol must outlive the
    // ReadRow call.
    auto text = [](std::string& out) {
        return [&out](std::string_view t, FieldContext& ctx) { FieldTraits<std::string>::Parse(t, out, ctx); };
    };
    ConfigTypes::ReadRow(
        {{"symbolId", text(symbol->symbolId)},
         {"symbolName", text(symbol->symbolName)},
         {"height",
          [&](std::string_view t, FieldContext& ctx) { symbol->height = static_cast<int>(fields::ParseInt(t, ctx)); }},
         {"_normalSprt", text(symbol->_normalSprt)},
         {"_blurSprt", text(symbol->_blurSprt)}},
        child);
    // Added once its row is read, which keeps the list in asset order.
    Symbols.push_back(symbol);
}

} // namespace hv
