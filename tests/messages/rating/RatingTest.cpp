// Rating the app: the prompt's stars, the rating request, the pop-up the answer picks, and the written feedback.
#include "app/core/BalanceUpdate.h"
#include "app/core/UserProperty.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "messages/AlertDialog.h"
#include "messages/notifications/NotificationFixture.h"
#include "messages/rating/Feedback.h"
#include "messages/rating/FeedbackPopUpHandler.h"
#include "messages/rating/FeedbackPopup.h"
#include "messages/rating/FeedbackRequest.h"
#include "messages/rating/RateItem.h"
#include "messages/rating/RateUsTable.h"
#include "store/balance/AnimateBalance.h"
#include "store/balance/BalanceInfo.h"

namespace hv::test {
namespace {

class RatingTest : public NotificationTest {
protected:
    static constexpr int kFadeFrames = 40; // enough for the busy dialog's fade-out to end
    void SetUp() override {
        NotificationTest::SetUp();
        UserProperty::RateCount = 0;
    }
    Ref<RateUsTable> OpenPrompt() {
        Push(Text("RATE_US", 0, R"("detail":{"title":["Rate us"],"cont":[{"title":["Enjoying it?"]}]})"));
        Frames(2);
        auto popup = canvas->FindDeep("RateUsPopup", false);
        return popup ? popup->Get<RateUsTable>() : nullptr;
    }
    /// How many stars show filled.
    static int Filled(const Ref<RateUsTable>& table) {
        int filled = 0;
        for (const auto& star : table->_RateItems)
            filled += star->RateEnableObj->ActiveSelf() ? 1 : 0;
        return filled;
    }
    static HTTPResponse Answer(const std::string& body, ResponseStatus status = ResponseStatus::Success) {
        HTTPResponse response;
        response.responseStatus = status;
        response.responseData = body;
        return response;
    }
    Ref<FeedbackPopUpHandler> OpenedFeedback(const char* name) {
        auto popup = canvas->FindDeep(name, false);
        return popup ? popup->Get<FeedbackPopUpHandler>() : nullptr;
    }
};

TEST_F(RatingTest, ThePromptStartsFromTheLastConfirmedRatingOrFullAndRatesOnlyAChosenStar) {
    auto table = OpenPrompt();
    ASSERT_TRUE(table);
    EXPECT_EQ(Filled(table), 0) << "no earlier rating: no star";
    table->OnClickRate();
    EXPECT_FALSE(StatusDialog::pIsActive()) << "nothing chosen: nothing is sent";
    EXPECT_TRUE(canvas->FindDeep("RateUsPopup", false));

    Tap(table->_RateItems[2]->Owner());
    EXPECT_EQ(Filled(table), 3);
    EXPECT_EQ(table->RateCount(), 3);
    table->OnClickRate();
    EXPECT_TRUE(StatusDialog::pIsActive()) << "the rating is on its way";
    Frames(30); // it animates away
    EXPECT_FALSE(canvas->FindDeep("RateUsPopup", false));
    EXPECT_EQ(Navigator(), ViewControllerStatus::Free);
    // Without a back end here the rating fails and says so; its alert holds the next server pop-up back until the
    // player closes it.
    ASSERT_TRUE(AlertDialog::IsActive());
    auto ok = AlertDialog::Current()->Owner()->GetInChildren<Button>();
    ASSERT_TRUE(ok);
    Tap(ok->Owner());
    Frames(kFadeFrames);
    EXPECT_FALSE(AlertDialog::IsActive());

    UserProperty::RateCount = 2;
    auto later = OpenPrompt();
    ASSERT_TRUE(later);
    EXPECT_EQ(Filled(later), 2) << "a later prompt starts with the confirmed rating";
    later->OnclickClose();
    Frames(30);
    auto full = OpenPrompt();
    ASSERT_TRUE(full);
    full->enableFullRating = true;
    full->OnFirstFrame();
    EXPECT_EQ(Filled(full), 5);
    EXPECT_EQ(full->RateCount(), 5);
}

TEST_F(RatingTest, TheRequestsCarryTheRatingAndTheComment) {
    auto rating = FeedbackRequest::CreateRatingReq(3, {});
    EXPECT_EQ(Json::Parse(rating->GetPostData())["rate"], Json::FromText("3"));
    EXPECT_EQ(rating->REQUEST_METHOD_KEY(), URIList::SET_PLAYER_RATING);
    auto comment = FeedbackRequest::CreateSubmitReq("More reels", {});
    EXPECT_EQ(Json::Parse(comment->GetPostData())["comments"].Text(), "More reels");
    EXPECT_EQ(comment->REQUEST_METHOD_KEY(), URIList::SET_PLAYER_RATING_FEEDBACK);
}

TEST_F(RatingTest, TheAnswerPicksFeedbackOrLikeUsAndKeepsTheRating) {
    auto sender = std::make_shared<FeedbackPopup>();
    sender->RatingAnswer()(Answer(R"({"rate":4,"feedback":false,"urlType":"IOS","rateNowUrl":"https://r.test"})"));
    Frames(1);
    EXPECT_EQ(UserProperty::RateCount, 4);
    auto likeUs = OpenedFeedback("LikeUsPopup");
    ASSERT_TRUE(likeUs);
    EXPECT_TRUE(likeUs->_StoreLBtn->ActiveSelf());
    EXPECT_FALSE(likeUs->_FbBtn->ActiveSelf());
    EXPECT_EQ(likeUs->_TitleText->Text(), E().GetTexts().Get("LIKE_US_STORE_TITLE"));
    std::vector<std::string> opened;
    MessagesNeighbours::Get().openUrl = [&](const std::string& url) { opened.push_back(url); };
    Tap(likeUs->_StoreLBtn);
    Frames(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://r.test"});
    EXPECT_FALSE(canvas->FindDeep("LikeUsPopup", false));

    sender->RatingAnswer()(Answer(R"({"rate":"2","feedback":true,"comments":"Hi"})"));
    Frames(1);
    auto feedback = OpenedFeedback("FeedbackPopup");
    ASSERT_TRUE(feedback);
    EXPECT_EQ(feedback->_Comments->Text(), "Hi") << "the server's comment is prefilled";
    EXPECT_EQ(UserProperty::RateCount, 2);

    auto refused = ServerAlert("Not now", R"([{"button":"OK","command":"CLOSE"}])");
    HTTPResponse failed = Answer("", ResponseStatus::ServerError);
    failed.alertinfo = refused;
    sender->RatingAnswer()(failed);
    Frames(kFadeFrames); // the busy dialog of the call fades out
    EXPECT_TRUE(AlertDialog::IsActive()) << "a refused rating shows the server's alert";
    EXPECT_EQ(UserProperty::RateCount, 2);
    EXPECT_FALSE(StatusDialog::pIsActive());
}

TEST_F(RatingTest, AnEmptyCommentSendsNothingAndTheFeedbackAnswerBringsTheBalance) {
    auto sender = std::make_shared<FeedbackPopup>();
    sender->RatingAnswer()(Answer(R"({"rate":1,"feedback":true})"));
    Frames(kFadeFrames);
    auto feedback = OpenedFeedback("FeedbackPopup");
    ASSERT_TRUE(feedback);
    feedback->OnSubmit();
    Frames(1);
    EXPECT_FALSE(StatusDialog::pIsActive()) << "an empty comment is not sent";
    EXPECT_FALSE(canvas->FindDeep("FeedbackPopup", false));

    sender->SubmitAnswer()(Answer(R"({"chips":{"balance":"123","animation":{"aplay":true}}})"));
    sender->SubmitAnswer()(Answer(R"({"ok":true})"));
    int balances = 0;
    for (const auto& heard : recorder->heard)
        if (heard.key == BroadcastKeys::ChipBalance) {
            ++balances;
            auto update = heard.datas->FirstAs<BalanceUpdate>();
            ASSERT_TRUE(update) << "a balance goes out as its one record";
            EXPECT_EQ(update->balance, "123");
            EXPECT_TRUE(update->roll && update->roll->PlayAnimation) << "the wallet's roll comes with it";
        }
    EXPECT_EQ(balances, 1) << "an answer without chips broadcasts nothing";
}

} // namespace
} // namespace hv::test
