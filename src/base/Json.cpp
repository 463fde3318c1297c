#include "base/Json.h"

#include "base/Decimal.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace hv {

struct Json::Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    bool isInteger = false; // a number that is held exactly in `integer`
    int64_t integer = 0;
    double number = 0;
    std::string text; // a string's value, or a number's printed form
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> members;
    std::map<std::string, size_t, std::less<>> index; // key -> position in members
    std::vector<std::shared_ptr<Node>> elements;
};

namespace {

using NodePtr = std::shared_ptr<Json::Node>;

NodePtr MakeNode(Json::Kind kind) {
    auto node = std::make_shared<Json::Node>();
    node->kind = kind;
    return node;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

std::optional<int64_t> ParseInteger(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = WithoutPlus(Trimmed(text));
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Truncates toward zero and saturates, so that huge or non-finite numbers never overflow.
int64_t ClampToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLimit = 9223372036854775807.0; // 2^63, the first double past the range
    if (value >= kLimit) return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

std::string ShortestText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void SetIntegerNode(Json::Node& node, int64_t value) {
    node.kind = Json::Kind::Number;
    node.isInteger = true;
    node.integer = value;
    node.number = static_cast<double>(value);
    node.text = std::to_string(value);
}

void SetNumberNode(Json::Node& node, double value, std::string text) {
    node.kind = Json::Kind::Number;
    node.isInteger = false;
    node.number = value;
    node.text = std::move(text);
}

void ClearNode(Json::Node& node, Json::Kind kind) {
    node = Json::Node();
    node.kind = kind;
}

void PutMember(Json::Node& object, std::string_view key, NodePtr value) {
    if (auto found = object.index.find(key); found != object.index.end()) {
        object.members[found->second].second = std::move(value);
        return;
    }
    object.index.emplace(std::string(key), object.members.size());
    object.members.emplace_back(std::string(key), std::move(value));
}

// Builds nodes from the parser's events. Nesting deeper than kMaxDepth stops the parse.
class NodeBuilder {
public:
    using json = nlohmann::json;

    NodePtr root;
    std::string error;

    bool null() { return Add(MakeNode(Json::Kind::Null)); }
    bool boolean(bool value) {
        auto node = MakeNode(Json::Kind::Bool);
        node->boolean = value;
        return Add(node);
    }
    bool number_integer(json::number_integer_t value) {
        auto node = MakeNode(Json::Kind::Number);
        SetIntegerNode(*node, value);
        return Add(node);
    }
    bool number_unsigned(json::number_unsigned_t value) {
        auto node = MakeNode(Json::Kind::Number);
        if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            SetIntegerNode(*node, static_cast<int64_t>(value));
        else
            SetNumberNode(*node, static_cast<double>(value), std::to_string(value));
        return Add(node);
    }
    bool number_float(json::number_float_t value, const json::string_t& lexeme) {
        auto node = MakeNode(Json::Kind::Number);
        SetNumberNode(*node, value, lexeme);
        return Add(node);
    }
    bool string(json::string_t& value) {
        auto node = MakeNode(Json::Kind::String);
        node->text = std::move(value);
        return Add(node);
    }
    bool binary(json::binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(size_t) { return Open(MakeNode(Json::Kind::Object)); }
    bool key(json::string_t& key) {
        mKey = std::move(key);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(MakeNode(Json::Kind::Array)); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& ex) { return Fail(ex.what()); }

private:
    bool Fail(std::string reason) {
        error = std::move(reason);
        return false;
    }
    bool Add(NodePtr node) {
        if (mOpen.empty()) {
            root = std::move(node);
            return true;
        }
        auto& parent = *mOpen.back();
        if (parent.kind == Json::Kind::Array)
            parent.elements.push_back(std::move(node));
        else
            PutMember(parent, mKey, std::move(node));
        return true;
    }
    bool Open(NodePtr node) {
        if (mOpen.size() >= static_cast<size_t>(Json::kMaxDepth)) return Fail("nesting is deeper than the limit");
        Add(node);
        mOpen.push_back(std::move(node));
        return true;
    }
    bool Close() {
        mOpen.pop_back();
        return true;
    }

    std::vector<NodePtr> mOpen;
    std::string mKey;
};

// Malformed UTF-8 is written as U+FFFD so that the output always parses again.
void DumpString(std::string& out, std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        switch (c) {
        case '"':
            out += "\\\"";
            ++i;
            continue;
        case '\\':
            out += "\\\\";
            ++i;
            continue;
        case '\b':
            out += "\\b";
            ++i;
            continue;
        case '\f':
            out += "\\f";
            ++i;
            continue;
        case '\n':
            out += "\\n";
            ++i;
            continue;
        case '\r':
            out += "\\r";
            ++i;
            continue;
        case '\t':
            out += "\\t";
            ++i;
            continue;
        default:
            break;
        }
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            ++i;
            continue;
        }
        size_t length = Utf8SequenceLength(text, i);
        if (length == 0) {
            out += kReplacement;
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    out += '"';
}

void DumpNode(std::string& out, const Json::Node* node, int depth) {
    // A node that was put inside itself would recurse for ever; the depth bound cuts it off.
    if (!node || depth > Json::kMaxDepth) {
        out += "null";
        return;
    }
    switch (node->kind) {
    case Json::Kind::Absent:
    case Json::Kind::Null:
        out += "null";
        return;
    case Json::Kind::Bool:
        out += node->boolean ? "true" : "false";
        return;
    case Json::Kind::Number:
        out += std::isfinite(node->number) ? node->text : "null";
        return;
    case Json::Kind::String:
        DumpString(out, node->text);
        return;
    case Json::Kind::Object: {
        out += '{';
        bool first = true;
        for (auto& [key, value] : node->members) {
            if (!first) out += ',';
            first = false;
            DumpString(out, key);
            out += ':';
            DumpNode(out, value.get(), depth + 1);
        }
        out += '}';
        return;
    }
    case Json::Kind::Array: {
        out += '[';
        bool first = true;
        for (auto& element : node->elements) {
            if (!first) out += ',';
            first = false;
            DumpNode(out, element.get(), depth + 1);
        }
        out += ']';
        return;
    }
    }
}

NodePtr CloneNode(const NodePtr& node, int depth) {
    if (!node) return nullptr;
    auto copy = std::make_shared<Json::Node>(*node);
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
    if (a == b) return true;
    if (!a || !b || a->kind != b->kind) return false;
    if (depth > Json::kMaxDepth) return false;
    switch (a->kind) {
    case Json::Kind::Absent:
    case Json::Kind::Null:
        return true;
    case Json::Kind::Bool:
        return a->boolean == b->boolean;
    case Json::Kind::Number:
        if (a->isInteger && b->isInteger) return a->integer == b->integer;
        return a->number == b->number;
    case Json::Kind::String:
        return a->text == b->text;
    case Json::Kind::Object:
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

Json Json::Parse(std::string_view text) {
    NodeBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) return Json();
    return Json(builder.root);
}

Json Json::ParseOrThrow(std::string_view text) {
    NodeBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {
        throw JsonError(ex.what());
    }
    if (!ok || !builder.root) throw JsonError("invalid JSON: " + builder.error);
    return Json(builder.root);
}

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

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) return Json();
    auto found = mNode->index.find(key);
    if (found == mNode->index.end()) return Json();
    return Json(mNode->members[found->second].second);
}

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

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!IsObject()) return members;
    members.reserve(mNode->members.size());
    for (auto& [key, value] : mNode->members)
        members.emplace_back(key, Json(value));
    return members;
}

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
        return !mNode->text.empty() && !EqualsIgnoringCase(Trimmed(mNode->text), "false");
    default:
        return false;
    }
}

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
        return Decimal::Parse(mNode->text).value_or(Decimal());
    case Kind::String:
        return Decimal::Parse(mNode->text).value_or(Decimal());
    default:
        return Decimal();
    }
}

std::optional<std::string> Json::OptionalText() const {
    if (!IsPresent()) return std::nullopt;
    return Text();
}

Json& Json::Set(std::string_view key, Json value) {
    if (!mNode) return *this;
    if (mNode->kind != Kind::Object) ClearNode(*mNode, Kind::Object);
    PutMember(*mNode, key, value.mNode ? std::move(value.mNode) : MakeNode(Kind::Null));
    return *this;
}

Json& Json::SetText(std::string_view key, std::string_view value) { return Set(key, FromText(value)); }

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
    size_t position = found->second;
    mNode->members.erase(mNode->members.begin() + static_cast<std::ptrdiff_t>(position));
    mNode->index.erase(found);
    for (auto& entry : mNode->index)
        if (entry.second > position) --entry.second;
    return true;
}

std::string Json::Dump() const {
    if (!mNode) return "";
    std::string out;
    DumpNode(out, mNode.get(), 0);
    return out;
}

Json Json::Clone() const { return Json(CloneNode(mNode, 0)); }

bool Json::operator==(const Json& other) const { return SameNode(mNode.get(), other.mNode.get(), 0); }

} // namespace hv
