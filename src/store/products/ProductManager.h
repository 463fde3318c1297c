#pragma once
// The packages one purchase session may sell, in the order their ids were first added: replacing a package keeps
// its place, removing one closes the gap. The store keeps copies, so a caller's later changes do not reach it. The
// purchase engine empties it when a session ends, so every session starts with an empty store.
#include "store/products/ProductInfo.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class ProductManager {
public:
    static ProductManager& Instance();
    /// Empties the store (the end of a purchase session).
    static void DeInitPackageManager();

    bool AddPackage(const ProductInfo& product);
    std::shared_ptr<ProductInfo> GetPackage(const std::string& productId) const;
    /// Records which tile shows which package; both must be set and the package stored.
    void SetInstanceIdToPackage(const std::string& packageId, const std::string& instanceId);
    std::shared_ptr<ProductInfo> GetPackageByInstanceId(const std::string& instanceId) const;
    std::optional<std::vector<std::string>> GetAllPackageKeys() const;
    /// The row type of a plain package's tile; the others have the list's first tile.
    static constexpr const char* kPlainTile = "D";
    /// The packages as list rows in store order; nothing for an empty store.
    ListItemsPtr GetAllItemPackages() const;
    /// Takes over the set values of `info` (title, price, chips, description, name, picture, tile, currency).
    bool UpdateProduct(const ProductInfo& info);
    bool RemovePackage(const std::string& productId);
    bool RemoveAllPackages();

private:
    std::vector<std::shared_ptr<ProductInfo>> mProducts;
    std::vector<std::pair<std::string, std::string>> mInstances; // tile instance id -> product id
};

} // namespace hv
