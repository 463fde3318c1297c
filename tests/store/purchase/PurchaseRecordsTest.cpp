// What the store reads: packages, the app server's purchase answers and the card gateway's answers and failures.
#include "store/gateway/IAPPluginRecords.h"
#include "store/products/ProductInfo.h"
#include "store/products/ProductManager.h"
#include "store/purchase/ZentPurchaseResponse.h"

#include "base/Base64.h"
#include "store/balance/Currency.h"
#include <gtest/gtest.h>

namespace hv {
namespace {

// Each refused row spoils one field of an otherwise sellable package: the id is empty, the picture
// or price is missing, or `chipValue` is negative, zero, fractional or not a number. "150000"
// passes, while "1.5" is refused rather than cut down to 1.
TEST(PurchaseRecords, OnlyAPackageThatNamesAPriceAndAWholePositiveChipValueIsSellable) {
    const std::string good = R"("productId":"p","productName":"Pile","assertUrl":"p.svg","price":"4.99")";
    struct Case {
        std::string json;
        bool sellable;
    } cases[] = {
        {"{" + good + R"(,"chipValue":"150000"})", true},
        {"{" + good + R"(,"chipValue":"-5"})", false},
        {"{" + good + R"(,"chipValue":"lots"})", false},
        {"{" + good + R"(,"chipValue":"0"})", false},
        {"{" + good + R"(,"chipValue":"1.5"})", false},
        {R"({"productId":"p","productName":"Pile","assertUrl":"p.svg","chipValue":"5"})", false}, // no price
        {R"({"productId":"p","productName":"Pile","price":"1","chipValue":"5"})", false},         // no picture
        {R"({"productId":"","productName":"Pile","assertUrl":"a","price":"1","chipValue":"5"})", false},
    };
    for (const Case& c : cases) {
        auto package = ProductInfo::Parse(std::string_view(c.json));
        // A package that cannot be sold must still parse, so parsing and `IsSellable` are checked
        // apart. The assertion also stops the test before an empty result is dereferenced.
        ASSERT_TRUE(package) << c.json;
        EXPECT_EQ(package->IsSellable(), c.sellable) << c.json;
    }
    EXPECT_FALSE(ProductInfo::Parse(std::string_view("{}"))) << "an empty object is no package";
}

// The first half covers how keys and values are read, the second how `ProductManager` stores
// packages. The first package gives no background type, so the "0" expected for `bgtype` is the
// default that parsing fills in.
TEST(PurchaseRecords, PackagesReadTheirOddNamesAndTheStoreKeepsCopiesInOrder) {
    auto p = ProductInfo::Parse(std::string_view(
        R"({"productId":"a","chipstrike":"true","priceStrike":"true","valueAddedStrType":"bestvalue","focus":"TRUE"})"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->bgtype.value_or(""), "0");
    EXPECT_TRUE(p->chipsStrike);
    EXPECT_EQ(p->valueaddedstrType, ValueAddedType::BESTVALUE);
    EXPECT_TRUE(p->IsFocused());
    // Keys are matched by exact case: "chipstrike" set the flag above, and "chipStrike" with a
    // capital S is ignored and leaves it false.
    EXPECT_FALSE(ProductInfo::Parse(std::string_view(R"({"productId":"a","chipStrike":"true"})"))->chipsStrike);
    // The value may be a word or a number: "2" and "bestvalue" both mean BESTVALUE. An unknown
    // word such as "shiny" gives NONE and does not make the parse fail.
    EXPECT_EQ(ProductInfo::Parse(std::string_view(R"({"productId":"a","valueAddedStrType":"2"})"))->valueaddedstrType,
              ValueAddedType::BESTVALUE);
    EXPECT_EQ(
        ProductInfo::Parse(std::string_view(R"({"productId":"a","valueAddedStrType":"shiny"})"))->valueaddedstrType,
        ValueAddedType::NONE);

    // The store is shared by the whole process, so packages added earlier in the same run would
    // otherwise break the check that it starts empty.
    ProductManager::DeInitPackageManager();
    auto& store = ProductManager::Instance();
    EXPECT_FALSE(store.GetAllItemPackages()) << "an empty store lists nothing";
    for (const char* id : {"a", "b", "c"}) {
        ProductInfo package;
        package.productId = id;
        package.price = "1";
        store.AddPackage(package);
    }
    ProductInfo again;
    again.productId = "a";
    again.price = "9";
    // "a" is already stored, so this replaces its price of "1" with "9" and must leave the key
    // order at a, b, c.
    store.AddPackage(again);
    // The caller's object changes after it was added. If the store held a reference to it, the
    // price read back below would be this text and not "9".
    again.price = "changed later";
    EXPECT_EQ(*store.GetAllPackageKeys(), (std::vector<std::string>{"a", "b", "c"}))
        << "a replaced package keeps its place";
    EXPECT_EQ(store.GetPackage("a")->price.value_or(""), "9") << "the store keeps a copy";
    store.SetInstanceIdToPackage("b", "17");
    EXPECT_EQ(store.GetPackageByInstanceId("17")->productId.value_or(""), "b");
    // Removing a package must also end the lookup by instance id: "17" led to "b" just before and
    // finds nothing afterwards.
    EXPECT_TRUE(store.RemovePackage("b"));
    EXPECT_FALSE(store.GetPackageByInstanceId("17"));
    ProductManager::DeInitPackageManager();
    // The instance is fetched again, so the check does not depend on `store` still being valid
    // after the second DeInit.
    EXPECT_FALSE(ProductManager::Instance().GetPackage("a")) << "a new session starts empty";
}

// The array holds two objects with a string between them. `ProductList` takes the two that parse
// as packages, while `ListItemProduct` has a row for each of the three elements. The top-level
// currency is an empty object, so "EUR" can only have come from the one inside `txn`.
TEST(PurchaseRecords, AnAnswerKeepsEveryPackageElementAsARowAndTakesTheTransactionsCurrency) {
    auto answer = ZentPurchaseResponse::JSONToPurchaseResponse(
        R"({"txn":{"txnRefId":"r","currency":{"code":"EUR","symbol":"€"}},"currency":{},
            "packages":[{"productId":"a"},"not a package",{"productId":"b"}]})");
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->ProductList);
    EXPECT_EQ(answer->ProductList->size(), 2u);
    EXPECT_EQ(answer->ListItemProduct.size(), 3u);
    ASSERT_TRUE(answer->CurrencyInfo);
    EXPECT_EQ(answer->CurrencyInfo->CurrencyCode.value_or(""), "EUR");
    EXPECT_FALSE(ZentPurchaseResponse::JSONToPurchaseResponse("[1]")) << "an answer is an object";
    // An empty array leaves `ProductList` unset instead of pointing at an empty list, so code that
    // reads it has to test it first.
    EXPECT_FALSE(ZentPurchaseResponse::JSONToPurchaseResponse(R"({"packages":[]})")->ProductList);
}

// For a purchase with code 806 a given message reaches both player and server, and an empty one is
// replaced by a key and a fixed text. With code 500 the player gets the key whatever the message
// says, and a message of blanks counts as none for the server. Product check 810 differs: it
// passes the single blank on unchanged. The texts are compared character by character, spelling
// included.
TEST(PurchaseRecords, TheGatewaysFailuresGiveThePlayerAndTheServerTheirTexts) {
    struct Case {
        int type, code;
        std::optional<std::string> message;
        const char *player, *service;
    } cases[] = {
        {kIAPPurchase, 806, "Card refused", "Card refused", "Card refused"},
        {kIAPPurchase, 806, "", "ERROR_INVALID_PAYMENT", "Transaction failed, dut to invalid payment."},
        {kIAPPurchase, 500, "  ", "ERROR_TXN_FAIL", "Transaction failed without error message."},
        {kIAPPurchase, 500, "gateway down", "ERROR_TXN_FAIL", "gateway down"},
        {kIAPProductCheck, 805, "anything", "ERROR_PURCHASE_CANCELED", "Product not available in provider."},
        {kIAPProductCheck, 810, " ", "ERROR_PURCHASE_REQUEST_FAIL", " "},
        {kIAPInit, 802, "x", "BUYCHIPS_NO_GOOGLE_ACCOUNT_FOUND", "Unable to initiate provider."},
        {kIAPConsume, 1, "x", "", "Unable to Consume the purchased product."},
        {0, 0, std::nullopt, "", "Transaction failed without error message."},
    };
    for (const Case& c : cases) {
        IAPPluginError e = IAPPluginError::GetErrorResponse(c.type, c.code, c.message, c.message);
        EXPECT_EQ(e.ErrorMessage, c.player) << c.type << "/" << c.code;
        EXPECT_EQ(e.ServiceErrorMessage, c.service) << c.type << "/" << c.code;
        EXPECT_EQ(e.StatusCode, c.type);
        EXPECT_EQ(e.ServiceStatusCode, c.code);
    }
}

// The answer yields two receipts: the one listed under `receipts`, then one built from `txn`,
// whose `txn_id` becomes the receipt text "r2". In the first, the decoded payload wins over the
// receipt's own field, so "own" gives way to "from-payload". The message inside `error` likewise
// wins over the top one, and the empty name among the invalid products is dropped.
TEST(PurchaseRecords, GatewayAnswersCarryTheirReceiptsAndRequestsTheirPayload) {
    const std::string payload = Base64Encode(R"({"ref_id":"from-payload","user_id":"u9"})");
    auto answer = InAppPurchaseResponse::Parse(
        R"({"response_type":"3","status_code":"200","message":"top","error":{"message":"inner"},
            "products":{"invalid":["gone",""],"receipts":[{"token":"t1","ref_id":"own","payload":")" +
        payload + R"("}]},"txn":{"txn_id":"r2","txn_data":"d2"}})");
    EXPECT_EQ(answer.ResponseType, 3);
    EXPECT_EQ(answer.Message.value_or(""), "inner");
    EXPECT_EQ(answer.InValidProducts, std::vector<std::string>{"gone"});
    ASSERT_EQ(answer.Receipts.size(), 2u);
    EXPECT_EQ(answer.Receipts[0].TxnRefId.value_or(""), "from-payload");
    EXPECT_EQ(answer.Receipts[0].TxnUserAccount.value_or(""), "u9");
    EXPECT_EQ(answer.Receipts[1].TxnReceipt.value_or(""), "r2");
    EXPECT_EQ(InAppPurchaseResponse::Parse("{}").ResponseType, 0);

    IAPPluginConfig config;
    config.EnvironmentType = "sandbox";
    // The written text is parsed back, so the checks see what would be sent: the word "sandbox"
    // goes out as the code "1".
    Json sent = Json::Parse(config.ToJsonString());
    EXPECT_EQ(sent["env_type_code"].Text(), "1");
    EXPECT_FALSE(sent.Has("private_key")) << "no merchant key unless the edition sets one";

    InAppPurchaseRequest request;
    request.TransactionReferenceId = "ref";
    auto product = std::make_shared<ProductInfo>();
    product->productId = "p";
    request.Products.push_back(product);
    EXPECT_FALSE(Json::Parse(request.ToJsonString())["products"][0].Has("payload")) << "no account, no payload";
    // An empty account is still a set account, and it brings the payload in. Only an account that
    // was never set leaves it out.
    request.UserAccountId = "";
    EXPECT_TRUE(Json::Parse(request.ToJsonString())["products"][0].Has("payload"));
}

} // namespace
} // namespace hv
