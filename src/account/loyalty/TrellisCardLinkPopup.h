#pragma once
// The loyalty-card link prompt that a sign-in left for the lobby. The lobby asks once it is up; the card screens
// are not in this version yet, so a pending prompt only tells the player so, and the lobby goes on at once.
namespace hv {

class TrellisCardLinkPopup {
public:
    /// True when a pop-up took over the start of the lobby (it then sends the lobby's readiness when it closes).
    /// The pending prompt is forgotten either way.
    static bool isTrelliscardConfirmLinked();
};

} // namespace hv
