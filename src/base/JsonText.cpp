// Reading JSON text into nodes, and writing nodes back out as compact text.
#include "base/Json.h"
#include "base/JsonNode.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace hv {

using namespace jsonnode;

namespace {

// Builds nodes from the parser's events. Nesting deeper than kMaxDepth stops the parse.
class NodeBuilder {
public:
    using json = nlohmann::json;

    explicit NodeBuilder(bool uniqueKeys = false) : mUniqueKeys(uniqueKeys) {}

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
        if (parent.kind == Json::Kind::Array) {
            parent.elements.push_back(std::move(node));
            return true;
        }
        if (mUniqueKeys && parent.index.find(mKey) != parent.index.end()) return Fail("key repeated: " + mKey);
        PutMember(parent, mKey, std::move(node));
        return true;
    }
    bool Open(NodePtr node) {
        if (mOpen.size() >= static_cast<size_t>(Json::kMaxDepth)) return Fail("nesting is deeper than the limit");
        if (!Add(node)) return false;
        mOpen.push_back(std::move(node));
        return true;
    }
    bool Close() {
        mOpen.pop_back();
        return true;
    }

    std::vector<NodePtr> mOpen;
    std::string mKey;
    bool mUniqueKeys;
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

} // namespace

namespace {

// Runs the parser over the text; false with the reason in the builder when it is not one JSON value.
bool ParseInto(std::string_view text, NodeBuilder& builder) {
    try {
        return nlohmann::json::sax_parse(text.begin(), text.end(), &builder) && builder.root;
    } catch (const std::exception& ex) {
        builder.error = ex.what();
        return false;
    }
}

} // namespace

Json Json::Parse(std::string_view text) {
    NodeBuilder builder;
    return ParseInto(text, builder) ? Json(builder.root) : Json();
}

Json Json::ParseUniqueKeys(std::string_view text) {
    NodeBuilder builder(true);
    return ParseInto(text, builder) ? Json(builder.root) : Json();
}

Json Json::ParseOrThrow(std::string_view text) {
    NodeBuilder builder;
    if (!ParseInto(text, builder)) throw JsonError("invalid JSON: " + builder.error);
    return Json(builder.root);
}

std::string Json::Dump() const {
    if (!mNode) return "";
    std::string out;
    DumpNode(out, mNode.get(), 0);
    return out;
}

} // namespace hv
