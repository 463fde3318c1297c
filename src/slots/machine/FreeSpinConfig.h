#pragma once
// The symbols of a machine, a configuration asset with one row a symbol:
//   <FreeSpinConfig AssetName="slots/Symbols5x4"> <Symbol symbolId="1" symbolName="Crown"
//   _normalSprt="slots/gem/crown"/> </FreeSpinConfig>
#include "app/config/ZentConfig.h"
#include "slots/machine/Symbol.h"
#include <memory>
#include <vector>

namespace hv {

class FreeSpinConfig final : public ZentConfig {
public:
    static void Describe(ConfigClass<FreeSpinConfig>& c) {}

    std::vector<std::shared_ptr<Symbol>> Symbols;
    /// The symbol with this id, or nothing.
    std::shared_ptr<Symbol> Find(const std::string& symbolId) const;

protected:
    void ReadChild(const AssetNode& child) override;
};

} // namespace hv
