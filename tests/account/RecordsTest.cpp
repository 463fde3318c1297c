// The sign-in answer's records: what makes a block absent, and the user-state effects of parsing.
#include "account/authrequest/AuthRequest.h"
#include "account/authrequest/Cidverification.h"
#include "account/authrequest/Credential.h"
#include "account/login/InputValidator.h"
#include "account/records/AutheticationResponse.h"
#include "account/records/LobbyDataInfo.h"
#include "account/records/UserAccessInfo.h"
#include "account/records/UserDetails.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "base/Json.h"
#include "net/rts/RtsManager.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

// Shared base for the tests whose parsers write process-wide state as well as returning a record:
// UserProperty, the Constants paths, RtsManager::LobbyData and PlayerPrefs. A test that needs a
// known starting value sets it itself before parsing, so a changed or unchanged value can be told
// apart. The tests declared with plain TEST check return values alone and do without it.
class RecordsTest : public EngineTest {
protected:
    void SetUp() override {
        // GoogleTest calls just the most derived SetUp, so the base class's preparation runs
        // because of this explicit call.
        EngineTest::SetUp();
        ProcessStatics::ResetAll();
    }
};

TEST_F(RecordsTest, TermsAreRequiredUnlessTheUserBlockSaysTrue) {
    // The order of the cases matters. The second leaves the flag at false, so the third shows that
    // a block without "tos" raises it again instead of leaving the last answer in place.
    struct Case {
        const char* block;
        bool required;
    } cases[] = {{R"({"tos":false})", true}, {R"({"tos":true})", false}, {R"({"id":"1"})", true}};
    for (const Case& c : cases) {
        // The returned record is ignored; the flag that parsing leaves in UserProperty is what is
        // checked.
        UserInfo::ToJson(c.block);
        EXPECT_EQ(UserProperty::IsTOSRequiered(), c.required) << c.block;
    }
}

TEST_F(RecordsTest, UserDetailsAskForTheTermsWhenTheCountryIsMissing) {
    EXPECT_FALSE(UserDetails::Parse(""));
    // Lowered first, so that the full block below is seen to leave the flag alone and the short
    // block is seen to raise it.
    UserProperty::IsTOSRequiered(false);
    auto details = UserDetails::Parse(R"({"id":"7","userName":"ann","displayName":"Ann","forceMigration":"true",
                                          "dob":"1990-01-02","country":"IT","name":"Ann B"})");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->Country, "IT");
    // The JSON carries the text "true", not a boolean, and the record still holds a real flag.
    EXPECT_TRUE(details->ForceMigration);
    EXPECT_EQ(details->DOB, "1990-01-02");
    EXPECT_FALSE(UserProperty::IsTOSRequiered());
    // Parsed for its effect on the flag; the returned record is dropped.
    UserDetails::Parse(R"({"id":"7"})");
    EXPECT_TRUE(UserProperty::IsTOSRequiered());
}

TEST_F(RecordsTest, ThePartnerSessionAndTheVariantsAreKeptOnTheAnswer) {
    auto answer = AutheticationResponse::ToJson(
        R"({"sessionInfo":{"ZentToken":"z","authToken":"a","skin":"HVQT",
                           "providerSesDetail":{"deviceUid":"d-1","transactionId":"t-9","userBalance":"120.5"}},
            "variants":{"downloadPath":"https://cdn.example/","group":"G1"}})");
    // Both levels must be present before the lines below dereference them, hence ASSERT, which
    // ends the test, instead of EXPECT.
    ASSERT_TRUE(answer && answer->SessionInfo);
    auto partner = answer->SessionInfo->ProviderSesDetail;
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->DeviceUid, "d-1");
    EXPECT_EQ(partner->TransactionId, "t-9");
    EXPECT_EQ(partner->UserBalance, "120.5");
    // The block has no game type, and a missing text reads as an empty string here, not as an
    // absent value.
    EXPECT_EQ(partner->GameType, "");
    EXPECT_FALSE(ProviderSesDetailInfo::ToJson("{}")) << "an empty block is no partner session";
    ASSERT_TRUE(answer->Variants);
    // A missing group falls back to "" and fails the comparison, instead of reading an optional
    // that holds nothing.
    EXPECT_EQ(answer->Variants->Group.value_or(""), "G1");
}

TEST_F(RecordsTest, TheOlderLobbyPartSetsTheContentPathsByTheirShortKeys) {
    // The current sport picks the jersey path, so it has to be set before the answer is parsed.
    // With SOCCER, "basket" does not match, "soccer-home" contains the name and gives "s/", and
    // the exact "SOCCER" entry comes too late to replace it.
    UserProperty::CurrentSportName("SOCCER");
    // A marker value: the answer has no key for this path, so any overwrite, even with an empty
    // string, would show.
    Constants::METHOD_PLAYER = "kept";
    LobbyDataInfo::SetLobbyResponse(R"({"ld":{"s3uri":{"dn":"https://cdn.example/","fl":"hv/","av":"avatars/",
        "purl":"buy/","tjp":[{"key":"basket","value":"b/"},{"key":"soccer-home","value":"s/"},
                            {"key":"SOCCER","value":"late/"}]}}})");
    EXPECT_EQ(Constants::S3_ROOT, "https://cdn.example/");
    EXPECT_EQ(Constants::FOLDER_PATH, "hv/");
    EXPECT_EQ(Constants::METHOD_AVATAR, "avatars/");
    EXPECT_EQ(Constants::METHOD_PURCHASE, "buy/");
    EXPECT_EQ(Constants::METHOD_PLAYER, "kept") << "a key the answer leaves out keeps its path";
    EXPECT_EQ(Constants::METHOD_JERSEY, "s/") << "the first entry naming the sport, in any case";
    EXPECT_NE(RtsManager::LobbyData.find("s3uri"), std::string::npos);

    // An answer without a lobby part changes nothing.
    RtsManager::LobbyData = "before";
    // Four ways to have no usable lobby part: empty text, no "ld" key, an empty "ld", and an "ld"
    // that is text instead of an object.
    for (const char* text : {"", "{}", R"({"ld":{}})", R"({"ld":"x"})"})
        LobbyDataInfo::SetLobbyResponse(text);
    EXPECT_EQ(RtsManager::LobbyData, "before");
}

TEST_F(RecordsTest, AnEmptyDisplayNameKeepsTheStoredName) {
    UserInfo::ToJson(R"({"displayName":"Ann"})");
    UserInfo::ToJson(R"({"displayName":""})");
    EXPECT_EQ(PlayerPrefs::GetString(Constants::CHAT_CUR_USERNAME), "Ann");
    // The fallback "-" separates the two outcomes: an unset name would give "-", while "" proves
    // the empty name was taken over. The property therefore follows the answer even though the
    // stored preference keeps "Ann".
    EXPECT_EQ(UserProperty::UserDisplayName.value_or("-"), "");
}

TEST_F(RecordsTest, TheProfilesSettingsSetSoundPlayerNameAndUnlockedLeagues) {
    // Switched on beforehand, so the false read after parsing must come from the settings block.
    UserProperty::IsSoundEnable(true);
    auto info =
        UserInfo::ToJson(R"({"profile":{"settings":{"sound":"false","pln":"true","ul":["A","B"],"pn":"true"}}})");
    ASSERT_TRUE(info && info->Settings);
    EXPECT_FALSE(UserProperty::IsSoundEnable()) << "a player who turned sound off hears nothing on a new sign-in";
    EXPECT_TRUE(UserProperty::IsPlayerNameEnable());
    // The leagues are kept as the text of a JSON array, so the comparison is with the exact
    // characters, without spaces.
    EXPECT_EQ(UserProperty::UnlocakedScreenLeagues(), R"(["A","B"])");
    EXPECT_TRUE(info->Settings->PushNotific);
    // An empty list of leagues keeps the stored one; a block without settings changes nothing.
    UserInfo::ToJson(R"({"profile":{"settings":{"ul":[]}}})");
    EXPECT_EQ(UserProperty::UnlocakedScreenLeagues(), R"(["A","B"])");
    // A profile without settings still gives a record; its Settings alone are absent.
    EXPECT_FALSE(UserInfo::ToJson(R"({"profile":{"chips":{}}})")->Settings);
}

TEST_F(RecordsTest, PlayModesAreReadInAnyCaseAndStoredOnlyWhenTheyNameAMode) {
    UserAccessInfo::ToJson(R"({"playMode":{"mode":"fan"}})");
    EXPECT_EQ(PlayerPrefs::GetString(Constants::USER_PLAY_MODE), "FAN");
    // From here on no input names a real mode, so the stored "FAN" has to survive all three.
    // "NONE" and the unknown "xyz" both give a record with mode NONE, while a block with no "mode"
    // key gives no play mode record at all.
    auto none = UserAccessInfo::ToJson(R"({"playMode":{"mode":"NONE"}})");
    ASSERT_TRUE(none && none->UserAccOrPlayMode);
    EXPECT_EQ(none->UserAccOrPlayMode->Mode, UserPlayMode::NONE);
    auto unknown = UserAccessInfo::ToJson(R"({"playMode":{"mode":"xyz"}})");
    EXPECT_EQ(unknown->UserAccOrPlayMode->Mode, UserPlayMode::NONE);
    auto noMode = UserAccessInfo::ToJson(R"({"playMode":{"message":"m"}})");
    EXPECT_FALSE(noMode->UserAccOrPlayMode);
    EXPECT_EQ(PlayerPrefs::GetString(Constants::USER_PLAY_MODE), "FAN") << "only a real mode is stored";
}

TEST_F(RecordsTest, ASessionWithoutSkinIsAbsentYetItsPlayModeIsStored) {
    auto answer = AutheticationResponse::ToJson(
        R"({"sessionInfo":{"ZentToken":"s","authToken":"a","userAccess":{"playMode":{"mode":"RMG"}}}})");
    ASSERT_TRUE(answer);
    // The missing "skin" makes the whole session absent, although both tokens are there. The play
    // mode nested inside it is stored all the same, so an absent session does not mean that
    // parsing had no effect.
    EXPECT_FALSE(answer->SessionInfo);
    EXPECT_EQ(PlayerPrefs::GetString(Constants::USER_PLAY_MODE), "RMG");
    EXPECT_FALSE(AutheticationResponse::ToJson(""));
}

TEST_F(RecordsTest, StarterChipsSkipEmptyOffersAndActionsWithoutMessage) {
    auto answer = AutheticationResponse::ToJson(
        R"({"starterChips":[{},{"chips":"500"}],"actions":[{"x":1},{"message":{"code":"9"}}]})");
    ASSERT_TRUE(answer && answer->StarterChips);
    // The empty offer is dropped, not kept as a blank entry, so the 500 chips move to index 0. The
    // size is asserted because the next lines read that index.
    ASSERT_EQ(answer->StarterChips->size(), 1u);
    // The amount arrives as the text "500" and is held as a number.
    EXPECT_EQ((*answer->StarterChips)[0].Chits, 500);
    EXPECT_FALSE((*answer->StarterChips)[0].Title);
    ASSERT_TRUE(answer->ActionInfoList);
    EXPECT_EQ(answer->ActionInfoList->size(), 1u);
}

TEST(AuthRequestRecordsTest, CredentialsAndPromotionCodeAnswersCopyOnlyTheKeysTheyHave) {
    using namespace Zent::Auth::Request;
    // Empty text gives no record, whereas unparseable text further down gives a record with empty
    // fields. A caller that checks for presence alone cannot tell the latter from a real answer.
    EXPECT_FALSE(Credential::JSONToCredential(""));
    auto password = Credential::JSONToCredential(R"({"type":"password","value":"v","newpwd":"n"})");
    ASSERT_TRUE(password);
    EXPECT_EQ(password->CredentialType(), "password");
    EXPECT_EQ(password->CredentialValue(), "v");
    EXPECT_EQ(password->NewPwd(), "n");
    auto partial = Credential::JSONToCredential(R"({"value":"only"})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->CredentialType(), "");
    EXPECT_EQ(partial->CredentialValue(), "only");
    auto broken = Credential::JSONToCredential("not json");
    ASSERT_TRUE(broken) << "text that does not parse still gives an empty record";
    EXPECT_EQ(broken->CredentialValue(), "");

    EXPECT_FALSE(CidverificationResponse::JSONToCidVerification(""));
    auto answer =
        CidverificationResponse::JSONToCidVerification(R"({"md":"true","dob":"19900101","dobd":"Born","ctxt":"Ok"})");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->MoreData());
    // The date stays in its year-month-day digits, read as one whole number; when the key is
    // missing it is 0, as checked below.
    EXPECT_EQ(answer->DateOfBirth(), 19900101);
    EXPECT_EQ(answer->DateOfBirthDescription(), "Born");
    EXPECT_EQ(answer->ConfirmationText(), "Ok");
    auto empty = CidverificationResponse::JSONToCidVerification("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->MoreData());
    EXPECT_EQ(empty->DateOfBirth(), 0);

    CidverificationRequest request;
    // Both sides are compared as parsed JSON, so spacing in the written text does not matter.
    EXPECT_EQ(Json::Parse(request.ToJSON()), Json::MakeObject()) << "no code, an empty object";
    request.cid = "SPRING";
    EXPECT_EQ(Json::Parse(request.ToJSON())["cid"].Text(), "SPRING");
}

// The body model writes only what is set, in the body's own key names.
TEST(AuthRequestRecordsTest, TheBodyModelWritesTheFieldsThatAreSetUnderTheirBodyKeys) {
    using namespace Zent::Auth::Request;
    // The prefix "AND_SA-" is 7 characters long, so the digits start at index 7. "AND_SA-42"
    // passes; "AND_SA-" fails on length and "AND_SA-4x" on the letter.
    auto identity = [](const Json& body) {
        std::string text = body["clientIdentity"].Text();
        return text.starts_with("AND_SA-") && text.size() > 7 &&
               text.find_first_not_of("0123456789", 7) == std::string::npos;
    };
    Json bare = Json::Parse(AuthRequest().ToJSON());
    // Together with the next check this shows that clientIdentity is the single key a default
    // request writes.
    EXPECT_EQ(bare.Count(), 1u) << bare.Dump();
    EXPECT_TRUE(identity(bare)) << bare.Dump();
    EXPECT_EQ(Json::Parse(AuthRequest(true).ToJSON())["appIden"].Text(), "HVQT");

    AuthRequest model;
    model.useremail = "ann@example.com";
    model.network = "WIFI";
    // The second entry has an empty third field, to compare with the first, where a new password
    // is set.
    model.credential = std::vector<Credential>{{"password", "old", "new"}, {"otp", "123456", ""}};
    model.gps = GPS{"45.1", "9.2"};
    model.txnInfo = TransactionInfo{};
    TransactionInfo pending;
    pending.TxnRefId = "r1";
    pending.SetIsRetry(true);
    // One missing, one empty and one filled transaction: a single entry is written, and the filled
    // one becomes index 0.
    model.txnReconcile = std::vector<std::optional<TransactionInfo>>{std::nullopt, TransactionInfo{}, pending};
    model.userPlayMode = std::make_shared<UserAccessOrPlayMode>();
    model.userPlayMode->Mode = UserPlayMode::FAN;
    model.isLocationEnabled = "True";
    model.zipCode = "20100";
    model.guestemail = "guest@example.com";
    Json body = Json::Parse(model.ToJSON());
    EXPECT_EQ(body["useremail"].Text(), "guest@example.com") << "the guest's address stands in for the other";
    EXPECT_FALSE(body.Has("network"));
    EXPECT_EQ(body["credential"][0]["newpwd"].Text(), "new");
    EXPECT_FALSE(body["credential"][1].Has("newpwd")) << "an empty new password is left out";
    EXPECT_EQ(body["gps"]["longitude"].Text(), "9.2");
    EXPECT_FALSE(body.Has("txn")) << "a transaction with nothing set";
    ASSERT_EQ(body["txnReconcile"].Count(), 1u) << "missing and empty transactions are skipped";
    EXPECT_EQ(body["txnReconcile"][0]["txnrefid"].Text(), "r1");
    // The flag is written as the text "True" with a capital, whereas isLocationEnabled is dropped
    // when it is given in that form.
    EXPECT_EQ(body["txnReconcile"][0]["isretry"].Text(), "True");
    EXPECT_EQ(body["userPlayMode"]["mode"].Text(), "FAN");
    EXPECT_FALSE(body["userPlayMode"].Has("message"));
    EXPECT_FALSE(body.Has("isLocationEnabled")) << "only the exact words true and false";
    EXPECT_EQ(body["zip"].Text(), "20100");

    // The same model is written again with these fields changed. An empty credential list keeps
    // its key, but a reconcile list whose entries are all empty loses it.
    model.credential = std::vector<Credential>{};
    model.txnReconcile = std::vector<std::optional<TransactionInfo>>{TransactionInfo{}};
    // The play mode object is still attached, so it is the mode NONE that keeps the key out of the
    // body.
    model.userPlayMode->Mode = UserPlayMode::NONE;
    model.isLocationEnabled = "false";
    body = Json::Parse(model.ToJSON());
    EXPECT_TRUE(body["credential"].IsArray()) << "an empty list is still written";
    EXPECT_EQ(body["credential"].Count(), 0u);
    EXPECT_FALSE(body.Has("txnReconcile"));
    EXPECT_FALSE(body.Has("userPlayMode"));
    EXPECT_EQ(body["isLocationEnabled"].Text(), "false");
}

TEST(InputValidatorTest, EmailAddresses) {
    // Outer spaces are trimmed before checking. An escaped closing quote leaves a quoted local
    // part open, so it fails. A bracketed address needs four groups, and 1000 is too long for one.
    // The last label may contain a digit, as in "c0m", but one letter is too short and 26 are too
    // many.
    struct Case {
        const char* email;
        bool valid;
    } cases[] = {
        {"ann@example.com", true},
        {"a.b+c_d%e-f@mail.example.it", true},
        {"ann@example", false},
        {"@example.com", false},
        {"ann@@example.com", false},
        {".ann@example.com", false},
        {"an..n@example.com", false},
        {"ann@-example.com", false},
        {"ann@example.c", false},
        {"ann@exa mple.com", false},
        {"ann@example.c0m", true},
        {"", false},
        {"  ann@example.com ", true},
        {"ann.@example.com", false},
        {"\"ann b\"@example.com", true},
        {"\"ann\\\"@example.com", false},
        {"ann@[10.0.0.1]", true},
        {"ann@[10.0.0]", false},
        {"ann@[1000.0.0.1]", false},
        {"o'neil~x@example.com", true},
        {"ann@a_b.example.com", true},
        {"ann@example.abcdefghijklmnopqrstuvwxyz", false},
        // Letters of any script inside the local part and the inner labels; the ends and the last label are plain.
        {"jörg.straße@example.com", true},
        {"анна@example.com", false},
        {"ann@bücher.example.com", true},
        {"ann@example.cöm", false},
        {"a\xC3@example.com", false},
        {"a\u2014b@example.com", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputValidator::IsValidEmail(c.email), c.valid) << c.email;
}

TEST(InputValidatorTest, PasswordsCountCharactersAfterTrimming) {
    // The minimum is six characters, not bytes: "pässw" takes 6 bytes in UTF-8 but has 5
    // characters, so it fails. "  abcde  " has 9 characters but 5 once trimmed.
    struct Case {
        const char* password;
        bool valid;
    } cases[] = {{"abcdef", true}, {"abcde", false}, {"  abcde  ", false}, {"      ", false},
                 {"pässw", false}, {"pässwö", true}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(InputValidator::IsValidPassword(c.password), c.valid) << c.password;
    // Each umlaut takes two bytes, so a byte count would give 10.
    EXPECT_EQ(InputValidator::CharacterCount("pässwörd"), 8u);
    EXPECT_EQ(InputValidator::CharacterCount("\xC3"), 1u) << "a cut sequence is one character";
}

} // namespace
} // namespace hv::test
