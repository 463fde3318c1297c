#pragma once
// Enumerator names both ways.
//
//   enum class Suit { Hearts, Spades = 4 };
//   HV_ENUM_NAMES(Suit, Hearts, Spades)   // at namespace scope, in the enum's namespace
//
//   ToString(Suit::Spades)       -> "Spades"   (a value without a name prints as its number: "7")
//   Parse<Suit>("spades")        -> Suit::Spades; names match in any case, a whole number matches by value
//   EnumValues<Suit>()           -> the named values in the listed order
// An enum nested in a class works the same: HV_ENUM_NAMES(Table::Kind, ...) after the class.
#include <charconv>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace hv {

template <class E> class EnumNameTable {
public:
    EnumNameTable(std::initializer_list<E> values, std::string_view names) {
        auto value = values.begin();
        while (!names.empty() && value != values.end()) {
            size_t comma = names.find(',');
            mEntries.emplace_back(*value++, Clean(names.substr(0, comma)));
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        }
    }
    const std::vector<std::pair<E, std::string>>& Entries() const { return mEntries; }

private:
    static std::string Clean(std::string_view name) {
        while (!name.empty() && (name.front() == ' ' || name.front() == '\n' || name.front() == '\t'))
            name.remove_prefix(1);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n' || name.back() == '\t'))
            name.remove_suffix(1);
        return std::string(name);
    }
    std::vector<std::pair<E, std::string>> mEntries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { HvEnumNames(e) } -> std::same_as<const EnumNameTable<E>&>;
};

namespace detail {
inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}
} // namespace detail

template <NamedEnum E> const std::vector<std::pair<E, std::string>>& EnumEntries() {
    return HvEnumNames(E{}).Entries();
}

template <NamedEnum E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (auto& entry : EnumEntries<E>())
        values.push_back(entry.first);
    return values;
}

template <NamedEnum E> std::string ToString(E value) {
    for (auto& [v, name] : EnumEntries<E>())
        if (v == value) return name;
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E> std::optional<E> Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    for (auto& [value, name] : EnumEntries<E>())
        if (detail::SameNameIgnoringCase(name, text)) return value;
    std::underlying_type_t<E> number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<E>(number);
}

} // namespace hv

// Declares the names of an enum's values; see the top of this file.
#define HV_ENUM_NAMES(Type, ...)                                                                                       \
    [[maybe_unused]] inline const ::hv::EnumNameTable<Type>& HvEnumNames(Type) {                                       \
        static const ::hv::EnumNameTable<Type> table = [] {                                                            \
            using enum Type;                                                                                           \
            return ::hv::EnumNameTable<Type>({__VA_ARGS__}, #__VA_ARGS__);                                             \
        }();                                                                                                           \
        return table;                                                                                                  \
    }
