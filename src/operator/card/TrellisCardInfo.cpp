/*
 * Maps the JSON of the profile and attach answers onto the loyalty-card records. Members that sit
 * directly in a node are bound by key, while values nested deeper or spread over numbered keys are
 * read in Custom callbacks. The profile builds its card by parsing the "card" node as a record of
 * its own.
 */
#include "operator/card/TrellisCardInfo.h"

namespace hv {

void TrellisConversionData::Describe(JsonFields<TrellisConversionData>& f) {
    f.Field("title", &TrellisConversionData::Title)
        .Field("min", &TrellisConversionData::Min)
        .Field("max", &TrellisConversionData::Max)
        .Field("conversionRate", &TrellisConversionData::ConversionRate)
        .Field("incrementer", &TrellisConversionData::Incrementer)
        .Field("action", &TrellisConversionData::Action);
    // Only the lines the block has, in key order: a missing line leaves no gap.
    f.Custom([](const Json& node, TrellisConversionData& out) {
        // A block with only "subTitle1" and "subTitle3" gives SubTitle two entries, so an index
        // there does not tell which key a line came from.
        for (const char* key : {"subTitle1", "subTitle2", "subTitle3", "subTitle4", "subTitle5"})
            if (node[key].IsPresent()) out.SubTitle.push_back(node[key].Text());
    });
}

void TrellisCardInfo::Describe(JsonFields<TrellisCardInfo>& f) {
    f.Field("id", &TrellisCardInfo::id)
        .Field("firstName", &TrellisCardInfo::firstName)
        .Field("lastName", &TrellisCardInfo::lastName)
        .Field("rank", &TrellisCardInfo::rank)
        .Field("rankName", &TrellisCardInfo::rankName)
        .Field("img", &TrellisCardInfo::image)
        .Field("bImg", &TrellisCardInfo::bImage)
        .Field("viewBenefitsLink", &TrellisCardInfo::viewBenefitsLink)
        .Field("data", &TrellisCardInfo::listItemData);
    // The balance sits one level down, under "coins", and is kept as text.
    f.Custom([](const Json& node, TrellisCardInfo& out) { out.balance = node["coins"]["balance"].Text(); });
}

std::string TrellisCardInfo::HolderName(const std::string& fallback) const {
    // Both parts are required: "Ann" with an empty last name gives the fallback, not "Ann" and a
    // trailing space.
    if (firstName.empty() || lastName.empty()) return fallback;
    return firstName + " " + lastName;
}

void LoyaltyProfile::Describe(JsonFields<LoyaltyProfile>& f) {
    f.Custom([](const Json& node, LoyaltyProfile& out) {
        const Json profile = node["profile"];
        out.displayName = node["userDetails"]["displayName"].Text();
        out.avatar = profile["avatar"].Text();
        out.openIdUrl = profile["openIdUrl"].Text();
        out.chips = profile["chips"]["balance"].Text();
        out.coins = profile["coins"]["balance"].Text();
        // The card is a pointer, so test it before asking IsLinked.
        out.card = ParseRecord<TrellisCardInfo>(profile["card"].Dump());
    });
}

void AttachTrellisCardResponse::Describe(JsonFields<AttachTrellisCardResponse>& f) {
    f.Field("status", &AttachTrellisCardResponse::status)
        .Field("msg", &AttachTrellisCardResponse::message)
        .Field("card", &AttachTrellisCardResponse::card);
    // An empty purchased text makes the linked pop-up hide its reward group.
    f.Custom([](const Json& node, AttachTrellisCardResponse& out) {
        out.balance = node["chips"]["balance"].Text();
        out.purchased = node["chips"]["purchased"].Text();
        out.coins = node["coins"]["balance"].Text();
    });
}

} // namespace hv
