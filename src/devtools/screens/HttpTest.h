#pragma once
// A test scene for picture downloads: the addresses of a list file ("data/gameIconList.json", a JSON array; an
// entry that is not an absolute address is a path on the edition's media host) are each fetched when the button
// is tapped, and every picture that arrives fills a new row under `parent`. An address that fails adds no row.
#include "engine/Registry.h"
#include "media/images/ImageLoadStatus.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Image;
class RemoteTexture;

class HttpTest final : public Component, public ILazyLoader {
public:
    static constexpr const char* kListFile = "data/gameIconList.json";
    static constexpr const char* kPictureName = "Picture"; // the row's object that shows the picture
    static void Describe(Class<HttpTest>& c);

    Ref<Object> parent;
    std::string imageRow; // the row template; its object kPictureName shows the picture
    std::vector<std::string> jsonObj;

    /// The addresses of the list file's text, each made absolute on `mediaHost`.
    static std::vector<std::string> Addresses(const std::string& text, const std::string& mediaHost);
    void OnFirstFrame() override;
    void StartDownload();
    void OnImageLoaded(ImageLoadStatus status, const std::string& loadedImageURL,
                       std::shared_ptr<RemoteTexture> texture) override;

private:
    std::vector<std::shared_ptr<RemoteTexture>> mShown; // the pictures live while their rows show them
};

} // namespace hv
