#pragma once
// Answer records declared once and read from JSON. A record names its members in a static Describe:
//
//   struct Bonus : Record {
//       Decimal Chips;                        // an amount: exact, from the wire's text or number
//       int Level = 0;
//       bool HasStatus = false;
//       std::shared_ptr<Balance> Wallet;      // a nested record, read from the node itself
//       std::vector<std::shared_ptr<Row>> Rows;
//       static void Describe(JsonFields<Bonus>& f) {
//           f.Field("chips", &Bonus::Chips).Field("userLevel", &Bonus::Level);
//           f.Present("status", &Bonus::HasStatus).Field("wallet", &Bonus::Wallet).Field("rows", &Bonus::Rows);
//       }
//   };
//   auto bonus = ParseRecord<Bonus>(response.responseData);
//
// The rules are Json's: a missing member reads as "", 0 or false, and scalars convert ("5" reads as 5). A member
// that must be told apart from its empty value is `std::optional` (nothing when absent or null) or a Present()
// flag. A nested record (`std::shared_ptr<R>` of a described R) is made only from an object (with a member, when
// R sets `static constexpr bool kNeedsMembers = true`) and is otherwise null; a list reads every element of an
// array, leaving out elements that give no record. Members that need more than that take a Custom reader, which
// sees the whole node.
#include "base/Decimal.h"
#include "base/Json.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hv {

template <class R> class JsonFields;

template <class R>
concept DescribedRecord = requires(JsonFields<R>& f) { R::Describe(f); };

template <class R> const JsonFields<R>& FieldsOf();

namespace jsonrecord {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

/// Reads one member's node into its field by the field's type.
template <class T> void Read(const Json& node, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = node.Text();
    } else if constexpr (std::is_same_v<T, bool>) {
        out = node.Bool();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(node.Int());
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(node.Int());
    } else if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(node.Number());
    } else if constexpr (std::is_same_v<T, Decimal>) {
        out = node.Dec();
    } else if constexpr (std::is_same_v<T, Json>) {
        out = node;
    } else if constexpr (IsOptional<T>::value) {
        if (!node.IsPresent()) {
            out.reset();
            return;
        }
        typename T::value_type value{};
        Read(node, value);
        out = std::move(value);
    } else if constexpr (DescribedRecord<T>) {
        out = T{};
        FieldsOf<T>().ReadInto(node, out);
    } else {
        static_assert(sizeof(T) == 0, "no JSON reading for this field type");
    }
}

/// Whether a node gives a record: an object, and one with members for a record that says `kNeedsMembers`.
template <class T> bool Gives(const Json& node) {
    if constexpr (requires { T::kNeedsMembers; })
        if (T::kNeedsMembers) return node.IsObject() && node.HasMembers();
    return node.IsObject();
}

template <class T> void Read(const Json& node, std::shared_ptr<T>& out) {
    static_assert(DescribedRecord<T>, "a nested record describes its members");
    out = nullptr;
    if (!Gives<T>(node)) return;
    auto record = std::make_shared<T>();
    FieldsOf<T>().ReadInto(node, *record);
    out = std::move(record);
}

template <class T> void Read(const Json& node, std::vector<T>& out) {
    out.clear();
    for (const Json& element : node.Elements()) {
        T value{};
        Read(element, value);
        if constexpr (requires { value == nullptr; })
            if (value == nullptr) continue;
        out.push_back(std::move(value));
    }
}
} // namespace jsonrecord

/// The members of one record type, each a key and the field it fills.
template <class R> class JsonFields {
public:
    using Reader = std::function<void(const Json& node, R& out)>;

    template <class F, class Owner> JsonFields& Field(const char* key, F Owner::* member) {
        static_assert(std::is_base_of_v<Owner, R>);
        mReaders.push_back([key, member](const Json& node, R& out) { jsonrecord::Read(node[key], out.*member); });
        return *this;
    }
    /// Whether the member exists and is not null.
    template <class Owner> JsonFields& Present(const char* key, bool Owner::* member) {
        mReaders.push_back([key, member](const Json& node, R& out) { out.*member = node[key].IsPresent(); });
        return *this;
    }
    /// A reader of the whole node, for a member with rules of its own.
    JsonFields& Custom(Reader reader) {
        mReaders.push_back(std::move(reader));
        return *this;
    }

    void ReadInto(const Json& node, R& out) const {
        for (auto& read : mReaders)
            read(node, out);
    }

private:
    std::vector<Reader> mReaders;
};

template <class R> const JsonFields<R>& FieldsOf() {
    static const JsonFields<R> fields = [] {
        JsonFields<R> f;
        R::Describe(f);
        return f;
    }();
    return fields;
}

/// The record read from a node; an absent or non-object node gives the empty record.
template <DescribedRecord R> R ReadRecord(const Json& node) {
    R out{};
    FieldsOf<R>().ReadInto(node, out);
    return out;
}

/// The record read from a node, shared; nothing when the node gives no record (see above).
template <DescribedRecord R> std::shared_ptr<R> ReadShared(const Json& node) {
    std::shared_ptr<R> out;
    jsonrecord::Read(node, out);
    return out;
}

/// The record parsed from an answer's text, shared; nothing when the text gives no record.
template <DescribedRecord R> std::shared_ptr<R> ParseRecord(std::string_view text) {
    return ReadShared<R>(Json::Parse(text));
}

} // namespace hv
