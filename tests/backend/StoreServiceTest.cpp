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
    std::string Open() {
        Json init = Call("/store/purchase-init", R"({"provider":"BTREE"})");
        EXPECT_GE(init["packages"].Count(), 1u) << init.Dump();
        return init["txn"]["txnRefId"].Text();
    }
    std::string Chosen(const std::string& product = "chips_pile") {
        const std::string reference = Open();
        Json select = Call("/store/select-package-to-purchase",
                           R"({"txn":{"txnRefId":")" + reference + R"(","txnProductId":")" + product + R"("}})");
        EXPECT_EQ(select["txn"]["txnProductId"].Text(), product) << select.Dump();
        return reference;
    }
    Json Complete(const std::string& reference, const std::string& receipt = "rcpt-1") {
        return Call("/store/purchase-complete", R"({"provider":"BTREE","txn":{"txnRefId":")" + reference +
                                                    R"(","txnReceipt":")" + receipt +
                                                    R"(","txnProductId":"chips_crown"}})");
    }
};

/// The chips of a guest as a new sign-in reports them (a sign-in opens a new session).
int64_t ChipsOf(const Json& signedIn) { return signedIn["userInfo"]["profile"]["chips"]["balance"].Int(); }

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
        Json answer = ann.Complete(c.reference, c.receipt);
        EXPECT_EQ(AlertCode(answer), "1003") << c.what;
        EXPECT_EQ(AlertCommand(answer), "BACK") << c.what;
    }
    Json unknown = ann.Call("/store/select-package-to-purchase",
                            R"({"txn":{"txnRefId":")" + opened + R"(","txnProductId":"chips_free"}})");
    EXPECT_EQ(AlertCode(unknown), "1003") << "a product not on sale";
    EXPECT_EQ(ChipsOf(SignInGuest(http, "ann")), ChipsOf(SignInGuest(http, "carl"))) << "nothing was paid";
}

TEST(BackendPurchases, AReceiptThatTravelsWithASignInIsPaidThereOnce) {
    TestBackend backend;
    HttpClient http(backend.HttpPort());
    Shopper ann{http, Guest(http, "ann")};
    const std::string reference = ann.Chosen("chips_starter");
    Json signIn = MakeJson(R"({"provider":"GUST","udid":"ann","tos":"true"})");
    Json reconcile = Json::MakeArray();
    reconcile.Push(MakeJson(R"({"txnRefId":")" + reference + R"(","txnReceipt":"rcpt-9","txnData":"{}"})"));
    signIn.Set("txnReconcile", reconcile);

    const int64_t before = ChipsOf(SignInGuest(http, "ann"));
    EXPECT_EQ(ChipsOf(http.Post("/auth/signin", signIn).json), before + 50000);
    EXPECT_EQ(ChipsOf(http.Post("/auth/signin", signIn).json), before + 50000) << "once";
    ann.player = Guest(http, "ann");
    EXPECT_EQ(AlertCode(ann.Complete(reference)), "1021") << "the late confirmation is acknowledged";
    EXPECT_EQ(ChipsOf(SignInGuest(http, "ann")), before + 50000);
}

} // namespace hv
