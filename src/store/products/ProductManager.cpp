/*
 * Keeps the packages of one purchase session in a list, and beside it the links from tile instance
 * ids to product ids. Lookups run through both by plain search, and an instance id is resolved in
 * two steps: first to its product id, then to the package. The pointers handed out share the
 * stored package, so a change made through one changes the store. DeInitPackageManager destroys
 * the manager, so take Instance() afresh after it.
 */
#include "store/products/ProductManager.h"
#include <algorithm>

namespace hv {

namespace {
std::unique_ptr<ProductManager>& Slot() {
    static std::unique_ptr<ProductManager> instance;
    return instance;
}
} // namespace

ProductManager& ProductManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ProductManager>();
    return *slot;
}

void ProductManager::DeInitPackageManager() { Slot().reset(); }

bool ProductManager::AddPackage(const ProductInfo& product) {
    auto copy = std::make_shared<ProductInfo>();
    copy->Copy(product);
    auto it = std::ranges::find_if(mProducts, [&](const auto& p) { return p->productId == product.productId; });
    // A known id gets a new object in the old place. A pointer fetched before still holds the
    // earlier values and no longer reaches the store.
    if (it != mProducts.end())
        *it = copy;
    else
        mProducts.push_back(copy);
    return true;
}

std::shared_ptr<ProductInfo> ProductManager::GetPackage(const std::string& productId) const {
    if (productId.empty()) return nullptr;
    auto it = std::ranges::find_if(mProducts, [&](const auto& p) { return p->productId == productId; });
    return it == mProducts.end() ? nullptr : *it;
}

void ProductManager::SetInstanceIdToPackage(const std::string& packageId, const std::string& instanceId) {
    auto package = GetPackage(packageId);
    if (!package || instanceId.empty()) return;
    package->instanceId = instanceId;
    // An instance id names one package at a time: moving "t1" from package A to B leaves only t1
    // -> B.
    std::erase_if(mInstances, [&](const auto& entry) { return entry.first == instanceId; });
    mInstances.emplace_back(instanceId, packageId);
}

std::shared_ptr<ProductInfo> ProductManager::GetPackageByInstanceId(const std::string& instanceId) const {
    if (instanceId.empty()) return nullptr;
    auto it = std::ranges::find_if(mInstances, [&](const auto& entry) { return entry.first == instanceId; });
    return it == mInstances.end() ? nullptr : GetPackage(it->second);
}

std::optional<std::vector<std::string>> ProductManager::GetAllPackageKeys() const {
    if (mProducts.empty()) return std::nullopt;
    std::vector<std::string> keys;
    for (const auto& p : mProducts)
        keys.push_back(p->productId.value_or(""));
    return keys;
}

ListItemsPtr ProductManager::GetAllItemPackages() const {
    if (mProducts.empty()) return nullptr;
    auto rows = std::make_shared<ListItems>();
    for (const auto& product : mProducts) {
        // A package the server calls plain has a tile of its own.
        const bool plain = product->packagetype == ProductInfo::PacakageType::DEFAULT;
        // The rows are the stored packages themselves, so the tile type is written into the store.
        product->SetListViewItemType(plain ? kPlainTile : "");
        rows->push_back(product);
    }
    return rows;
}

bool ProductManager::UpdateProduct(const ProductInfo& info) {
    auto stored = info.productId ? GetPackage(*info.productId) : nullptr;
    if (!stored) return false;
    // An unset text leaves the stored one alone, while a set but empty one clears it: price ""
    // removes the price.
    for (auto member : {&ProductInfo::title, &ProductInfo::price, &ProductInfo::chipValue, &ProductInfo::description,
                        &ProductInfo::productname, &ProductInfo::assert, &ProductInfo::instanceId,
                        &ProductInfo::CurrencyCode, &ProductInfo::CurrencySymbol})
        if (info.*member) (*stored).*member = (info.*member)->empty() ? std::nullopt : info.*member;
    return true;
}

bool ProductManager::RemovePackage(const std::string& productId) {
    auto package = GetPackage(productId);
    if (!package) return false;
    std::erase(mProducts, package);
    // The links go too, or a tile would keep pointing at an id that is no longer sold.
    std::erase_if(mInstances, [&](const auto& entry) { return entry.second == productId; });
    return true;
}

bool ProductManager::RemoveAllPackages() {
    mProducts.clear();
    mInstances.clear();
    return true;
}

} // namespace hv
