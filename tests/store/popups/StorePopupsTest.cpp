// The store's smaller pop-ups and tiles: the plain tile's labels and the name of its button, the listener on that
// button, the confirmation of a purchase, and the store's hold on the navigator.
#include "store/popups/BuyChipsConfimation_PopUp.h"
#include "store/popups/BuyChipsPackage.h"
#include "store/popups/BuyChipsPackageEventListener.h"
#include "store/popups/PurchasePackageListHandler.h"
#include "store/products/ProductInfo.h"
#include "store/products/ProductManager.h"
#include "store/purchase/InAppPurchase.h"

#include "app/core/ProcessStatics.h"
#include "app/nav/ViewController.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/MessagesStartup.h"
#include "net/AlertDialogInfo.h"
#include "store/ProtectedStorage.h"
#include "store/balance/Currency.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

/// The store as a tile sees it: it hears which tile was tapped.
class FakeStore final : public Component, public IOnClickBuyChipPackage {
public:
    static void Describe(Class<FakeStore>&) {}
    // Keeps the ids in the order of the taps, so a test can check both which tile was reported and
    // how often.
    void OnClickedPackage(const std::string& id) override { tapped.push_back(id); }
    std::vector<std::string> tapped;
};
HV_COMPONENT(FakeStore);

/// The engine's side of an alert: it hears the command the pop-up ran.
class CommandSink final : public Component {
public:
    static void Describe(Class<CommandSink>&) {}
    // Bound to an alert as its `actionCB`. It stores the command the alert carries at the moment
    // of the call, one entry for each run.
    void Heard(const std::shared_ptr<AlertDialogInfo>& alert) { commands.push_back(alert->command); }
    std::vector<std::string> commands;
};
HV_COMPONENT(CommandSink);

// Puts the pop-ups and tiles on their real templates, with a fake store as their listener. The
// product manager, the alerts and the process statics outlive a single test, so SetUp resets and
// TearDown clears them.
class StorePopups : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ProcessStatics::ResetAll();
        storage = std::make_unique<ProtectedStorage>();
        E().GetTexts().Load();
        E().GetAssets().LoadTheme();
        store = W().Create("Store")->Add<FakeStore>();
        W().Create("AlertCanvas")->Add<Canvas>();
        MessagesNeighbours::Reset();
        MessagesStartup::Start();
    }
    // Alerts and packages sit in static state and would carry over into the next test, so they are
    // cleared by hand. The storage goes last: its destructor takes the secrets away from
    // AppPlatform, and until then whatever the engine tears down can still reach them.
    void TearDown() override {
        AlertDialog::ClearAllAlerts();
        ProductManager::DeInitPackageManager();
        EngineTest::TearDown();
        storage.reset();
    }
    // A package on sale with each field the plain tile needs. The fields of an offer
    // (`orgchipvalueStr`, `orgprice`, `valueaddedstr`) are not filled in, so a test that wants an
    // offer sets them itself.
    static std::shared_ptr<ProductInfo> Package(const char* id) {
        auto p = std::make_shared<ProductInfo>();
        p->productId = id;
        p->productname = "Royal Crown";
        p->price = "99.99";
        p->chipValue = "8000000";
        p->chipValueStr = "8,000,000";
        p->assert = "a.svg";
        p->enabled = true;
        return p;
    }
    // Passing std::nullopt gives a currency that has a code but no symbol, which is not the same
    // as passing no currency.
    static std::shared_ptr<Currency> Dollars(std::optional<std::string> symbol = "$") {
        auto c = std::make_shared<Currency>();
        c->CurrencyCode = "USD";
        c->CurrencySymbol = std::move(symbol);
        return c;
    }
    // Registers the package with the product manager before the tile is filled, so that the tile's
    // instance id can later lead back to it. The store goes in twice, as the first argument and
    // again as the last of the Args.
    Ref<BuyChipsPackage> Tile(const std::shared_ptr<ProductInfo>& package, const std::shared_ptr<Currency>& currency) {
        ProductManager::Instance().AddPackage(*package);
        Ref<Object> tile = E().GetAssets().Instantiate("store/PackageTilePlain");
        Ref<BuyChipsPackage> handler = tile->GetInChildren<BuyChipsPackage>(true);
        handler->SetAsset(Value(Ref<Component>(store)),
                          Args{Value(package), Value(currency), Value(Ref<Component>(store))});
        return handler;
    }
    // A queued alert counts too, because a raised alert need not be the active one yet.
    static bool AlertUp() { return AlertDialog::IsActive() || AlertDialog::QueuedCount() > 0; }
    /// Whether a label anywhere shows the text.
    bool Shows(const std::string& text) {
        // Goes through all roots, so a caller need not know under which canvas a pop-up hangs. The
        // comparison is exact, markup included.
        for (auto& root : W().Roots()) {
            std::vector<Ref<Label>> labels;
            root->GetAllInChildren(labels);
            for (auto& label : labels)
                if (label->Text() == text) return true;
        }
        return false;
    }

    std::unique_ptr<ProtectedStorage> storage;
    Ref<FakeStore> store;
};

TEST_F(StorePopups, APlainTileShowsThePackageAsTheServerWritesItAndNamesItsButtonByTheTile) {
    // The price label joins symbol and price with a space: "$" and "99.99" give "$ 99.99". Without
    // a symbol the price stands alone with no leading space, and an empty price leaves the label
    // empty instead of showing a lone "$". The last row shows that a package not on sale keeps its
    // price and only loses its button.
    struct Case {
        const char* what;
        std::optional<std::string> symbol;
        std::string price;
        bool enabled;
        const char* shownPrice;
    } cases[] = {
        {"a symbol and a price", "$", "99.99", true, "$ 99.99"},
        {"no symbol", std::nullopt, "99.99", true, "99.99"},
        {"an empty price", "$", "", true, ""},
        {"a package not on sale now", "$", "99.99", false, "$ 99.99"},
    };
    for (const Case& c : cases) {
        auto package = Package("chips_crown");
        package->price = c.price;
        package->enabled = c.enabled;
        Ref<BuyChipsPackage> tile = Tile(package, Dollars(c.symbol));
        EXPECT_EQ(tile->PackagePrice->Text(), c.shownPrice) << c.what;
        EXPECT_EQ(tile->PackageChips->Text(), "8,000,000") << c.what;
        EXPECT_EQ(tile->Button->IsInteractable(), c.enabled) << c.what;
        EXPECT_EQ(tile->Owner()->Name(), "Package_chips_crown");
        EXPECT_EQ(tile->Button->Owner()->Name(), tile->InstanceId()) << "the store finds the package by it";
        // Looks the package up as the store would after a tap, from the id alone.
        auto found = ProductManager::Instance().GetPackageByInstanceId(tile->InstanceId());
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(found->productId, "chips_crown");
        // Each case uses the same product id, so its tile goes before the next one is made.
        DestroyNow(tile->Owner());
    }

    // An offer brings the earlier chips and price and a badge text. "6,000,000" is shown wrapped
    // in strike-through tags, and "BEST DEAL" turns on BestValue but not MostPopular. Chips do not
    // depend on the currency, so they stay visible when both prices are gone.
    auto offer = Package("chips_crown");
    offer->orgchipvalueStr = "6,000,000";
    offer->orgprice = "129.99";
    offer->valueaddedstr = "BEST DEAL";
    Ref<BuyChipsPackage> tile = Tile(offer, nullptr);
    EXPECT_EQ(tile->PackagePrice->Text(), "") << "without a currency no price is shown";
    EXPECT_FALSE(tile->OldPackagePrice->Owner()->ActiveSelf()) << "nor the price before the offer";
    EXPECT_TRUE(tile->OldPackageChips->Owner()->ActiveSelf());
    EXPECT_EQ(tile->OldPackageChips->Text(), "<s>6,000,000</s>");
    EXPECT_TRUE(tile->BestValue->ActiveSelf()) << "the badge is known by its text";
    EXPECT_FALSE(tile->MostPopular->ActiveSelf());
}

TEST_F(StorePopups, ATapOnATileBuysItsPackageOnlyWhileTheStoreStillHoldsIt) {
    Ref<BuyChipsPackage> tile = Tile(Package("chips_crown"), Dollars());
    tile->Button->Click();
    EXPECT_EQ(store->tapped, std::vector<std::string>{tile->InstanceId()});
    EXPECT_FALSE(AlertUp());

    // The tile stays on screen while the manager drops its packages. The second tap therefore has
    // to be checked against what is held now, not against what the tile was filled with.
    ProductManager::DeInitPackageManager(); // the session ended under the open tile
    tile->Button->Click();
    // The one entry is from the first tap, so the second added none.
    EXPECT_EQ(store->tapped.size(), 1u) << "a package no longer held is not bought";
    Frames(2);
    EXPECT_TRUE(Shows(E().GetTexts().Get("ERROR_PACKAGE_NOT_FOUND"))) << "and the player is told";
}

TEST_F(StorePopups, TheConfirmationShowsTheAlertAndItsOneWayOutRunsTheFirstCommandOnce) {
    Ref<CommandSink> sink = W().Create("Engine")->Add<CommandSink>();
    // The alert carries two actions, but the pop-up is left through one button. That button runs
    // the first command, "ACK"; "BACK" must not be heard.
    auto alert = AlertDialogInfo::Parse(Json::Parse(
        R"({"type":"notification","message":{"code":"1053","title":"Payment received","value":"150,000 chips",)"
        R"("actions":[{"button":"PLAY","command":"ACK"},{"button":"LATER","command":"BACK"}]}})"));
    ASSERT_TRUE(alert);
    alert->actionCB = AlertResponseDelegate::Bind(sink.Get(), &CommandSink::Heard);
    Ref<Object> popup = E().GetAssets().Instantiate(InAppPurchase::kConfirmTemplate);
    Ref<BuyChipsConfimation_PopUp> handler = popup->GetInChildren<BuyChipsConfimation_PopUp>(true);
    handler->SetAsset({}, Args{Value(alert)});
    EXPECT_EQ(handler->Title->Text(), "Payment received");
    EXPECT_EQ(handler->Description->Text(), "150,000 chips");
    handler->Button->Click();
    // Called by hand straight after the click, since closing is a second path to the same command.
    // Were the command not marked as run, the sink would hold "ACK" twice.
    handler->PopupTurnedOff(); // the close after the button
    EXPECT_EQ(sink->commands, std::vector<std::string>{"ACK"});
    Frames(1);
    // The reference reads as false once its object is gone, which takes until the next frame.
    EXPECT_FALSE(popup) << "it goes";
}

TEST_F(StorePopups, TheOpenStoreHoldsTheNavigatorUntilItClosesOrGoes) {
    auto navigator = ViewController::pInstance();
    ASSERT_TRUE(navigator);
    // Without a free navigator at the start, the checks for OnHold and Free below would prove
    // nothing.
    ASSERT_EQ(navigator->Status(), ViewControllerStatus::Free);
    // The two passes end the store in different ways: by DeInit, and by destroying the object
    // without it. Both must release the hold, or views could no longer change afterwards.
    for (bool closed : {true, false}) {
        Ref<Object> popup = E().GetAssets().Instantiate(InAppPurchase::kStoreTemplate);
        Ref<PurchasePackageListHandler> handler = popup->GetInChildren<PurchasePackageListHandler>(true);
        handler->SetAsset({}, Args{});
        EXPECT_EQ(navigator->Status(), ViewControllerStatus::OnHold) << "no view change runs under the store";
        if (closed)
            handler->DeInit();
        else
            DestroyNow(popup); // its scene went
        Frames(1);
        EXPECT_EQ(navigator->Status(), ViewControllerStatus::Free) << (closed ? "closed" : "gone");
    }
}

} // namespace
} // namespace hv::test
