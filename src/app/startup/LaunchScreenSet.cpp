/*
 * Reads a launch layout from a three-word scene field, shows it and tells when its intro is over.
 * Parse fills the references and orientation that Show applies later. IntroEnded also takes a bare
 * player object, so scenes without a layout can poll it.
 */
#include "app/startup/LaunchScreenSet.h"
#include "engine/Object.h"
#include "media/video/VideoPlay.h"

namespace hv {

namespace {
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Repeated spaces give empty parts, which are dropped so that the count of three holds. The
    // words point into text and must not outlive it.
    for (auto part : fields::Split(text, ' '))
        if (!fields::Trim(part).empty()) words.push_back(fields::Trim(part));
    return words;
}
} // namespace

bool LaunchScreenSet::Show() const {
    if (!parent) return false;
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, orientation);
    parent->SetActive(true);
    return true;
}

bool IntroEnded(const Ref<Object>& player) {
    if (!player) return true;
    // A set hook decides alone. Without one, an object that has no VideoPlay counts as ended, so a
    // polling loop does not hang on it.
    if (auto& hook = StartupNeighbours::Get().isVideoCompleted) return hook(*player);
    auto video = player->Get<VideoPlay>();
    return !video || video->isVideoCompleted;
}

bool LaunchScreenSet::VideoCompleted() const { return IntroEnded(videoPlayer); }

void FieldTraits<LaunchScreenSet>::Parse(std::string_view text, LaunchScreenSet& out, FieldContext& ctx) {
    auto words = Words(text);
    // Returning here leaves set false, which marks an empty field. '#a - landscape' instead sets
    // it, with parent #a and no video.
    if (words.empty()) return;
    if (words.size() != 3) ctx.Fail("a launch screen is '#parent #video|- portrait|landscape'");
    out.set = true;
    if (words[0] != "-") FieldTraits<Ref<Object>>::Parse(words[0], out.parent, ctx);
    if (words[1] != "-") FieldTraits<Ref<Object>>::Parse(words[1], out.videoPlayer, ctx);
    if (words[2] == "portrait")
        out.orientation = ScreenOrientation::Portrait;
    else if (words[2] == "landscape")
        out.orientation = ScreenOrientation::LandscapeLeft;
    else
        ctx.Fail("a launch screen's orientation is portrait or landscape, not '" + std::string(words[2]) + "'");
}

} // namespace hv
