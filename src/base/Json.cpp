/*
 * JSON values as handles on shared nodes. A handle without a node is an absent value; lookups
 * return handles on the nodes inside the tree, so a change made through one shows in the whole
 * tree, and Clone makes a separate one. An object keeps its members in insertion order beside an
 * index from key to position, and both must change together. The readers convert between kinds and
 * fall back to zero, false or empty text, except StrictBool, which throws.
 */
#include "base/Json.h"
#include "base/JsonNode.h"

#include "base/Decimal.h"
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace hv {

using namespace jsonnode;

namespace jsonnode {

NodePtr MakeNode(Json::Kind kind) {
    auto node = std::make_shared<Json::Node>();
    node->kind = kind;
    return node;
}

// Stores the value as integer, double and text. Past 2^53 the double may lose the low digits, so
// exact readers take the integer.
void SetIntegerNode(Json::Node& node, int64_t value) {
    node.kind = Json::Kind::Number;
    node.isInteger = true;
    node.integer = value;
    node.number = static_cast<double>(value);
    node.text = std::to_string(value);
}

// The text is kept beside the double because Dec parses the text, not the rounded binary value.
void SetNumberNode(Json::Node& node, double value, std::string text) {
    node.kind = Json::Kind::Number;
    node.isInteger = false;
    node.number = value;
    node.text = std::move(text);
}

void PutMember(Json::Node& object, std::string_view key, NodePtr value) {
    // A repeated key replaces the value and keeps its first position, so keys stay unique.
    if (auto found = object.index.find(key); found != object.index.end()) {
        object.members[found->second].second = std::move(value);
        return;
    }
    // The size before the append is the new member's position, so the index entry has to come
    // first.
    object.index.emplace(std::string(key), object.members.size());
    object.members.emplace_back(std::string(key), std::move(value));
}

} // namespace jsonnode

namespace {

// The result is a view into the argument and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// std::from_chars takes '-' but not '+'. A lone "+" and "+-5" are left alone and so fail to parse.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12abc" and "1.5" are not integers.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A number too large for a double, such as "1e999", gives nothing; "inf" and "nan" are read as
// such.
std::optional<double> ParseDouble(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Truncates toward zero and saturates, so that huge or non-finite numbers never overflow.
int64_t ClampToInt(double value) {
    // NaN passes both limit checks below as false, and casting it to an integer is undefined.
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9223372036854775807.0; // 2^63, the first double past the range
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// std::to_chars writes the fewest digits that read back as the same double: 0.1 gives "0.1". The
// longest such text has 24 characters.
std::string ShortestText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Resets the node in place, so each handle that shares it sees the new kind and loses the old
// content.
void ClearNode(Json::Node& node, Json::Kind kind) {
    node = Json::Node();
    node.kind = kind;
}

// The node is copied with its child pointers first, then each child is replaced by its own clone.
// The copied index stays valid because positions do not change.
NodePtr CloneNode(const NodePtr& node, int depth) {
    if (!node) return nullptr;
    auto copy = std::make_shared<Json::Node>(*node);
    // Bounds the recursion: anything deeper becomes null in the copy, while the source keeps its
    // content.
    if (depth > Json::kMaxDepth) {
        ClearNode(*copy, Json::Kind::Null);
        return copy;
    }
    for (auto& member : copy->members)
        member.second = CloneNode(member.second, depth + 1);
    for (auto& element : copy->elements)
        element = CloneNode(element, depth + 1);
    return copy;
}

bool SameNode(const Json::Node* a, const Json::Node* b, int depth) {
    // Also covers two absent values. A NaN node equals itself here, though two separate NaN nodes
    // differ.
    if (a == b) return true;
    if (!a || !b || a->kind != b->kind) return false;
    // Past the depth limit two distinct nodes count as different, whatever they hold.
    if (depth > Json::kMaxDepth) return false;
    switch (a->kind) {
    case Json::Kind::Absent:
    case Json::Kind::Null:
        return true;
    case Json::Kind::Bool:
        return a->boolean == b->boolean;
    case Json::Kind::Number:
        // Integers are compared exactly, since large neighbours can share one double. Otherwise
        // the doubles decide, so 1 equals 1.0.
        if (a->isInteger && b->isInteger) return a->integer == b->integer;
        return a->number == b->number;
    case Json::Kind::String:
        return a->text == b->text;
    case Json::Kind::Object:
        // With equal sizes and unique keys, finding each key of a in b is enough. The order of
        // members does not matter.
        if (a->members.size() != b->members.size()) return false;
        for (auto& [key, value] : a->members) {
            auto found = b->index.find(key);
            if (found == b->index.end()) return false;
            if (!SameNode(value.get(), b->members[found->second].second.get(), depth + 1)) return false;
        }
        return true;
    case Json::Kind::Array:
        if (a->elements.size() != b->elements.size()) return false;
        for (size_t i = 0; i < a->elements.size(); ++i)
            if (!SameNode(a->elements[i].get(), b->elements[i].get(), depth + 1)) return false;
        return true;
    }
    return false;
}

} // namespace

Json::Json() = default;
Json::Json(std::shared_ptr<Node> node) : mNode(std::move(node)) {}

Json Json::MakeObject() { return Json(MakeNode(Kind::Object)); }
Json Json::MakeArray() { return Json(MakeNode(Kind::Array)); }
Json Json::MakeNull() { return Json(MakeNode(Kind::Null)); }

Json Json::FromText(std::string_view text) {
    auto node = MakeNode(Kind::String);
    node->text = std::string(text);
    return Json(node);
}

Json Json::FromNumber(double number) {
    auto node = MakeNode(Kind::Number);
    SetNumberNode(*node, number, ShortestText(number));
    return Json(node);
}

Json Json::FromInt(int64_t number) {
    auto node = MakeNode(Kind::Number);
    SetIntegerNode(*node, number);
    return Json(node);
}

Json Json::FromBool(bool value) {
    auto node = MakeNode(Kind::Bool);
    node->boolean = value;
    return Json(node);
}

Json::Kind Json::GetKind() const { return mNode ? mNode->kind : Kind::Absent; }
// An explicit null is neither present nor absent, which tells a null member from a missing one.
bool Json::IsPresent() const { return mNode && mNode->kind != Kind::Null; }
bool Json::IsAbsent() const { return !mNode; }
bool Json::IsNull() const { return GetKind() == Kind::Null; }
bool Json::IsObject() const { return GetKind() == Kind::Object; }
bool Json::IsArray() const { return GetKind() == Kind::Array; }
bool Json::IsString() const { return GetKind() == Kind::String; }
bool Json::IsNumber() const { return GetKind() == Kind::Number; }
bool Json::IsBool() const { return GetKind() == Kind::Bool; }

bool Json::Has(std::string_view key) const { return IsObject() && mNode->index.contains(key); }
bool Json::HasMembers() const { return Count() > 0; }

size_t Json::Count() const {
    if (IsObject()) return mNode->members.size();
    if (IsArray()) return mNode->elements.size();
    return 0;
}

// A missing key or a value that is no object gives an absent handle, so lookups can be chained
// without checks between them.
Json Json::operator[](std::string_view key) const {
    if (!IsObject()) return Json();
    auto found = mNode->index.find(key);
    if (found == mNode->index.end()) return Json();
    return Json(mNode->members[found->second].second);
}

// On an object the index counts members in insertion order.
Json Json::operator[](size_t index) const {
    if (IsArray()) return index < mNode->elements.size() ? Json(mNode->elements[index]) : Json();
    if (IsObject()) return index < mNode->members.size() ? Json(mNode->members[index].second) : Json();
    return Json();
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    keys.reserve(mNode->members.size());
    for (auto& member : mNode->members)
        keys.push_back(member.first);
    return keys;
}

// The list is a snapshot, but its values share the nodes of this tree.
std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!IsObject()) return members;
    members.reserve(mNode->members.size());
    for (auto& [key, value] : mNode->members)
        members.emplace_back(key, Json(value));
    return members;
}

// For an object these are the member values, without their keys.
std::vector<Json> Json::Elements() const {
    std::vector<Json> elements;
    if (IsArray())
        for (auto& element : mNode->elements)
            elements.push_back(Json(element));
    if (IsObject())
        for (auto& member : mNode->members)
            elements.push_back(Json(member.second));
    return elements;
}

// Strings come without quotes. Null reads as "null" but an absent value as empty text.
std::string Json::Text() const {
    switch (GetKind()) {
    case Kind::Absent:
        return "";
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return mNode->boolean ? "true" : "false";
    case Kind::Number:
    case Kind::String:
        return mNode->text;
    case Kind::Object:
    case Kind::Array:
        return Dump();
    }
    return "";
}

int64_t Json::Int() const {
    switch (GetKind()) {
    case Kind::Bool:
        return mNode->boolean ? 1 : 0;
    case Kind::Number:
        return mNode->isInteger ? mNode->integer : ClampToInt(mNode->number);
    case Kind::String: {
        // The exact reading comes first because a double would turn "9007199254740993" into
        // ...992. Text such as "2.9" then goes through the double and truncates to 2.
        if (auto exact = ParseInteger(mNode->text)) return *exact;
        if (auto number = ParseDouble(mNode->text)) return ClampToInt(*number);
        return 0;
    }
    default:
        return 0;
    }
}

double Json::Number() const {
    switch (GetKind()) {
    case Kind::Bool:
        return mNode->boolean ? 1 : 0;
    case Kind::Number:
        return mNode->number;
    case Kind::String:
        return ParseDouble(mNode->text).value_or(0);
    default:
        return 0;
    }
}

float Json::Float() const { return static_cast<float>(Number()); }

bool Json::Bool() const {
    switch (GetKind()) {
    case Kind::Bool:
        return mNode->boolean;
    case Kind::Number:
        return mNode->number != 0;
    case Kind::String:
        // Any text but an empty one or "false" counts as true, so "0" does too.
        return !mNode->text.empty() && !EqualsIgnoringCase(Trimmed(mNode->text), "false");
    default:
        return false;
    }
}

// Takes a boolean, or the words true and false in any case with space around them. Numbers, null
// and absent values throw.
bool Json::StrictBool() const {
    if (IsBool()) return mNode->boolean;
    if (IsString()) {
        auto text = Trimmed(mNode->text);
        if (EqualsIgnoringCase(text, "true")) return true;
        if (EqualsIgnoringCase(text, "false")) return false;
    }
    throw JsonError("not a boolean: '" + Text() + "'");
}

Decimal Json::Dec() const {
    switch (GetKind()) {
    case Kind::Bool:
        return Decimal(mNode->boolean ? 1 : 0);
    case Kind::Number:
        if (mNode->isInteger) return Decimal(mNode->integer);
        // Parsing the text keeps 0.1 exact. Text that Decimal cannot hold, such as "NaN" or a
        // whole part over 28 digits, gives zero.
        return Decimal::Parse(mNode->text).value_or(Decimal());
    case Kind::String:
        return Decimal::Parse(mNode->text).value_or(Decimal());
    default:
        return Decimal();
    }
}

// Null and absent both give nothing, while an empty string gives an empty text.
std::optional<std::string> Json::OptionalText() const {
    if (!IsPresent()) return std::nullopt;
    return Text();
}

Json& Json::Set(std::string_view key, Json value) {
    // An absent handle has no node to write to, so the call does nothing.
    if (!mNode) return *this;
    // A value of another kind becomes an empty object first, and its old content is gone.
    if (mNode->kind != Kind::Object) ClearNode(*mNode, Kind::Object);
    // An absent value is stored as null, so that the member still has a node.
    PutMember(*mNode, key, value.mNode ? std::move(value.mNode) : MakeNode(Kind::Null));
    return *this;
}

Json& Json::SetText(std::string_view key, std::string_view value) { return Set(key, FromText(value)); }

// Follows the rules of Set: no effect on an absent handle, and another kind is first emptied into
// an array.
Json& Json::Push(Json value) {
    if (!mNode) return *this;
    if (mNode->kind != Kind::Array) ClearNode(*mNode, Kind::Array);
    mNode->elements.push_back(value.mNode ? std::move(value.mNode) : MakeNode(Kind::Null));
    return *this;
}

Json& Json::PushText(std::string_view value) { return Push(FromText(value)); }

bool Json::Remove(std::string_view key) {
    if (!IsObject()) return false;
    auto found = mNode->index.find(key);
    if (found == mNode->index.end()) return false;
    // Saved now because erasing the index entry invalidates found.
    size_t position = found->second;
    mNode->members.erase(mNode->members.begin() + static_cast<std::ptrdiff_t>(position));
    mNode->index.erase(found);
    // Members behind the gap moved down by one, and the index must follow: removing b from a, b, c
    // takes c from 2 to 1.
    for (auto& entry : mNode->index)
        if (entry.second > position) --entry.second;
    return true;
}

Json Json::Clone() const { return Json(CloneNode(mNode, 0)); }

bool Json::operator==(const Json& other) const { return SameNode(mNode.get(), other.mNode.get(), 0); }

} // namespace hv
