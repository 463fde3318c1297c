#pragma once
// Reads a template field that lists small records: entries split by ';', each an "#id" reference followed by
// "name=value" words, e.g. "#top left=Shrink times=2; #badge". Values hold no spaces.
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
};

} // namespace hv
