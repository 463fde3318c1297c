#pragma once
// The self-exclusion pop-up of the settings: how many of which unit, sent as typed (the server judges it). A
// successful answer tells the player until when, in local time; every answer then closes the pop-up and the
// settings screen that opened it.
#include "app/core/AssetParser.h"
#include "base/JsonRecord.h"
#include "base/Value.h"
#include "net/HTTPResponse.h"
#include <optional>
#include <string>
#include <vector>

namespace hv {

class Dropdown;
class InputField;

/// The answer's "sePref" block; the end is milliseconds since 1970 (UTC).
struct SelfExclusionData : Record {
    static constexpr bool kNeedsMembers = true;
    std::string Type, Value, StartDate, EndDate;
    static void Describe(JsonFields<SelfExclusionData>& f);
    /// The end as an instant, when it is a whole number.
    std::optional<int64_t> EndMs() const;
};

class SelfExclusionPopupHandler final : public AssetParser {
public:
    static constexpr const char* kTemplate = "operator/SelfExclusionPopup";
    /// The units the server takes, in the order the drop-down lists them.
    static const std::vector<std::string>& TimeList();
    /// The player's message for an answer's end, or nothing for an end that is not a number.
    static std::optional<std::string> EndMessage(const SelfExclusionData& answer);

    static void Describe(Class<SelfExclusionPopupHandler>& c);

    void SetAsset(Value target, const Args& data) override;
    void OnCreated() override;
    void OnClickSubmit();
    void OnClickClose();

    Ref<InputField> count;
    Ref<Dropdown> unitDropDown;
    std::string unitValue;

private:
    void SelfExclusionListener(const HTTPResponse& response);
    Ref<Object> mSettings; // closed with the pop-up once answered
};

} // namespace hv
