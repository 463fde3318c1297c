#pragma once
// Loads the 5x4 and 3x3 machines and the web casino: asks the slot service for the game in the requested play mode
// (with the player's lobby type), then asks the navigator for the view that fits the answer with the answer as
// switch data. Arguments: [0] game id, [1] provider, [2] play mode, [3] image address; entries of another type are
// ignored. Without a mode the player chooses classic or tournament play first; a refusal for want of chips opens the
// low-credits pop-up.
#include "app/nav/AbstractLoadView.h"
#include "net/HTTPRequest.h"
#include "slots/records/SlotGamePlayMode.h"
#include <string>

namespace hv {

class PellowGameLoader : public AbstractLoadView {
public:
    std::string gmid;
    std::string pvdr;
    SlotGamePlayMode type = SlotGamePlayMode::None;
    std::string url;

    void LoadView(const std::optional<Args>& pList) override;
    void LoadViewListener(const Value& httpResponse) override;
    void GetClassicGame() { RequestGame(SlotGamePlayMode::Classic); }
    void GetTournamentGame() { RequestGame(SlotGamePlayMode::Tournament); }

private:
    void RequestGame(SlotGamePlayMode mode);
    /// A refusal for want of chips opens the low-credits pop-up; true when it did.
    bool ShowLowCredits(const HTTPResponse& response);
    HTTPResponseDelegate Answer();
};

} // namespace hv
