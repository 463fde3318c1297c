/*
 * Walks purchases through the store's HTTP routes and checks that a package is paid for once, to
 * the player who chose it, and with a valid receipt. A purchase is opened, a package is chosen
 * under its reference, and a receipt completes it; receipts may also arrive with a sign-in or come
 * from a web payment page. The tests tell results apart by the alert code and command in each
 * answer, and check the money through balances and the control ledger. The last test covers the
 * location and age questions that can stand before the store opens.
 */
#include "backend/TestBackend.h"

#include <gtest/gtest.h>
#include <string>

namespace hv {

namespace {

/// One player at the store: a session opened and a package chosen, ready for its receipt.
struct Shopper {
    HttpClient& http;
    GuestPlayer player;

    Json Call(std::string_view path, const std::string& body) { return http.Post(path, WithToken(player, body)).json; }
    // Starts a purchase and returns its reference, which ties the later steps together. The check
    // inside does not stop the test: on failure it records the answer and goes on.
    std::string Open() {
        Json init = Call("/store/purchase-init", R"({"provider":"BTREE"})");
        EXPECT_GE(init["packages"].Count(), 1u) << init.Dump();
        return init["txn"]["txnRefId"].Text();
    }
    // Opens a purchase of its own on each call, so two calls give a test two separate references
    // to work with.
    std::string Chosen(const std::string& product = "chips_pile") {
        const std::string reference = Open();
        Json select = Call("/store/select-package-to-purchase",
                           R"({"txn":{"txnRefId":")" + reference + R"(","txnProductId":")" + product + R"("}})");
        EXPECT_EQ(select["txn"]["txnProductId"].Text(), product) << select.Dump();
        return reference;
    }
    // Names chips_crown as the product whatever was chosen before. The amount credited therefore
    // shows whether the server goes by the package selected earlier or by what the client says at
    // the end.
    Json Complete(const std::string& reference, const std::string& receipt = "rcpt-1") {
        return Call("/store/purchase-complete", R"({"provider":"BTREE","txn":{"txnRefId":")" + reference +
                                                    R"(","txnReceipt":")" + receipt +
                                                    R"(","txnProductId":"chips_crown"}})");
    }
};

/// The chips of a guest as a new sign-in reports them (a sign-in opens a new session).
int64_t ChipsOf(const Json& signedIn) { return signedIn["userInfo"]["profile"]["chips"]["balance"].Int(); }

// Reads the balance from a purchase answer, with no new sign-in, so the player's session token
// stays in use.
int64_t Balance(const Json& answer) { return answer["wallet"]["chips"]["balance"].Int(); }

} // namespace

TEST(BackendPurchases, APaidPackageIsCreditedOnceHoweverOftenItsReceiptComesBack) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Shopper ann{http, Guest(http, "ann")};
    const std::string reference = ann.Chosen();

    Json first = ann.Complete(reference);
    ASSERT_EQ(AlertCode(first), "1021") << first.Dump();
    EXPECT_EQ(first["alert"]["type"].Text(), "notification");
    EXPECT_EQ(AlertCommand(first), "ACK");
    EXPECT_EQ(first["wallet"]["chips"]["purchased"].Text(), "150000")
        << "the chosen package, not the one the client named";
    const int64_t paid = Balance(first);

    // The repeat carries another receipt under the same reference. It must still count as the same
    // purchase, so a paid reference cannot be paid again by changing the receipt.
    Json again = ann.Complete(reference, "rcpt-other");
    EXPECT_EQ(AlertCode(again), "1021") << "a repeat is acknowledged as the first was";
    EXPECT_EQ(Balance(again), paid) << "and pays nothing more";
    EXPECT_EQ(ann.Call("/store/purchase-ack", R"({"txn":{"txnRefId":")" + reference + R"("}})").Dump(), "{}");
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendPurchases, AReceiptForNoChosenPackageOfThisPlayerPaysNothing) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Shopper ann{http, Guest(http, "ann")};
    Shopper bob{http, Guest(http, "bob")};
    // Each reference is brought to a different state: chosen by bob, opened without a package,
    // chosen and then cancelled, and chosen by ann in the proper way. The last one is sound, so in
    // its case the empty receipt is the one thing wrong.
    const std::string bobs = bob.Chosen();
    const std::string opened = ann.Open();
    const std::string cancelled = ann.Chosen();
    ann.Call("/store/purchase-cancel", R"({"txn":{"txnRefId":")" + cancelled + R"("}})");
    const std::string chosen = ann.Chosen();
    struct Case {
        const char* what;
        std::string reference, receipt;
    };
    const Case cases[] = {
        {"another player's purchase", bobs, "rcpt"},
        {"no package chosen yet", opened, "rcpt"},
        {"a cancelled purchase", cancelled, "rcpt"},
        {"an unknown reference", "TXN-9-9", "rcpt"},
        {"no receipt", chosen, ""},
    };
    for (const Case& c : cases) {
        // All the cases are sent by ann and must give the same code and command, whichever step of
        // the purchase is at fault.
        Json answer = ann.Complete(c.reference, c.receipt);
        EXPECT_EQ(AlertCode(answer), "1003") << c.what;
        EXPECT_EQ(AlertCommand(answer), "BACK") << c.what;
    }
    Json unknown = ann.Call("/store/select-package-to-purchase",
                            R"({"txn":{"txnRefId":")" + opened + R"(","txnProductId":"chips_free"}})");
    EXPECT_EQ(AlertCode(unknown), "1003") << "a product not on sale";
    // carl is a guest who has bought nothing, so an equal balance shows that none of the attempts
    // above added chips to ann's.
    EXPECT_EQ(ChipsOf(SignInGuest(http, "ann")), ChipsOf(SignInGuest(http, "carl"))) << "nothing was paid";
}

TEST(BackendPurchases, AReceiptThatTravelsWithASignInIsPaidThereOnce) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Shopper ann{http, Guest(http, "ann")};
    const std::string reference = ann.Chosen("chips_starter");
    // The sign-in is built by hand because it must carry a list of unconfirmed purchases. It uses
    // the udid "ann", so it reaches the account that chose the package.
    Json signIn = MakeJson(R"({"provider":"GUST","udid":"ann","tos":"true"})");
    Json reconcile = Json::MakeArray();
    reconcile.Push(MakeJson(R"({"txnRefId":")" + reference + R"(","txnReceipt":"rcpt-9","txnData":"{}"})"));
    signIn.Set("txnReconcile", reconcile);

    // Read after the package is chosen and before any receipt is sent, so the 50000 of
    // chips_starter is the whole difference expected.
    const int64_t before = ChipsOf(SignInGuest(http, "ann"));
    EXPECT_EQ(ChipsOf(http.Post("/auth/signin", signIn).json), before + 50000);
    // The same body is sent again, receipt included, as a client would that missed the first
    // answer. The balance must stay at before + 50000, not rise to before + 100000.
    EXPECT_EQ(ChipsOf(http.Post("/auth/signin", signIn).json), before + 50000) << "once";
    // The sign-ins above opened new sessions, so ann's token is renewed before she makes another
    // store call.
    ann.player = Guest(http, "ann");
    // Complete sends "rcpt-1" while the sign-in brought "rcpt-9"; the purchase is already paid, so
    // it is acknowledged all the same.
    EXPECT_EQ(AlertCode(ann.Complete(reference)), "1021") << "the late confirmation is acknowledged";
    EXPECT_EQ(ChipsOf(SignInGuest(http, "ann")), before + 50000);
}

} // namespace hv

namespace hv {

namespace {

/// The receipt a web payment page hands out: what its Pay loads, read back from the page's return link.
std::string WebReceipt(HttpClient& http, const std::string& reference) {
    // Loading this page is what pressing Pay does, so the call is a step of the purchase and not
    // just a read. The receipt is the text between "hvid=" and the next '&': a link holding
    // "hvid=ABC&" gives "ABC".
    const std::string page = http.Get("/store/web-pay/pay?ref=" + reference).body;
    const std::string mark = "hvid=";
    const size_t at = page.find(mark);
    // An empty result means the page held no receipt; the caller asserts on that before going on.
    if (at == std::string::npos) return {};
    const size_t end = page.find('&', at);
    return page.substr(at + mark.size(), end - at - mark.size());
}

} // namespace

TEST(BackendPurchases, AWebPaymentIsPaidOnceAndOnlyWithTheReceiptItsPageHandedOut) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Shopper bea{http, Guest(http, "bea")};
    Json gateways = bea.Call("/store/payment-gateway", "{}");
    ASSERT_EQ(gateways["providerList"].Count(), 2u) << gateways.Dump();
    EXPECT_EQ(gateways["providerList"][1]["provider"].Text(), "HVWEB");

    Json init = bea.Call("/store/purchase-init", R"({"provider":"HVWEB"})");
    EXPECT_FALSE(init.Has("btct")) << "the web page needs no gateway token";
    const std::string reference = init["txn"]["txnRefId"].Text();
    Json select = bea.Call("/store/select-package-to-purchase",
                           R"({"txn":{"txnRefId":")" + reference + R"(","txnProductId":"chips_pile"}})");
    const std::string page = select["txn"]["rurl"].Text();
    // The page's address holds the purchase's reference, which is how a page opened outside the
    // player's session knows what is being paid for.
    ASSERT_NE(page.find("/store/web-pay?ref=" + reference), std::string::npos) << select.Dump();
    EXPECT_NE(http.Get("/store/web-pay?ref=" + reference).body.find("150,000 chips for $4.99"), std::string::npos);

    const std::string receipt = WebReceipt(http, reference);
    ASSERT_FALSE(receipt.empty());
    EXPECT_EQ(WebReceipt(http, reference), receipt) << "a second Pay hands out the same receipt";
    // Sent while the purchase is still open and before the real receipt. The refusal must not use
    // the purchase up, since the genuine receipt is paid right after it.
    Json forged = bea.Complete(reference, "WEB-made-up");
    EXPECT_EQ(AlertCode(forged), "1003") << "a receipt the page never handed out pays nothing";
    Json paid = bea.Complete(reference, receipt);
    ASSERT_EQ(AlertCode(paid), "1053") << "the web page's thank-you says it in words: " << paid.Dump();
    EXPECT_EQ(AlertCommand(paid), "ACK");
    EXPECT_EQ(paid["wallet"]["chips"]["purchased"].Text(), "150000");
    EXPECT_EQ(AlertCode(bea.Complete(reference, receipt)), "1053");
    EXPECT_EQ(Balance(bea.Complete(reference, receipt)), Balance(paid)) << "a repeat pays nothing more";
    // Once paid, the page that offered the chips at a price tells the visitor that the purchase
    // has ended.
    EXPECT_NE(http.Get("/store/web-pay?ref=" + reference).body.find("has ended"), std::string::npos);
    EXPECT_EQ(http.Get("/control/ledger").json["balanced"].Text(), "true");
}

TEST(BackendPurchases, AnAccountsChecksAskForLocationOnceAndForTheAgeCheckUntilItIsConfirmed) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Shopper cal{http, Guest(http, "cal")};
    // Sets both checks on the account through the control route. The test stops if that fails, as
    // the store would then have no reason to ask anything.
    ASSERT_EQ(http.Post("/control/account",
                        R"({"id":")" + cal.player.id + R"(","storeChecks":{"location":"ask","age":"ask"}})")
                  .status,
              200);
    // With both checks due, location is asked first and the age check waits for the next attempt.
    Json first = cal.Call("/store/purchase-init", R"({"provider":"BTREE"})");
    EXPECT_EQ(AlertCode(first), "1085") << first.Dump();
    EXPECT_EQ(first["alert"]["message"]["actions"][0]["command"].Text(), "ENABLE_GPS");
    EXPECT_EQ(first["alert"]["message"]["actions"][1]["command"].Text(), "CNCL_PURCHASE");
    EXPECT_FALSE(first.Has("txn")) << "no purchase is opened beside the question";

    // Neither round reports a location, yet code 1085 does not return: asking once settles that
    // check. The age question comes back both times, because asking does not settle it.
    for (int time = 0; time < 2; ++time) {
        Json age = cal.Call("/store/purchase-init", R"({"provider":"BTREE"})");
        ASSERT_EQ(AlertCode(age), "1031") << "asked until confirmed: " << age.Dump();
        const Json action = age["alert"]["message"]["actions"][0];
        EXPECT_EQ(action["command"].Text(), "LOAD_IAB_FULL");
        const std::string address = action["value"][0].Text();
        ASSERT_NE(address.find("/store/age-check"), std::string::npos);
        // The alert gives a full web address while the client takes a path, so everything before
        // "/store/" is cut off. The page must hold the link that leads back into the app.
        EXPECT_NE(http.Get(address.substr(address.find("/store/"))).body.find("com.zent.purchase://regcomplete?"),
                  std::string::npos);
    }
    // This confirmation clears the age check, so the same purchase-init that raised the question
    // twice now lists packages.
    Json confirmed = cal.Call("/store/purchase-registration-complete", R"({"serviceType":"CSTR"})");
    EXPECT_EQ(AlertCode(confirmed), "1030");
    EXPECT_EQ(AlertCommand(confirmed), "BUYCHIPS");
    Json store = cal.Call("/store/purchase-init", R"({"provider":"BTREE"})");
    EXPECT_GE(store["packages"].Count(), 1u) << store.Dump();
}

} // namespace hv
