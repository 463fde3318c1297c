/*
 * Checks a tapped button's package before the tap goes on. The object's name is used as the key
 * into ProductManager, so BuyChipsPackage must have been filled first: that names the button and
 * registers the id.
 */
#include "store/popups/BuyChipsPackageEventListener.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "store/popups/BuyChipsPackage.h"
#include "store/products/ProductManager.h"

namespace hv {

HV_COMPONENT(BuyChipsPackageEventListener);

void BuyChipsPackageEventListener::Describe(Class<BuyChipsPackageEventListener>& c) {
    c.Method("OnPackageCLicked", &BuyChipsPackageEventListener::OnPackageCLicked);
}

void BuyChipsPackageEventListener::OnPackageCLicked() {
    if (!ProductManager::Instance().GetPackageByInstanceId(Owner()->Name())) {
        LogWarning("store", "package not found.");
        AlertDialog::Create(
            AlertDialogInfo::GetSimpleAlertDialog(Engine::Get().GetTexts().Get("ERROR_PACKAGE_NOT_FOUND")));
        return;
    }
    // The tile is looked for upwards from the button; without a BuyChipsPackage there the tap ends
    // here.
    if (auto tile = Owner()->GetInParent<BuyChipsPackage>()) tile->OnClickPackage();
}

} // namespace hv
