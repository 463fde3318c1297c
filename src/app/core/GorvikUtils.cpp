/*
 * Implements the toolbox mostly as thin calls into the base library and the engine, adding the
 * fallbacks screens rely on: bad input tends to come back as "0", empty text, black or nothing
 * instead of an exception. Log is the shared outlet for failures here, and it takes its time stamp
 * from the same clock that the sign-in expiry check uses. Two name tables, held in function-local
 * statics, carry the makers and properties that other code registers; a lookup finds only what was
 * registered before it.
 */
#include "app/core/GorvikUtils.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/DeveloperSettings.h"
#include "app/core/AppNeighbours.h"
#include "app/core/Logger.h"
#include "app/core/PlayerPrefs.h"
#include "base/Base64.h"
#include "base/Files.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/Ui.h"
#include "engine/platform/Storage.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

namespace hv {

namespace fs = std::filesystem;

namespace {

constexpr int kDefaultWrapLength = 7;
constexpr const char* kWrapEllipsis = "..";
constexpr const char* kTimeStampPattern = "hh:mm:ss.fff tt";
constexpr const char* kExpiryTimeKey = "EXPIRYTIME";
constexpr const char* kRememberPasswordKey = "SAVEPWD";
constexpr int64_t kRemembered = 1;
constexpr int64_t kNeverExpires = -1;

// Decides whether a log line may be written. The debug switch is tested first and overrules the
// rest; the type list counts only under strict logging, so without it every type passes.
bool Passes(ZENTLogType type) {
    if (!ApplicationProperty::EnableDebug()) return false;
    auto& settings = ApplicationConfig::DeveloperConfig();
    if (!settings._EnableStrictLog) return true;
    auto& types = settings._LogTypes;
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The table is built on the first call, so code that registers during static initialisation finds
// it ready whatever the order of the source files. The transparent std::less<> lets find take a
// string_view without building a string.
std::map<std::string, GorvikUtils::Maker, std::less<>>& Makers() {
    static std::map<std::string, GorvikUtils::Maker, std::less<>> makers;
    return makers;
}

std::map<std::string, GorvikUtils::Property, std::less<>>& Properties() {
    static std::map<std::string, GorvikUtils::Property, std::less<>> properties;
    return properties;
}

// Registration and both lookups must build their key here, or a registered property would not be
// found. Class "Shop" and property "Open" give "Shop.Open".
std::string PropertyKey(std::string_view className, std::string_view propName) {
    return std::string(className) + "." + std::string(propName);
}

// Returns 0 to 15, or -1 for any other character; callers must test for -1 before doing arithmetic
// with the digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

// Writes the node under the parent and then calls itself for each child, so the depth of recursion
// equals the depth of the tree. Attributes and children keep their order.
void AddXml(pugi::xml_node parent, const AssetNode& node) {
    auto element = parent.append_child(node.element.c_str());
    for (auto& [name, value] : node.attributes)
        element.append_attribute(name.c_str()).set_value(value.c_str());
    for (auto& child : node.children)
        AddXml(element, child);
}

} // namespace

// ---- logging ----

void GorvikUtils::Log(std::string_view log, ZENTLogType type) {
    // The gate stands first so that a dropped message costs no stack trace and no time formatting.
    if (!Passes(type)) return;
    std::string text(log);
    if (!ApplicationProperty::IgnoreStackTrace()) text += "\n" + Logger::StackTrace();
    std::string line = "[" + LogTimeStamp() + "]\n";
    if (type == ZENTLogType::Critical)
        line += "[Critical Error] : ------------ \n" + text + "\n" + Logger::StackTrace() + "\n";
    else
        line += text + "\n";
    Logger::Debug(line);
}

// Only reads the stored entries, so the same crash is written again on each call until they
// change. Both lines go through Log with the default type, so the debug switch and strict logging
// can hold them back.
void GorvikUtils::LogLastCrashLog() {
    auto crash = PlayerPrefs::GetString(Logger::kCrashLogKey);
    auto trace = PlayerPrefs::GetString(Logger::kCrashTraceKey);
    if (!crash.empty()) Log("crashLog :" + crash);
    if (!trace.empty()) Log("stackTrace :" + trace);
}

std::string GorvikUtils::LogTimeStamp() {
    return DateTime::Local(GetCurrentTimeInMilliseconds()).Format(kTimeStampPattern);
}

// ---- numbers and text ----

std::string GorvikUtils::ConvertWesternFormat(double chips) { return FormatGrouped(chips); }
std::string GorvikUtils::ConvertWesternFormat(const Decimal& amount) { return FormatGrouped(amount); }

// Parsing to Decimal rather than double keeps long amounts from losing digits before they are
// grouped.
std::string GorvikUtils::ConvertWesternFormat(std::string_view chips) {
    auto number = Decimal::Parse(chips);
    return number ? FormatGrouped(*number) : "0";
}

std::string GorvikUtils::ConvertWesternWithTwodigitDecimal(double amount) { return FormatFixed(amount, 2); }
std::string GorvikUtils::ConvertLargeNumberToMetrics(double ln) { return FormatMetric(ln); }
std::string GorvikUtils::ConvertLargeNumberToMetrics(std::string_view ln) { return FormatMetricWhole(ln); }

std::string GorvikUtils::ConvertLargeNumberToMetricsDecimal(std::string_view ln) {
    auto number = Decimal::Parse(ln);
    return number ? FormatMetric(*number) : "0";
}

std::string GorvikUtils::WrapText(std::string_view dispName, int stringLength) {
    // Zero and negative lengths fall back to the default here, so the limit is at least 1 and the
    // limit - 1 below cannot wrap around.
    const size_t limit = stringLength > 0 ? static_cast<size_t>(stringLength) : kDefaultWrapLength;
    if (CharacterCount(dispName) <= limit) return std::string(dispName);
    // With the default limit of 7, "Jonathan" has 8 characters, so its first 6 are kept and the
    // result is "Jonath..". A limit of 1 leaves just the dots.
    return CutToCharacters(dispName, limit - 1) + kWrapEllipsis;
}

std::string GorvikUtils::Truncate(std::string_view s, int maxLength) {
    // A negative length means no cut. It must be caught before the cast to size_t, which would
    // turn it into a huge number; zero is a real limit.
    if (maxLength < 0) return std::string(s);
    return CutToCharacters(s, static_cast<size_t>(maxLength));
}

// The explicit ::hv:: is needed: inside the class the plain name finds this method, which would
// then call itself without end.
std::string GorvikUtils::ToTitleCase(std::string_view data) { return ::hv::ToTitleCase(data); }

Decimal GorvikUtils::ULerp(const Decimal& from, const Decimal& to, const Decimal& t) {
    // Both branches give the same line; the choice keeps the difference from going negative. From
    // 10 to 4 with t = 0.5 it is 10 - 6 * 0.5 = 7.
    return to > from ? from + (to - from) * t : from - (from - to) * t;
}

// ---- time ----

int64_t GorvikUtils::GetCurrentTimeInMilliseconds() {
    // Without an engine the system clock answers, so Log can stamp its lines before the engine
    // starts or after it has gone.
    if (!Engine::Exists()) return DateTime::NowUnixMilliseconds();
    auto now = Engine::Get().GetClock().WallNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

DateTime GorvikUtils::ConvertUTCToLocalTime(int64_t milliseconds) { return DateTime::Local(milliseconds); }

int64_t GorvikUtils::ConvertLocalTimeToUTC(const DateTime& dateTime) { return dateTime.ToUnixMilliseconds(); }

bool GorvikUtils::IsLoginExpired() {
    // Without a stored expiry nothing counts as expired, and the remember flag is not even looked
    // at.
    if (!PlayerPrefs::HasKey(kExpiryTimeKey)) return false;
    // A flag that is present and not 1 expires the sign-in at once, whatever the stored time. A
    // missing flag decides nothing, and the check goes on to the time.
    if (auto remember = PlayerPrefs::FindInt(kRememberPasswordKey); remember && *remember != kRemembered) return true;
    int64_t expiry = 0;
    // The expiry may be stored as an integer or as text, so the text form is read when no integer
    // is found.
    if (auto stored = PlayerPrefs::FindInt(kExpiryTimeKey)) {
        expiry = *stored;
    } else {
        auto text = PlayerPrefs::GetString(kExpiryTimeKey);
        // from_chars also leaves the 0 in place when the number is too large for int64_t. An
        // expiry of 0 lies in the past, so unreadable text counts as expired.
        std::from_chars(text.data(), text.data() + text.size(), expiry); // not a number: stays 0
    }
    // This test must precede the comparison: -1 is smaller than any current tick count and would
    // otherwise read as long expired.
    if (expiry == kNeverExpires) return false;
    // The current side is in ticks of local time, so the stored value has to be in the same unit
    // and zone. An expiry equal to the present tick has not yet passed.
    return DateTime::Local(GetCurrentTimeInMilliseconds()).Ticks() > expiry;
}

// ---- colours ----

std::string GorvikUtils::ColorToHex(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        auto byte = ToByte(channel);
        // The high four bits come first: 128 gives 8 and 0, written "80".
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

Color GorvikUtils::HexToColor(std::string_view hex) {
    constexpr size_t kRgbDigits = 6;
    // Digits past the sixth are ignored, so the alpha that ColorToHex writes is dropped on the way
    // back and the colour returns opaque.
    if (hex.size() < kRgbDigits) return Color{0, 0, 0, 1};
    float channels[3];
    for (size_t i = 0; i < 3; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        // One bad digit rejects the whole colour. A leading "#" is not skipped, so "#FF8000" gives
        // black while "FF8000" gives 1, about 0.502 and 0.
        if (hi < 0 || lo < 0) return Color{0, 0, 0, 1};
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], 1};
}

// ---- query strings and links ----

std::optional<QueryMap> GorvikUtils::ParseQueryString(std::string_view uri) {
    if (uri.empty()) return std::nullopt;
    auto address = Address::Parse(uri);
    if (!address) return std::nullopt;
    return ParseQueryString(*address);
}

std::optional<QueryMap> GorvikUtils::ParseQueryString(const Address& uri) {
    // An address without a query becomes empty text here and so yields nothing, not an empty map.
    // The temporary string lives until the call returns, which is long enough for the view taken
    // of it.
    return ParseQueryStringFromQuery(uri.query.value_or(""));
}

std::optional<QueryMap> GorvikUtils::ParseQueryStringFromQuery(std::string_view queryString) {
    // Only empty text gives nothing; text without a usable part, such as "&", gives a map with no
    // entries.
    if (queryString.empty()) return std::nullopt;
    QueryMap map;
    // Pairs are stored in the order they appear, and insert_or_assign overwrites: "a=1&a=2" leaves
    // "2" under "a", where insert would keep "1".
    for (auto& [key, value] : ParseQuery(queryString))
        map.insert_or_assign(key, value);
    return map;
}

Address GorvikUtils::AppendQueryString(const Address& reqUrl, std::string_view key, std::string_view value) {
    if (key.empty() || value.empty()) return reqUrl;
    return reqUrl.WithQuery({{std::string(key), std::string(value)}});
}

Address GorvikUtils::AppendQueryStrings(const Address& reqUrl, const QueryPairs& queryStringDict) {
    if (queryStringDict.empty()) return reqUrl;
    return reqUrl.WithQuery(queryStringDict);
}

std::string GorvikUtils::GetDictionaryValueByKey(const std::optional<QueryMap>& dict, std::string_view key) {
    // Callers cannot tell a missing key from one stored with an empty value, since both give empty
    // text.
    if (!dict || key.empty()) return {};
    auto it = dict->find(key);
    return it == dict->end() ? std::string() : it->second;
}

std::string GorvikUtils::Base64Encode(std::string_view plainText) { return ::hv::Base64Encode(plainText); }

std::string GorvikUtils::Base64Decode(std::string_view base64EncodedData) {
    return ::hv::Base64Decode(base64EncodedData).value_or("");
}

std::string GorvikUtils::FormEmailTemplate(std::string_view to, std::string_view subject, std::string_view body) {
    return MailtoLink(to, subject, body);
}

// ---- files ----

std::string GorvikUtils::XmlText(const AssetNode& root) {
    pugi::xml_document doc;
    auto declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    AddXml(doc, root);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + out.str();
}

void GorvikUtils::WriteXmlText(std::string_view xml, const std::string& path) {
    Assets::ParseText(xml, path); // the new document is checked before the old one is touched
    // Turns the false of WriteAllBytes into an exception, so a caller of the XML path cannot
    // overlook a failed save. An empty path ends here too.
    if (!WriteAllBytes(xml, path)) throw std::runtime_error(path + ": cannot be written");
}

bool GorvikUtils::WriteAllBytes(std::string_view bytes, const std::string& path) {
    // This refusal is not logged; only a failed write below is.
    if (bytes.empty() || path.empty()) return false;
    fs::path target(path);
    std::error_code ec;
    // The error code keeps create_directories from throwing. Its value is not examined, because a
    // folder that could not be made shows up as a failed write just below.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string error;
    if (WriteFileAtomic(target, bytes, FileAccess::Shared, error)) return true;
    Log("WriteAllBytes failed: " + error, ZENTLogType::Critical);
    return false;
}

std::string GorvikUtils::ReadFile(std::string_view filePathWithName) {
    if (!Engine::Exists() || filePathWithName.empty()) return {};
    auto path = Paths::Inside(Engine::Get().GetAssets().Root(), filePathWithName);
    // A name that Paths::Inside does not resolve under the assets root reads as empty text, just
    // as an unreadable file does.
    if (!path) return {};
    return ReadWholeFile(*path).value_or("");
}

bool GorvikUtils::IsFileExist(const std::string& filePath) {
    std::error_code ec;
    // A folder gives false, and the error code overload makes an inaccessible path give false
    // instead of throwing.
    return fs::is_regular_file(filePath, ec);
}

// ---- objects from closed tables ----

void GorvikUtils::RegisterType(std::string typeName, Maker maker) { Makers()[std::move(typeName)] = std::move(maker); }

std::shared_ptr<Record> GorvikUtils::CreateInstance(std::string_view typeName, const Args& data) {
    auto it = Makers().find(typeName);
    if (it == Makers().end()) return nullptr;
    try {
        // An empty maker throws std::bad_function_call, which the handler below also catches.
        // Something thrown that does not derive from std::exception passes through to the caller.
        return it->second(data);
    } catch (const std::exception& e) {
        Log(std::string("CreateInstance of ") + std::string(typeName) + " failed: " + e.what(), ZENTLogType::Critical);
        return nullptr;
    }
}

void GorvikUtils::RegisterProperty(const std::string& className, const std::string& propName, Property property) {
    Properties()[PropertyKey(className, propName)] = std::move(property);
}

::hv::Value GorvikUtils::RefactorGetValue(std::string_view className, std::string_view propName) {
    if (className.empty() || propName.empty()) return {};
    auto it = Properties().find(PropertyKey(className, propName));
    // A property registered without a getter reads as a null value, the same as an unknown one.
    if (it == Properties().end() || !it->second.get) return {};
    return it->second.get();
}

void GorvikUtils::RefactorSetValue(std::string_view className, std::string_view propName, const ::hv::Value& value) {
    if (className.empty() || propName.empty()) return;
    auto it = Properties().find(PropertyKey(className, propName));
    // An unknown name or a property without a setter is ignored silently, so the caller gets no
    // sign that nothing was stored.
    if (it != Properties().end() && it->second.set) it->second.set(value);
}

// ---- scene and screen ----

Ref<Object> GorvikUtils::GoWithTag(std::string_view tag) {
    if (tag.empty() || !Engine::Exists()) return nullptr;
    return Engine::Get().GetWorld().FindByTag(tag);
}

void GorvikUtils::GetScreenBoundPoints(const Object& rect, int& left, int& top, int& right, int& bottom) {
    // The outputs are cleared first, so an object outside any canvas reports four zeros and not
    // leftover values.
    left = top = right = bottom = 0;
    auto canvas = rect.GetInParent<Canvas>();
    if (!canvas) return;
    Vec2 corners[4];
    rect.CanvasCorners(corners);
    // The bounds start from a real corner; starting from zero would stretch them to the origin.
    // Taking the minimum and maximum of all four corners also covers a rotated rectangle.
    Vec2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    const float scale = canvas->Scale();
    auto screen = Engine::Get().GetUi().ScreenPixels();
    // Canvas units times the scale give pixels, with y counted upwards from the bottom edge. For x
    // from 100 to 300, a scale of 2 and a screen 1000 pixels wide, left is 200 and right is 1000 -
    // 600 = 400. A rectangle reaching past an edge gives a negative margin there.
    left = static_cast<int>(lo.x * scale);
    bottom = static_cast<int>(lo.y * scale);
    right = screen.x - static_cast<int>(hi.x * scale);
    top = screen.y - static_cast<int>(hi.y * scale);
}

void GorvikUtils::ComponentStateComplete(const Component& component) {
    AppNeighbours::Call(AppNeighbours::Get().componentStateComplete, component);
}

void GorvikUtils::QuitApp() {
    static constexpr const char* kContinue = "CONTINUE";
    static constexpr const char* kCancel = "CANCEL";
    auto& texts = Engine::Get().GetTexts();
    // Each button pairs a label from the text table with a fixed command, so the answer is
    // recognised whatever the label says.
    std::vector<AppNeighbours::PromptButton> buttons{{texts.Get("ALERT_BUTTON_CONTINUE"), kContinue},
                                                     {texts.Get("ALERT_BUTTON_CANCEL"), kCancel}};
    AppNeighbours::Call(AppNeighbours::Get().showPrompt, texts.Get("EXIT_THE_APP"), buttons,
                        [](const std::string& command) {
                            // The answer arrives through a callback, so the engine's existence is
                            // checked again at that moment. Any command other than CONTINUE leaves
                            // the app running.
                            if (command == kContinue && Engine::Exists()) Engine::Get().RequestQuit();
                        });
}

} // namespace hv
