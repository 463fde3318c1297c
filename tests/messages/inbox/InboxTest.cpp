// The inbox: the answer split into messages and offers, the pop-up's tabs and empty note, and what each row's
// button does.
#include "app/core/AppNeighbours.h"
#include "app/nav/ZENTGameState.h"
#include "messages/inbox/InboxLoader.h"
#include "messages/inbox/InboxMessageData.h"
#include "messages/inbox/InboxMessageHandler.h"
#include "messages/inbox/InboxPopupHandler.h"
#include "messages/inbox/InboxPromotionItemHandler.h"
#include "messages/inbox/InboxRowAction.h"
#include "messages/notifications/NotificationFixture.h"
#include "ui/lists/ListViewManager.h"

namespace hv::test {
namespace {

// Tests go from a JSON answer through InboxMessageData::Parse and InboxLoader::OpenPopup to the
// real pop-up on the test canvas, then act on the row handlers found in its lists.
class InboxTest : public NotificationTest {
protected:
    // Returns null when the loader refuses to open or when no pop-up is found on the canvas, so
    // callers assert the result before using it.
    Ref<InboxPopupHandler> Open(const std::string& answer) {
        if (!InboxLoader::OpenPopup(InboxMessageData::Parse(answer))) return nullptr;
        Frames(2); // the lists lay out at the end of the frame
        auto popup = canvas->FindDeep("InboxPopup", false);
        return popup ? popup->Get<InboxPopupHandler>() : nullptr;
    }
    // Builds one SYSTEM entry. The extra text is raw JSON placed inside "header" after "sub",
    // without a leading comma: Message("One") ends in "header":{"sub":"One"}}, and passing
    // "chips":"5" as the extra text makes it "header":{"sub":"One","chips":"5"}}.
    static std::string Message(const std::string& sub, const std::string& more = "") {
        return R"({"msgInfo":{"type":"SYSTEM","daysAgo":"Today"},"header":{"sub":")" + sub + "\"" +
               (more.empty() ? "" : "," + more) + "}}";
    }
    // Builds one PROMOTION entry with a single content block. The buttons argument must be a
    // complete JSON array, "[]" for none, because it is inserted unquoted as the value of "btn".
    static std::string Offer(const std::string& title, const std::string& buttons) {
        return R"({"msgInfo":{"type":"PROMOTION"},"body":{"cont":[{"title":[")" + title + R"("],"btn":)" + buttons +
               "}]}}";
    }
    /// The visible row handlers of a tab, in row order.
    template <class T> std::vector<Ref<T>> Rows(const Ref<ListViewManager>& list) {
        std::vector<Ref<T>> rows;
        // A view without a rectTx, with an inactive one or with no handler of type T is left out,
        // so the result never holds null. Its size may be smaller than the number of views, which
        // is why tests assert the size before indexing.
        for (const auto& view : list->Views())
            if (view.rectTx && view.rectTx->ActiveSelf())
                if (auto row = view.rectTx->Get<T>()) rows.push_back(row);
        return rows;
    }
    // Gives "<hidden>" both when no object of that name is found and when no label is found under
    // it, so the text alone does not tell these cases apart.
    std::string Shown(const Ref<Object>& root, const std::string& name) {
        auto o = root->FindDeep(name, false);
        auto label = o ? o->GetInChildren<Label>(false) : nullptr;
        return label ? label->Shown() : "<hidden>";
    }
};

TEST_F(InboxTest, TheAnswerSplitsMessagesFromOffersAndDropsOtherTypes) {
    // Of the four entries one is SYSTEM and one PROMOTION. The OTHER entry and the one without
    // msgInfo end up in neither list, hence one element in each.
    auto data = InboxMessageData::Parse(
        R"({"unReadCnt":2,"msgs":[{"msgInfo":{"type":"SYSTEM"}},{"msgInfo":{"type":"PROMOTION"}},
            {"msgInfo":{"type":"OTHER"}},{"header":{}}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->unreadcnt, 2);
    ASSERT_TRUE(data->MessagesList && data->OfferList);
    EXPECT_EQ(data->MessagesList->size(), 1u);
    EXPECT_EQ(data->OfferList->size(), 1u);
    // The list holds its entries by a more general type, so the cast is needed to reach header.
    // This entry came with msgInfo alone.
    auto first = std::dynamic_pointer_cast<InboxMessage>(data->MessagesList->front());
    EXPECT_FALSE(first->header) << "a missing part is null";

    // Both texts give a data object, unlike the two refused below, but neither has entries. The
    // unread count falls back to 0 when the member is absent and also when it is the text "x"
    // instead of a number.
    const std::pair<const char*, bool> cases[] = {
        {R"({"msgs":[]})", false},                   // parses, but opens nothing
        {R"({"unReadCnt":"x","nomsg":"a"})", false}, // no list at all
    };
    for (auto [text, entries] : cases) {
        auto parsed = InboxMessageData::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->HasEntries(), entries) << text;
        EXPECT_EQ(parsed->unreadcnt, 0) << text;
    }
    // Null is the answer for text that is not JSON and for an empty object, so callers must check
    // the pointer before asking HasEntries.
    EXPECT_FALSE(InboxMessageData::Parse("not json"));
    EXPECT_FALSE(InboxMessageData::Parse("{}"));
}

TEST_F(InboxTest, AnEmptyInboxOpensNothing) {
    allowErrors = true; // the empty inbox is reported as a critical log line
    EXPECT_FALSE(Open(R"({"msgs":[]})"));
    EXPECT_FALSE(canvas->FindDeep("InboxPopup", false));
}

TEST_F(InboxTest, EachTabFillsOnceAndAnEmptyTabShowsItsNote) {
    // The two notes differ, with nomsg empty and noofr "Soon", so the text read later shows which
    // member the offers tab took its note from.
    auto inbox = Open(R"({"nomsg":"","noofr":"Soon","msgs":[)" + Message("One") + "," + Message("Two") + "]}");
    ASSERT_TRUE(inbox);
    auto messages = Rows<InboxMessageHandler>(inbox->_MsgListViewManager);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(Shown(messages[0]->Owner(), "Subject"), "One");
    EXPECT_FALSE(inbox->_EmptyGroup->ActiveSelf());

    // The offers tab: the messages toggle goes off first, then the offers one comes on.
    inbox->OnClickMessage(false);
    inbox->OnClickOffers(true);
    Frames(2);
    EXPECT_FALSE(inbox->_MsgListViewManager->Owner()->ActiveSelf());
    EXPECT_TRUE(inbox->_EmptyGroup->ActiveSelf());
    EXPECT_EQ(inbox->_EmptyLabel->Shown(), "Soon");

    inbox->OnClickOffers(false);
    inbox->OnClickMessage(true);
    Frames(2);
    EXPECT_TRUE(inbox->_MsgListViewManager->Owner()->ActiveSelf());
    EXPECT_FALSE(inbox->_EmptyGroup->ActiveSelf());
    // Coming back to the tab must not append the two messages again, which would make the total 4.
    EXPECT_EQ(inbox->_MsgListViewManager->TotalItems(), 2) << "filled once, not twice";

    // The first pop-up has to be gone before the next one opens, because Open looks it up by name
    // and could otherwise return the old one.
    DestroyNow(inbox->Owner());
    // Only an offer is present, so the pop-up does open, yet the messages tab it starts on is
    // empty. With nomsg empty the note falls back to the built-in "No Messages".
    auto offersOnly = Open(R"({"nomsg":"","msgs":[)" + Offer("Pack", "[]") + "]}");
    ASSERT_TRUE(offersOnly);
    EXPECT_TRUE(offersOnly->_EmptyGroup->ActiveSelf());
    EXPECT_EQ(offersOnly->_EmptyLabel->Shown(), "No Messages");
}

TEST_F(InboxTest, AMessageRowShowsItsButtonsByTypeAndARecycledRowForgetsThem) {
    // The sale message has chips and the update message has none, so refilling the first row with
    // the second message must hide things as well as show others.
    auto inbox = Open(R"({"msgs":[)" +
                      Message("Sale", R"("chips":"5,000","btnType":"SALE","btnAction":{"txt":"Buy","cmd":"CLOSE"})") +
                      "," + Message("Update", R"("btnType":"UPDATE","btnAction":{"txt":"Get","cmd":"CLOSE"})") + "]}");
    ASSERT_TRUE(inbox);
    auto rows = Rows<InboxMessageHandler>(inbox->_MsgListViewManager);
    ASSERT_EQ(rows.size(), 2u);
    auto sale = rows[0];
    EXPECT_TRUE(sale->_SaleButton->ActiveSelf());
    EXPECT_TRUE(sale->_DefaultButton->ActiveSelf()) << "a sale row shows the default button too";
    EXPECT_FALSE(sale->_OrangeButton->ActiveSelf());
    EXPECT_EQ(Shown(sale->Owner(), "Chips"), "5,000");

    // The same row object refilled with the update message.
    sale->SetAsset(Value(), Args{Value(rows[1]->Message()), Value(Ref<Component>(inbox.Get()))});
    EXPECT_FALSE(sale->_SaleButton->ActiveSelf());
    EXPECT_FALSE(sale->_DefaultButton->ActiveSelf());
    EXPECT_TRUE(sale->_OrangeButton->ActiveSelf());
    EXPECT_FALSE(sale->_ChipsGroup->ActiveSelf());
}

TEST_F(InboxTest, MessageActionsOpenAGameOrAPageOrCloseTheInbox) {
    allowErrors = true; // this edition ships no web casino scene: opening it logs that the scene is missing
    std::vector<std::string> opened;
    MessagesNeighbours::Get().openUrl = [&](const std::string& url) { opened.push_back(url); };
    const auto& casino = ZENTGameState::WebCasino(); // the scene entry carries the game to open
    // Clears any game left in the shared scene entry, so that ViewData being set later can only
    // come from a click in this test.
    casino.SetViewData(std::nullopt);
    const std::string game = R"("btnAction":{"txt":"Play","cmd":"GAME","acont":{"gameId":"7","provider":"P"}})";
    auto inbox = Open(
        R"({"msgs":[)" + Message("Half", R"("btnAction":{"txt":"Play","cmd":"GAME","acont":{"gameId":"7"}})") + "," +
        Message("Page",
                R"("btnAction":{"txt":"Go","cmd":"LOAD_URL","acont":{"googStoreURL":"https://store.test/x"}})") +
        "," + Message("Bye", R"("btnAction":{"txt":"Close","cmd":"CLOSE","acont":{}})") + "]}");
    ASSERT_TRUE(inbox);
    auto rows = Rows<InboxMessageHandler>(inbox->_MsgListViewManager);
    ASSERT_EQ(rows.size(), 3u);
    // The action has a gameId of "7" but no provider, and both are needed before the scene entry
    // is given anything.
    rows[0]->OnClickActionButton();
    EXPECT_FALSE(casino.ViewData) << "a game without a provider opens nothing";
    rows[1]->OnClickActionButton();
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/x"});
    EXPECT_TRUE(canvas->FindDeep("InboxPopup", false));
    // The close takes effect by the next frame, so one must run before the canvas is searched
    // again.
    rows[2]->OnClickActionButton();
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("InboxPopup", false)) << "any other command closes the inbox";

    auto again = Open(R"({"msgs":[)" + Message("Game", game) + "]}");
    ASSERT_TRUE(again);
    Rows<InboxMessageHandler>(again->_MsgListViewManager).at(0)->OnClickActionButton();
    ASSERT_TRUE(casino.ViewData);
    // The view data is positional: the game id at 0 and the provider at 1.
    EXPECT_EQ(casino.ViewData->At<std::string>(0), "7");
    EXPECT_EQ(casino.ViewData->At<std::string>(1), "P");
    casino.SetViewData(std::nullopt);

    // The type is matched with its exact case, so "classic" does not count as CLASSIC. Tournament
    // is the fallback for it and for a missing type.
    const std::pair<const char*, SlotGamePlayMode> modes[] = {
        {R"({"type":"CLASSIC"})", SlotGamePlayMode::Classic},
        {R"({"type":"TOURNAMENT"})", SlotGamePlayMode::Tournament},
        {R"({"type":"classic"})", SlotGamePlayMode::Tournament},
        {R"({})", SlotGamePlayMode::Tournament},
    };
    for (auto [content, mode] : modes)
        EXPECT_EQ(InboxRowAction::PlayMode(Json::Parse(content)), mode) << content;
}

TEST_F(InboxTest, AnOfferButtonBuysWithItsCodeAndOnlyAPurchaseKeepsTheInboxOpen) {
    // The three buttons differ in what they carry: index 0 asks for chips without a prid, index 1
    // has the prid "P1", and index 2 closes the inbox.
    auto inbox = Open(R"({"msgs":[)" + Offer("Pack", R"([{"txt":"Buy","cmd":"LOAD_VIEW","acont":{"vid":"BUYCHIPS"}},
                                         {"txt":"Buy","cmd":"LOAD_VIEW","acont":{"vid":"BUYCHIPS","prid":"P1"}},
                                         {"txt":"No","cmd":"CLOSE"}])") +
                      "]}");
    ASSERT_TRUE(inbox);
    inbox->OnClickMessage(false);
    inbox->OnClickOffers(true);
    Frames(2);
    auto rows = Rows<InboxPromotionItemHandler>(inbox->_OffListViewManager);
    ASSERT_EQ(rows.size(), 1u);
    auto offer = rows[0];
    EXPECT_EQ(Shown(offer->Owner(), "Heading"), "Pack");

    std::vector<std::string> codes;
    AppNeighbours::Get().buyChipsWithCode = [&](const std::string& code) { codes.push_back(code); };
    offer->OnClickActionButton(0, 0, "BTN");
    EXPECT_TRUE(codes.empty()) << "no promotion code: no purchase starts";
    // Button 1 does have a code, so the list staying empty here is due to the "IMG" kind and not
    // to missing data.
    offer->OnClickActionButton(0, 1, "IMG");
    EXPECT_TRUE(codes.empty()) << "only buttons act";
    // A real tap covers the wiring from the button object to the handler. Object names count from
    // 1 while the handler's index counts from 0, so OfferButton2 is index 1 and yields "P1".
    Tap(offer->Owner()->FindDeep("OfferButton2"));
    Frames(1);
    EXPECT_EQ(codes, std::vector<std::string>{"P1"}) << "the purchase opens the store with the offer's code";
    // The hook refers to the local codes vector and must not outlive this test.
    AppNeighbours::Get().buyChipsWithCode = nullptr;
    EXPECT_TRUE(canvas->FindDeep("InboxPopup", false));
    offer->OnClickActionButton(0, 2, "BTN");
    Frames(1);
    EXPECT_FALSE(canvas->FindDeep("InboxPopup", false));
}

} // namespace
} // namespace hv::test
