// Pictures for the client's remote images: avatars, badges, game tiles and banners, drawn here as SVG of our own
// (shapes and gradients only, no text, so that any SVG renderer shows them the same). The name picks the colours,
// so every address gives the same picture every time.
//
//   GET /media/avatar/<name>.svg   a round face on a coloured disc
//   GET /media/badge/<name>.svg    a gold star medal
//   GET /media/tile/<name>.svg     a game tile: gradient, gold frame, a big coin
//   GET /media/banner/<name>.svg   a wide banner with rays
// Anything else under /media/ is a 404.
#include "backend/Answer.h"
#include "backend/Router.h"
#include "backend/Service.h"

#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <string>

namespace hv {
namespace {

constexpr std::string_view kSvgType = "image/svg+xml";
constexpr std::string_view kSuffix = ".svg";
// The order matters: Colour picks by position, so moving, adding or removing an entry changes the
// colours of pictures at existing addresses.
constexpr std::array<const char*, 8> kPalette = {"#7B2FF7", "#F72F8C", "#2FB8F7", "#2FF78B",
                                                 "#F7A62F", "#F7E02F", "#8C2FF7", "#F74E2F"};

// 32-bit FNV-1a, written out because std::hash may give other values on another library or run.
// Unsigned overflow wraps by definition, and the unsigned char keeps bytes above 127 the same
// whether or not char is signed.
uint32_t Hash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}
// The salt shifts the position in the palette, so two different salts below 8 give one name two
// different colours. For "a" the hash leaves remainder 4, so salt 0 gives entry 4 (#F7A62F) and
// salt 3 gives entry 7 (#F74E2F).
const char* Colour(std::string_view name, int salt) {
    return kPalette[(Hash(name) + static_cast<uint32_t>(salt)) % kPalette.size()];
}

std::string Avatar(std::string_view name) {
    // The raw strings here carry the delimiter svg because the markup holds )" after url(#b),
    // which would end a plain raw string. The text is also a fmt format: a literal brace added to
    // it must be doubled.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="#2A0F5C"/></linearGradient></defs>
<circle cx="128" cy="128" r="124" fill="url(#b)" stroke="#F5C542" stroke-width="8"/>
<circle cx="128" cy="104" r="48" fill="#FFE0C2"/>
<path d="M48 214 C60 160 196 160 208 214 Z" fill="{1}"/>
<circle cx="110" cy="98" r="7" fill="#2A0F5C"/><circle cx="146" cy="98" r="7" fill="#2A0F5C"/>
<path d="M108 122 Q128 138 148 122" stroke="#2A0F5C" stroke-width="6" fill="none" stroke-linecap="round"/>
</svg>)svg",
                       Colour(name, 0), Colour(name, 3));
}

std::string Badge(std::string_view name) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">
<defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFF3B0"/><stop offset="1" stop-color="#D99A1E"/></radialGradient></defs>
<circle cx="80" cy="80" r="72" fill="url(#g)" stroke="{0}" stroke-width="10"/>
<path d="M80 30 L92 64 L128 64 L99 86 L110 120 L80 99 L50 120 L61 86 L32 64 L68 64 Z" fill="{0}"/>
</svg>)svg",
                       Colour(name, 1));
}

// The frame and coin are fixed; the name sets the top of the gradient (salt 0) and the bar below
// the coin (salt 5).
std::string Tile(std::string_view name) {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="400" viewBox="0 0 320 400">
<defs><linearGradient id="t" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="#1B0838"/></linearGradient>
<radialGradient id="c" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFF3B0"/><stop offset="1" stop-color="#D99A1E"/></radialGradient></defs>
<rect x="6" y="6" width="308" height="388" rx="36" fill="url(#t)" stroke="#F5C542" stroke-width="10"/>
<circle cx="160" cy="180" r="92" fill="url(#c)" stroke="#B87A10" stroke-width="8"/>
<rect x="144" y="124" width="32" height="112" rx="8" fill="#B87A10"/>
<rect x="40" y="310" width="240" height="48" rx="24" fill="{1}"/>
</svg>)svg",
                       Colour(name, 0), Colour(name, 5));
}

std::string Banner(std::string_view name) {
    std::string rays;
    // Twelve thin triangles meet at the centre (400, 150) and open onto the top edge, each 35 wide
    // and 70 after the last: the first spans -20 to 15, the last 750 to 785.
    for (int i = 0; i < 12; ++i)
        rays += fmt::format(R"(<path d="M400 150 L{} 0 L{} 0 Z" fill="#FFFFFF" fill-opacity="0.08"/>)", i * 70 - 20,
                            i * 70 + 15);
    // SVG paints in document order, so the rays in {2} come after the background and before the
    // coin and bar, which cover them.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="300" viewBox="0 0 800 300">
<defs><linearGradient id="b" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="#2A0F5C"/></linearGradient></defs>
<rect width="800" height="300" rx="28" fill="url(#b)"/>{2}
<circle cx="640" cy="150" r="96" fill="#F5C542" stroke="#B87A10" stroke-width="10"/>
<rect x="60" y="200" width="260" height="56" rx="28" fill="{1}"/>
</svg>)svg",
                       Colour(name, 2), Colour(name, 6), rays);
}

// Maps the first part of the address to the function that draws it; a new kind needs only an entry
// here. std::less<> lets find take a string_view without building a string.
const std::map<std::string, std::function<std::string(std::string_view)>, std::less<>>& Kinds() {
    static const std::map<std::string, std::function<std::string(std::string_view)>, std::less<>> kinds = {
        {"avatar", Avatar}, {"badge", Badge}, {"tile", Tile}, {"banner", Banner}};
    return kinds;
}

bool PlainName(std::string_view name) {
    if (name.empty()) return false;
    // The cast is needed because isalnum is undefined for negative char values. Slashes and dots
    // are refused, so "avatar/a/b.svg" fails here on its name "a/b".
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

} // namespace

class MediaService final : public Service {
public:
    explicit MediaService(ServiceContext&) {}

    void Register(Router& router) override {
        router.Get("/media/*", [](const Request& request) { return Picture(request.tail); });
    }

private:
    /// `tail` is "kind/name.svg".
    static Answer Picture(std::string_view tail) {
        auto slash = tail.find('/');
        if (slash == std::string_view::npos || !tail.ends_with(kSuffix)) return Answer::Error(404, "no such picture");
        auto kind = Kinds().find(tail.substr(0, slash));
        // The length cannot wrap below zero: the suffix holds no slash, so the slash found lies
        // before it. "avatar/.svg" gives 11 - 6 - 1 - 4 = 0, an empty name that PlainName refuses.
        auto name = tail.substr(slash + 1, tail.size() - slash - 1 - kSuffix.size());
        // The kind must be checked before it is dereferenced below.
        if (kind == Kinds().end() || !PlainName(name)) return Answer::Error(404, "no such picture");
        Answer answer;
        answer.body = kind->second(name);
        answer.contentType = std::string(kSvgType);
        return answer;
    }
};

static const ServiceRegistration<MediaService> kRegistration("media");

} // namespace hv
