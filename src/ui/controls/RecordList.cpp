/*
 * Splits the field's text into entries of views, then offers lookup and checks on them. The
 * entries point into the text given to Split, so that text must outlive them.
 */
#include "ui/controls/RecordList.h"
#include "engine/Registry.h"
#include <algorithm>

namespace hv {

std::vector<RecordList::Entry> RecordList::Split(std::string_view text) {
    std::vector<Entry> out;
    for (auto part : fields::Split(text, ';')) {
        part = fields::Trim(part);
        // Skips what a trailing or doubled ';' leaves behind.
        if (part.empty()) continue;
        Entry e;
        bool first = true;
        for (auto word : fields::Split(part, ' ')) {
            word = fields::Trim(word);
            if (word.empty()) continue;
            size_t eq = word.find('=');
            // Only the first word can be the reference, kept with its '#'; an entry that starts
            // with "left=Shrink" has an empty one.
            if (first && eq == std::string_view::npos) {
                e.ref = word;
            } else {
                // The first '=' divides the word, so "a=b=c" gives "a" and "b=c"; a later word
                // without one becomes a name with an empty value.
                e.values.emplace_back(word.substr(0, eq), eq == std::string_view::npos ? "" : word.substr(eq + 1));
            }
            first = false;
        }
        out.push_back(std::move(e));
    }
    return out;
}

std::string_view RecordList::Value(const Entry& e, std::string_view name) {
    // The first of duplicate names wins.
    for (auto& [k, v] : e.values)
        if (k == name) return v;
    return {};
}

void RecordList::Check(const Entry& e, std::initializer_list<std::string_view> known, FieldContext& ctx) {
    for (auto& [k, v] : e.values)
        if (std::find(known.begin(), known.end(), k) == known.end())
            ctx.Fail("unknown record value '" + std::string(k) + "'");
}

// Enum dereferences its parse result right after this call, so it must not return.
void RecordList::FailUnknown(std::string_view text, std::string_view name, FieldContext& ctx) {
    ctx.Fail("unknown value '" + std::string(text) + "' for " + std::string(name));
}

} // namespace hv
