#pragma once
// The notice that a new one-time code is on its way; its button (and closing) goes back to the code view.
#include "app/core/AssetParser.h"

namespace hv {

class Label;

class OTPSentThanksPopupHandler final : public AssetParser {
public:
    static constexpr const char* KEY_EMAIL = "EMAIL";
    static constexpr const char* KEY_MESSAGE = "MESSAGE";
    static void Describe(Class<OTPSentThanksPopupHandler>& c);

    Ref<Label> _LblMessage, _LblEmail;

    /// Data items that are (key, value) pairs of strings fill the labels by key.
    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void PopupTurnedOff() override { OnClickThanks(); }
    void OnClickThanks();
};

/// The play-for-fun notice the lobby shows after the daily bonus; its button releases the lobby.
class PlayForFunPopupHandler final : public AssetParser {
public:
    static void Describe(Class<PlayForFunPopupHandler>& c);
    Ref<Label> title, message1, message2, message3, lblBtn;
    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void DeInit() override {}
    void OnClickIUnderstand();
};

/// What the play-for-fun notice shows: a title, up to three lines and the buttons' captions.
struct PlayForFunData final : Record {
    std::string Title;
    std::vector<std::string> MessageList;
    std::vector<std::pair<std::string, std::string>> ButtonActionList; // caption, command
};

} // namespace hv
