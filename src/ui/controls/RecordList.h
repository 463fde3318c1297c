#pragma once
// Reads a template field that lists small records: entries split by ';', each an "#id" reference followed by
// "name=value" words, e.g. "#top left=Shrink times=2; #badge". Values hold no spaces.
#include "base/EnumNames.h"
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

class FieldContext;

class RecordList {
public:
    struct Entry {
        std::string_view ref;
        std::vector<std::pair<std::string_view, std::string_view>> values;
    };
    static std::vector<Entry> Split(std::string_view text);
    /// The value of `name`, or empty.
    static std::string_view Value(const Entry& e, std::string_view name);
    /// Fails the asset when the entry names anything outside `known`.
    static void Check(const Entry& e, std::initializer_list<std::string_view> known, FieldContext& ctx);
    /// The named enumerator `name` holds, `fallback` when it is absent; fails the asset on an unknown name.
    template <NamedEnum E> static E Enum(const Entry& e, std::string_view name, E fallback, FieldContext& ctx) {
        std::string_view text = Value(e, name);
        if (text.empty()) return fallback;
        auto value = hv::Parse<E>(text);
        if (!value) FailUnknown(text, name, ctx);
        return *value;
    }

private:
    [[noreturn]] static void FailUnknown(std::string_view text, std::string_view name, FieldContext& ctx);
};

} // namespace hv
