/*
 * Hands ConfigLoader a reader that passes the asset named by URIConfig::kAssetName to
 * URIConfig::FromAsset.
 */
#include "devtools/drive/ConfigReaders.h"
#include "devtools/launch/ConfigLoader.h"
#include "net/URIConfig.h"

namespace hv {

void ConfigReaders::AddAll() {
    ConfigLoader::AddReader(URIConfig::kAssetName, [](const AssetNode& node) { URIConfig::FromAsset(node); });
}

} // namespace hv
