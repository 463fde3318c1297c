#pragma once
// What the profile screens share when they fill themselves from a profile answer, and when an answer is refused.
#include "app/core/AssetParser.h"
#include "base/NumberFormat.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include <charconv>
#include <string>

namespace hv::profilefill {

/// Loads a picture; nothing without a loader or an address.
inline void Picture(const Ref<LazyLoader>& loader, const std::string& url) {
    if (loader && !url.empty()) loader->SetAsset(Value(), Args{Value(url)});
}

/// Sets a label only to a text that is not empty, so the template's own stays otherwise.
template <class L> void Show(const Ref<L>& label, const std::string& text) {
    if (!text.empty()) AssetParser::SetText(label, text);
}

/// A whole or decimal number of a text; 0 for anything else (a server's "12a" shows no progress, not a fault).
inline float NumberOf(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

/// "XP - 20 / 100(20% )": the level's points, its end and the share done.
inline std::string XpText(double xp, double end, const std::string& percent) {
    return "XP - " + FormatGeneral(xp) + " / " + FormatGeneral(end) + "(" + percent + "% )";
}

/// A refusal (Fail or ServerError) shows the server's alert, when it sent one; true for a refusal.
inline bool ShowRefusal(const HTTPResponse& response) {
    if (response.responseStatus != ResponseStatus::Fail && response.responseStatus != ResponseStatus::ServerError)
        return false;
    if (response.alertinfo) AlertDialog::CreateServerAlert(response.alertinfo);
    return true;
}

} // namespace hv::profilefill
