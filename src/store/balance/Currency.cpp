/*
 * Reads a currency from JSON and writes it back under the same two member names. Since reading
 * drops empty texts, a record fresh from Parse never writes an empty member.
 */
#include "store/balance/Currency.h"
#include "store/balance/RecordReading.h"

namespace hv {

std::shared_ptr<Currency> Currency::Parse(const Json& node) {
    if (!records::HasMembers(node)) return nullptr;
    auto currency = std::make_shared<Currency>();
    currency->CurrencyCode = records::NonEmptyText(node["code"]);
    currency->CurrencySymbol = records::NonEmptyText(node["symbol"]);
    return currency;
}

std::shared_ptr<Currency> Currency::Parse(std::string_view text) { return records::ParseText<Currency>(text); }

// With neither field set the result is an object without members, which Parse would turn into
// nothing.
Json Currency::ToJson() const {
    Json out = Json::MakeObject();
    if (CurrencyCode) out.SetText("code", *CurrencyCode);
    if (CurrencySymbol) out.SetText("symbol", *CurrencySymbol);
    return out;
}

} // namespace hv
