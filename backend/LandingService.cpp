// The landing page's data and pictures. The start-up check carries the block built here; the pictures are SVG of
// our own, shapes and gradients only:
//
//   GET /landing/title_<shape>.svg   the title card: a crown over a gold coin between two gems
//   GET /landing/bg_<shape>.svg      the background: a deep gradient with light rays
// where <shape> is "16x9", "3x2" or "xr" (the tall phones). Anything else under /landing/ is a 404.
#include "backend/Answer.h"
#include "backend/Landing.h"
#include "backend/Router.h"
#include "backend/Service.h"
#include "backend/ServiceContext.h"

#include <array>
#include <fmt/format.h>
#include <string>

namespace hv {

namespace {

constexpr std::string_view kSvgType = "image/svg+xml";

// The name is matched against the address, the tint goes into both pictures, and the size is used
// by the background alone.
struct Shape {
    std::string_view name;
    const char* tint;  // the colour that sets each shape's pictures apart
    int width, height; // the background's size: the shape's portrait proportions
};
// Details spells these names out again in its file names, so a shape renamed or dropped here must
// change there too, or the client is sent to a picture that answers 404.
constexpr std::array<Shape, 3> kShapes = {{
    {"16x9", "#7B2FF7", 900, 1600},
    {"3x2", "#2F6BF7", 1000, 1500},
    {"xr", "#C02FF7", 900, 1950},
}};

// The match is exact. The pointer leads into the constant table, so it stays valid and is never
// freed; null means an unknown shape.
const Shape* ShapeNamed(std::string_view name) {
    for (const Shape& shape : kShapes)
        if (shape.name == name) return &shape;
    return nullptr;
}

std::string Title(const Shape& shape) {
    // The raw string needs its svg delimiter: the drawing holds a closing bracket followed by a
    // quote, which would end a plain raw string. fmt reads this text too, so a literal brace added
    // to the drawing has to be doubled.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="620" height="300" viewBox="0 0 620 300">
<defs><radialGradient id="c" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFF3B0"/><stop offset="1" stop-color="#D99A1E"/></radialGradient>
<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8FF7FF"/><stop offset="1" stop-color="{0}"/></linearGradient>
<linearGradient id="p" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="#2A0F5C"/></linearGradient></defs>
<rect x="4" y="4" width="612" height="292" rx="24" fill="url(#p)" stroke="#F5C542" stroke-width="8"/>
<path d="M80 170 L130 90 L180 170 L130 250 Z" fill="url(#g)" stroke="#F5C542" stroke-width="6"/>
<path d="M440 170 L490 90 L540 170 L490 250 Z" fill="url(#g)" stroke="#F5C542" stroke-width="6"/>
<circle cx="310" cy="180" r="96" fill="url(#c)" stroke="#B87A10" stroke-width="10"/>
<path d="M310 120 L328 162 L374 162 L337 190 L351 234 L310 208 L269 234 L283 190 L246 162 L292 162 Z" fill="#B87A10"/>
<path d="M240 70 L262 30 L286 62 L310 18 L334 62 L358 30 L380 70 Z" fill="#F5C542" stroke="#B87A10" stroke-width="5"/>
</svg>)svg",
                       shape.tint);
}

std::string Background(const Shape& shape) {
    std::string rays;
    // Each ray is a thin triangle from a point at half the width and a third of the height up to
    // the top edge. At width 900 the first spans x from -450 to -394 and the last from 1221 to
    // 1277, so the fan runs past both sides of the viewBox.
    for (int i = 0; i < 14; ++i)
        rays += fmt::format(R"(<path d="M{0} {1} L{2} 0 L{3} 0 Z" fill="#FFFFFF" fill-opacity="0.05"/>)",
                            shape.width / 2, shape.height / 3, i * shape.width / 7 - shape.width / 2,
                            i * shape.width / 7 - shape.width / 2 + shape.width / 16);
    // The rays go in as an argument, which fmt does not search for placeholders. They follow the
    // rectangle because SVG paints in document order and the gradient would otherwise cover them.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{2}"/><stop offset="0.55" stop-color="#2A0F5C"/><stop offset="1" stop-color="#12062A"/></linearGradient></defs>
<rect width="{0}" height="{1}" fill="url(#b)"/>{3}
</svg>)svg",
                       shape.width, shape.height, shape.tint, rays);
}

/// `tail` is "title_<shape>.svg" or "bg_<shape>.svg".
Answer Picture(std::string_view tail) {
    constexpr std::string_view suffix = ".svg";
    if (!tail.ends_with(suffix)) return Answer::Error(404, "no such picture");
    tail.remove_suffix(suffix.size());
    const bool title = tail.starts_with("title_");
    if (!title && !tail.starts_with("bg_")) return Answer::Error(404, "no such picture");
    // A prefix has matched, so there is an underscore and the first one ends it. title_16x9.svg
    // looks up 16x9; title_16x9_b.svg looks up 16x9_b and finds no shape.
    const Shape* shape = ShapeNamed(tail.substr(tail.find('_') + 1));
    if (!shape) return Answer::Error(404, "no such picture");
    Answer answer;
    answer.body = title ? Title(*shape) : Background(*shape);
    answer.contentType = std::string(kSvgType);
    return answer;
}

} // namespace

namespace landing {

// The picture names are relative to imgPath and must be ones Picture accepts: imgXRName leads to
// /landing/title_xr.svg.
Json Details(const ServiceContext& context) {
    const std::string base = context.BaseUrl();
    Json helpline = Json::MakeObject();
    Json lines = Json::MakeArray();
    lines.PushText("Call free, day and night, if gambling stops being fun.");
    helpline.SetText("title", "Play responsibly")
        .SetText("helpLine", "1-800-000-0000")
        .SetText("url", base + "/pages/operator#help")
        .Set("msg", lines);
    Json block = Json::MakeObject();
    block.SetText("imgPath", base + "/landing/")
        .SetText("imgName", "title_16x9.svg")
        .SetText("imgBGName", "bg_16x9.svg")
        .SetText("imgIpadName", "title_3x2.svg")
        .SetText("imgIpadBGName", "bg_3x2.svg")
        .SetText("imgXRName", "title_xr.svg")
        .SetText("imgXRBGName", "bg_xr.svg")
        .SetText("sportBookingBtn", "Sports")
        .SetText("casinoBtn", "Casino")
        .SetText("halvernBtn", "Halvern Resort & Casino")
        .SetText("halvernurl", base + "/pages/operator")
        .SetText("kxHalvernBtn", "Members' club")
        .SetText("kxHalvernurl", base + "/pages/operator#members")
        .SetText("homeBtn", "Home")
        .Set("gambling", helpline);
    return block;
}

} // namespace landing

class LandingService final : public Service {
public:
    explicit LandingService(ServiceContext&) {}

    void Register(Router& router) override {
        // The handler captures nothing, since a picture depends on the path alone and is drawn
        // anew for each request.
        router.Get("/landing/*", [](const Request& request) { return Picture(request.tail); });
    }
};

static const ServiceRegistration<LandingService> kRegistration("landing");

} // namespace hv
