#pragma once
// The client's static toolbox: the gated log, amounts and short forms, text cutting, time conversions, colours,
// query strings, Base64, mail links, XML files, objects from closed name tables, tag lookup, screen margins and the
// quit prompt. Keeps no state of its own. Number, text, date, address and Base64 rules are the base library's;
// this class gives them the names the screens use.
//
// Logging contract (Log):
//  - Nothing is written while debug logging is off (ApplicationProperty::EnableDebug).
//  - Under strict logging (the developer settings' _EnableStrictLog) only the types in _LogTypes pass; an empty list
//    passes nothing.
//  - A line is "[" + local time "hh:mm:ss.fff tt" + "]", a line break, the text and a line break. Unless
//    IgnoreStackTrace is set the text is followed by a line break and the stack trace. A Critical line adds
//    "[Critical Error] : ------------ " before the text and always ends with the stack trace and a line break.
//  - Callers never pass tokens, passwords, cookies or request bodies.
#include "app/core/ZENTLogType.h"
#include "base/Address.h"
#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/Value.h"
#include "engine/Assets.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class Component;
class Object;

using QueryMap = std::map<std::string, std::string, std::less<>>;

class GorvikUtils {
public:
    // ---- logging ----
    static void Log(std::string_view log, ZENTLogType type = ZENTLogType::Default);
    /// Writes what the crash-log hook kept at the last run ("crashLog :" and "stackTrace :" lines). Keeps the keys.
    static void LogLastCrashLog();
    /// The local time now as "hh:mm:ss.fff tt".
    static std::string LogTimeStamp();

    // ---- numbers and text ----
    /// Whole number with "," between groups, halves away from zero: 1234.5 gives "1,235".
    static std::string ConvertWesternFormat(double chips);
    static std::string ConvertWesternFormat(const Decimal& amount);
    /// The number the text holds, formatted the same way; text that is not a number gives "0".
    static std::string ConvertWesternFormat(std::string_view chips);
    /// Exactly two decimals, no separators: 5 gives "5.00".
    static std::string ConvertWesternWithTwodigitDecimal(double amount);
    /// Short forms with K, M and B, decided by the rounded quotient: 1999999 gives "2M", 2500 gives "2.50K".
    static std::string ConvertLargeNumberToMetrics(double ln);
    /// For text holding an unsigned whole number: the whole quotient ("1999" gives "1K"); other text gives "0".
    static std::string ConvertLargeNumberToMetrics(std::string_view ln);
    /// For text holding a decimal number; other text gives "0".
    static std::string ConvertLargeNumberToMetricsDecimal(std::string_view ln);
    /// A display name cut to fit: longer than the limit (7 when stringLength <= 0) keeps stringLength - 1
    /// characters (6) followed by "..".
    static std::string WrapText(std::string_view dispName, int stringLength);
    /// The first maxLength characters when the text is longer; nothing is appended.
    static std::string Truncate(std::string_view s, int maxLength);
    static std::string ToTitleCase(std::string_view data);
    /// from + (to - from) * t, with t not clamped.
    static Decimal ULerp(const Decimal& from, const Decimal& to, const Decimal& t);
    /// The hook where the app's name would be put into a localised text; returns it unchanged.
    static std::string SetAppName(std::string_view localText) { return std::string(localText); }

    // ---- time (the server sends instants as milliseconds since 1970 UTC) ----
    /// Now, from the engine's wall clock when an engine runs (tests move it), else the system's.
    static int64_t GetCurrentTimeInMilliseconds();
    static DateTime ConvertUTCToLocalTime(int64_t milliseconds);
    /// The fields taken as they stand, with no zone applied.
    static int64_t ConvertLocalTimeToUTC(const DateTime& dateTime);
    /// Whether the remembered sign-in has expired ("EXPIRYTIME" in ticks, "SAVEPWD").
    static bool IsLoginExpired();

    // ---- colours ----
    /// "RRGGBBAA" in upper case.
    static std::string ColorToHex(Color color);
    /// An opaque colour from the first six hexadecimal digits; empty, short or broken text gives opaque black.
    static Color HexToColor(std::string_view hex);

    // ---- query strings and links ----
    /// Nothing for empty text or text that is not an absolute address.
    static std::optional<QueryMap> ParseQueryString(std::string_view uri);
    static std::optional<QueryMap> ParseQueryString(const Address& uri);
    /// "?" are ignored, parts split at "&", empty parts and parts starting with "=" skipped, values kept as they
    /// stand. A part without "=" is a key with an empty value; of a repeated key the last value wins.
    static std::optional<QueryMap> ParseQueryStringFromQuery(std::string_view queryString);
    /// The address with the pair appended; an empty key or value leaves it unchanged. Keys and values are escaped,
    /// so a "&" or "#" inside a value cannot add parameters.
    static Address AppendQueryString(const Address& reqUrl, std::string_view key, std::string_view value);
    /// Every pair in order; an empty list leaves the address unchanged.
    static Address AppendQueryStrings(const Address& reqUrl, const QueryPairs& queryStringDict);
    /// The value under `key`; empty text for a missing map, key or value.
    static std::string GetDictionaryValueByKey(const std::optional<QueryMap>& dict, std::string_view key);
    static std::string Base64Encode(std::string_view plainText);
    /// Empty text for text that is not Base64.
    static std::string Base64Decode(std::string_view base64EncodedData);
    /// "mailto:to?subject=...&body=...", subject and body escaped; empty parts left out.
    static std::string FormEmailTemplate(std::string_view to, std::string_view subject, std::string_view body);

    // ---- files ----
    // A record that is saved as XML has `AssetNode ToXml() const` and `static T FromXml(const AssetNode&)`.
    template <class T> static void WriteXML(const T& data, const std::string& path) {
        WriteXmlText(SerializeXMLToString(data), path);
    }
    template <class T> static std::string SerializeXMLToString(const T& data) { return XmlText(data.ToXml()); }
    /// Throws AssetError when the file is missing or not XML.
    template <class T> static T ReadXML(const std::string& path) { return T::FromXml(*Assets::ParseFile(path)); }
    template <class T> static T ReadXMLFromString(std::string_view text) {
        return T::FromXml(*Assets::ParseText(text, "xml"));
    }
    /// An independent copy of the record and every record it holds, through its XML form.
    template <class T> static T DeepClone(const T& a) { return ReadXMLFromString<T>(SerializeXMLToString(a)); }
    /// The XML document of a tree, its declaration naming UTF-8.
    static std::string XmlText(const AssetNode& root);
    /// Replaces the file at `path` with the document, creating its folder. The new bytes go beside the old file and
    /// are renamed over it, so a failure leaves the old file whole. Throws std::runtime_error on failure.
    static void WriteXmlText(std::string_view xml, const std::string& path);
    /// The same for bytes. False (and the old file untouched) for no bytes, an empty path, or a disk failure.
    static bool WriteAllBytes(std::string_view bytes, const std::string& path);
    /// The text of a built-in text resource (a file below the assets folder); empty when there is none.
    static std::string ReadFile(std::string_view filePathWithName);
    /// Whether a file exists there. Only looks: nothing is created.
    static bool IsFileExist(const std::string& filePath);

    // ---- objects from closed tables (nothing is made from an arbitrary name) ----
    using Maker = std::function<std::shared_ptr<Record>(const Args& data)>;
    static void RegisterType(std::string typeName, Maker maker);
    /// A new record of a registered type; nothing for an unknown name; a maker that throws is logged (Critical).
    static std::shared_ptr<Record> CreateInstance(std::string_view typeName, const Args& data = {});
    struct Property {
        std::function<::hv::Value()> get;
        std::function<void(const ::hv::Value&)> set;
    };
    static void RegisterProperty(const std::string& className, const std::string& propName, Property property);
    /// The value of a registered class-wide property; a null value for an empty or unknown name.
    static ::hv::Value RefactorGetValue(std::string_view className, std::string_view propName);
    static void RefactorSetValue(std::string_view className, std::string_view propName, const ::hv::Value& value);

    // ---- scene and screen ----
    /// The first object carrying the tag; nothing for an empty tag or when none carries it.
    static Ref<Object> GoWithTag(std::string_view tag);
    /// Pixels between the object's rectangle (as last laid out) and the four window edges, truncated.
    static void GetScreenBoundPoints(const Object& rect, int& left, int& top, int& right, int& bottom);
    /// Tells an onboarding anchor on the component's object that its step is complete.
    static void ComponentStateComplete(const Component& component);
    /// Asks "EXIT_THE_APP" with CONTINUE and CANCEL; CONTINUE quits.
    static void QuitApp();
};

} // namespace hv
