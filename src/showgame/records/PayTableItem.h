#pragma once
// One amount of the show's pay table, as shown. An amount that is not visible is out of play.
#include "base/JsonRecord.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct PayTableItem : Record {
    std::string Pay;
    bool Visible = false;
    static void Describe(JsonFields<PayTableItem>& f) {
        f.Field("pay", &PayTableItem::Pay).Field("visible", &PayTableItem::Visible);
    }
    static constexpr bool kNeedsMembers = true;
    static std::shared_ptr<PayTableItem> Parse(const Json& node) { return ReadShared<PayTableItem>(node); }
};

} // namespace hv
