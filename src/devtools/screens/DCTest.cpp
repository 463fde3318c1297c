/*
 * Does its work once, in the first frame and in a fixed order: start the collector, hand over the
 * entries, report the count.
 */
#include "devtools/screens/DCTest.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "media/analytics/DataCollectionNotifier.h"

namespace hv {

HV_COMPONENT(DCTest);

namespace {
constexpr const char* kHandedOverKey = "DEV_DATA_HANDED_OVER";
}

void DCTest::Describe(Class<DCTest>& c) {
    c.Field("_ItemsToLog", &DCTest::_ItemsToLog);
    c.Field("_Data", &DCTest::_Data);
    c.Field("_Status", &DCTest::_Status);
}

void DCTest::OnFirstFrame() {
    DataCollectionNotifier::Init({DataCollectionType::DataCollectionLog});
    for (int i = 0; i < _ItemsToLog; ++i)
        DataCollectionNotifier::LogJSONData(_Data);
    // A negative `_ItemsToLog` sends nothing, so the count is raised to 0 to match: -3 shows 0.
    if (_Status)
        _Status->SetText(Engine::Get().GetTexts().Format(kHandedOverKey, {std::to_string(std::max(_ItemsToLog, 0))}));
}

} // namespace hv
