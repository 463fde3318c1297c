#pragma once
// The gift pop-up: a collect tab with the gifts friends sent (one at a time, or all at once, with the choice to send
// one back to each) and a send tab with the friends to send chips to, under a counter of gifts waiting and the
// day's limit. After collecting everything the pop-up moves to the send tab.
#include "app/core/AssetParser.h"
#include "base/Json.h"
#include "engine/widgets/Label.h"
#include "social/records/PlayingFriendGifting.h"

namespace hv {

class Label;
class ListViewManager;
class Toggle;

/// The gift pop-up as its rows see it.
class IGiftContentHandlerCallback {
public:
    enum class GiftContentStates { GIFT_COLLECTED = 0 };
    virtual ~IGiftContentHandlerCallback() = default;
    virtual void GiftContentState(GiftContentStates state) = 0;
    virtual void CheckNoItemsInList() = 0;
    /// A gift went: the day's limit text as the answer gives it now.
    virtual void LimitChanged(const std::string& text) = 0;
};

class GiftHandler final : public AssetParser, public IGiftContentHandlerCallback {
public:
    enum class GiftingKeys { none = 0, CollectGift = 1, PlayingFriends = 2 };
    static void Describe(Class<GiftHandler>& c);

    Ref<ListViewManager> collectList, sendList;
    Ref<Object> _GoCollectNoMsg, _GoSendNoMsg, collectAll, giftCountBadge;
    Ref<Label> _CollectListMsgTxt, _SendListMsgTxt, limitPerDayLbl, totalGiftsRecieved;
    Ref<Toggle> collectTab, sendTab, toggleSendGiftBackToFriends;

    void SetAsset(Value target, const Args& dataList) override {}
    void SetPlayingFriend(const PlayingFriendGifting& reply);
    void OnClickCollectGifts(bool on);
    void OnClickPlayingFriends(bool on);
    void OnClickCollectAllGift();
    void OnClickClose() { Close(); }
    void PopupTurnedOff() override { DeInit(); }
    void GiftContentState(GiftContentStates state) override;
    void CheckNoItemsInList() override;
    void LimitChanged(const std::string& text) override {
        if (!text.empty()) SetText(limitPerDayLbl, text);
    }

private:
    void Ask(GiftingKeys key);
    void ShowCount(size_t count);
    void Collected(const Json& reply);
    void ShowEmpty(const Ref<Object>& block, const Ref<Label>& text, const PlayingFriendGifting& reply);
    GiftingKeys CurrentGiftKey = GiftingKeys::none;
    ListItemsPtr listCollectGift, listSendGift;
    bool mSettled = false;
};

} // namespace hv
