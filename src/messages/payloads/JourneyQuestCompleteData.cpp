/*
 * Adds no fields: registration makes the class available by name, and the base constructor does
 * all the reading.
 */
#include "messages/payloads/JourneyQuestCompleteData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<JourneyQuestCompleteData>("JourneyQuestCompleteData");

JourneyQuestCompleteData::JourneyQuestCompleteData(const Json& data) : RewardInfoData(data) {}

} // namespace hv
