#pragma once
// The play-for-fun notice the lobby shows after the daily bonus; its button releases the lobby.
#include "app/core/AssetParser.h"
#include <string>
#include <utility>
#include <vector>

namespace hv {

class Label;

/// What the play-for-fun notice shows: a title, up to three lines and the buttons' captions.
struct PlayForFunData final : Record {
    std::string Title;
    std::vector<std::string> MessageList;
    std::vector<std::pair<std::string, std::string>> ButtonActionList; // caption, command
};

class PlayForFunPopupHandler final : public AssetParser {
public:
    static void Describe(Class<PlayForFunPopupHandler>& c);
    Ref<Label> title, message1, message2, message3, lblBtn;
    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void DeInit() override {}
    void OnClickIUnderstand();
};

} // namespace hv
