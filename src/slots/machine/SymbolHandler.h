#pragma once
// Shows one symbol: its picture in the symbol's image (at the symbol's height when it has one) and, when the
// template has a glyph label, the symbol's name there (a symbol may be drawn by the colour emoji font).
#include "app/core/AssetParser.h"
#include "slots/machine/ISymbol.h"
#include "slots/machine/Symbol.h"
#include <memory>

namespace hv {

class Image;
class Label;

class AbstractSymbolHandler : public AssetParser, public ISymbol {
public:
    static void Describe(Class<AbstractSymbolHandler>& c) { c.Extends<AssetParser>(); }
    const std::string& Id() const override { return id; }
    Vec2 GetLocalPosition() const override;

    std::shared_ptr<Symbol> symbol;
    std::string id;
};

class SymbolHandler final : public AbstractSymbolHandler {
public:
    static void Describe(Class<SymbolHandler>& c);
    /// Data: [Symbol].
    void SetAsset(Value target, const Args& data) override;
    void Blur(bool) override {}
    void Reset() override {}
    void DeInit() override {}

    Ref<Image> sprtSymbol;   // whose height follows the symbol
    Ref<Image> sprt2dSymbol; // which shows the picture
    Ref<Label> lblSymbol;    // which shows the name, when set
};

} // namespace hv
