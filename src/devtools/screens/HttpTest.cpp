/*
 * Reads the list into absolute addresses in the first frame, requests them all on a tap, and
 * builds a row for each picture as OnImageLoaded receives it. Rows therefore follow the order of
 * arrival, not of the list. Each tap sends the whole list again.
 */
#include "devtools/screens/HttpTest.h"
#include "app/config/EditionSettings.h"
#include "app/core/GorvikUtils.h"
#include "base/Address.h"
#include "base/Json.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "media/images/ImageLoadRequest.h"
#include "media/images/RemoteTexture.h"

namespace hv {

HV_COMPONENT(HttpTest);

using Self = HttpTest;

void Self::Describe(Class<Self>& c) {
    c.Field("parent", &Self::parent);
    c.Field("imageRow", &Self::imageRow);
    c.Method("StartDownload", &Self::StartDownload);
}

std::vector<std::string> Self::Addresses(const std::string& text, const std::string& mediaHost) {
    std::vector<std::string> out;
    std::string host = mediaHost;
    // Slashes are trimmed here and one is dropped from the entry below, so that the join has
    // exactly one: "host//" and "/a.png" give "host/a.png".
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    for (const Json& entry : Json::Parse(text).Elements()) {
        std::string address = entry.Text();
        // An entry without text is passed over, which also keeps the front() call below valid.
        if (address.empty()) continue;
        if (!Address::Parse(address)) address = host + "/" + (address.front() == '/' ? address.substr(1) : address);
        out.push_back(std::move(address));
    }
    return out;
}

void Self::OnFirstFrame() {
    const std::string text = GorvikUtils::ReadFile(kListFile);
    GorvikUtils::Log("File Content = " + text);
    jsonObj = Addresses(text, EditionSettings::Current().MediaHostUrl);
}

void Self::StartDownload() {
    for (const std::string& address : jsonObj) {
        GorvikUtils::Log(address);
        // Requests go out without looking at any result, so the closing log line means that they
        // were sent, not that pictures arrived.
        ImageLoadRequest::LoadImage(address, Ref<Component>(this), address)->SendReq();
    }
    // Noted as an ordinary line: an error line would read as a fault to whoever watches the log.
    GorvikUtils::Log("StartDownload Complete");
}

void Self::OnImageLoaded(ImageLoadStatus status, const std::string&, std::shared_ptr<RemoteTexture> texture) {
    if (status != ImageLoadStatus::LOADED || !texture || !parent || imageRow.empty()) return;
    Ref<Object> row = Engine::Get().GetAssets().Instantiate(imageRow, parent);
    // The row already exists when its parts are looked up, so `imageRow` should name a template
    // whose kPictureName object carries an Image.
    Ref<Object> picture = row ? row->FindDeep(kPictureName) : nullptr;
    auto image = picture ? picture->Get<Image>() : nullptr;
    if (!image) return;
    image->SetSprite(texture->SpriteName());
    // Moved last, because the sprite name above is still read through `texture`.
    mShown.push_back(std::move(texture));
}

} // namespace hv
