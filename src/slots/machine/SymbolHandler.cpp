/*
 * Puts a Symbol record onto the template's widgets and keeps its id, which Id() then returns. Each
 * widget may be unset and is tested on its own.
 */
#include "slots/machine/SymbolHandler.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace hv {

Vec2 AbstractSymbolHandler::GetLocalPosition() const { return Obj().Place().position; }

void SymbolHandler::Describe(Class<SymbolHandler>& c) {
    c.Extends<AbstractSymbolHandler>();
    c.Field("sprtSymbol", &SymbolHandler::sprtSymbol);
    c.Field("sprt2dSymbol", &SymbolHandler::sprt2dSymbol);
    c.Field("lblSymbol", &SymbolHandler::lblSymbol);
}
HV_COMPONENT(SymbolHandler);

void SymbolHandler::SetAsset(Value target, const Args& data) {
    for (auto& item : data) {
        auto shown = item.As<Symbol>();
        // Items that are not a Symbol are skipped; with several Symbols the last one stays shown.
        if (!shown) continue;
        symbol = shown;
        id = shown->symbolId;
        if (shown->height > 0 && sprtSymbol) {
            // Only the height changes: an image of 120 by 100 with a symbol height of 140 becomes
            // 120 by 140.
            Vec2 size = sprtSymbol->Obj().Place().size;
            sprtSymbol->Obj().SetSize({size.x, static_cast<float>(shown->height)});
        }
        if (sprt2dSymbol) sprt2dSymbol->SetSprite(shown->_normalSprt);
        SetText(lblSymbol, shown->symbolName);
    }
}

} // namespace hv
