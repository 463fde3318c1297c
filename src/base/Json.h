#pragma once
// A lenient, ordered JSON node.
//
// Contract:
//  - Reading never throws: a missing member or index gives an absent node that can be indexed further and reads as
//    "", 0 or false. IsPresent() is the "exists and is not null" test; Has(key) tests only that the key exists.
//  - Scalars convert both ways: Int() of "5" is 5, Text() of 5 is "5", Text() of null is "null", Text() of an object
//    or array is its printed JSON. A text that is not a number reads as 0.
//  - Objects keep insertion order; setting an existing key replaces the value in place.
//  - Nodes are shared by reference: a copy of a Json refers to the same node, so a payload kept elsewhere sees
//    later changes. Clone() makes a deep copy.
//  - Writers store what they are given; the client writes every scalar as a string (SetText).
//  - Dump() is compact and escapes only '"', '\\' and the control characters; UTF-8 is written raw.
//  - Parse() of malformed text gives an absent node (ParseOrThrow raises JsonError). Depth is bounded. A key given
//    twice in one object keeps its first place and its last value; ParseUniqueKeys() refuses such text instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

class Decimal;

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    enum class Kind { Absent, Null, Bool, Number, String, Object, Array };
    static constexpr int kMaxDepth = 256;

    Json(); // absent
    static Json Parse(std::string_view text);
    static Json ParseOrThrow(std::string_view text);
    /// As Parse, but a key repeated within an object also gives an absent node: readers that keep the first and
    /// readers that keep the last would take such text for different messages.
    static Json ParseUniqueKeys(std::string_view text);
    static Json MakeObject();
    static Json MakeArray();
    static Json MakeNull();
    static Json FromText(std::string_view text);
    static Json FromNumber(double number);
    static Json FromInt(int64_t number);
    static Json FromBool(bool value);

    Kind GetKind() const;
    bool IsPresent() const; // exists and is not null
    bool IsAbsent() const;
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;
    bool Has(std::string_view key) const;
    bool HasMembers() const; // an object or array with at least one child
    size_t Count() const;    // members of an object, elements of an array, else 0

    Json operator[](std::string_view key) const;
    Json operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Json operator[](size_t index) const;
    Json operator[](int index) const { return index < 0 ? Json() : (*this)[static_cast<size_t>(index)]; }
    std::vector<std::string> Keys() const;
    std::vector<std::pair<std::string, Json>> Members() const;
    std::vector<Json> Elements() const;

    std::string Text() const;
    int64_t Int() const;
    double Number() const;
    float Float() const;
    bool Bool() const;       // true for true, a non-zero number, or any non-empty text but "false" (any case)
    bool StrictBool() const; // "true"/"false" or a JSON bool, else throws JsonError
    Decimal Dec() const;
    std::optional<std::string> OptionalText() const; // nothing when absent or null

    // Writing. On an absent node these do nothing; Set on a non-object turns it into an object.
    Json& Set(std::string_view key, Json value);
    Json& SetText(std::string_view key, std::string_view value);
    Json& Push(Json value);
    Json& PushText(std::string_view value);
    bool Remove(std::string_view key);

    std::string Dump() const;
    Json Clone() const;
    bool operator==(const Json& other) const; // same structure and values

    struct Node;

private:
    explicit Json(std::shared_ptr<Node> node);
    std::shared_ptr<Node> mNode;
};

} // namespace hv
