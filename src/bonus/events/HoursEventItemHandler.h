#pragma once
// One running event of the lobby's list: its first line and its time left; the row leaves the list when the time
// is up. A happy hour's row opens its details, with its games' pictures.
#include "app/core/AssetParser.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class CountDownTimer;
struct HoursEventListData;

class HoursEventItemHandler final : public AssetParser {
public:
    static void Describe(Class<HoursEventItemHandler>& c);
    static constexpr const char* HE_HAPPYHOURS = "HAPPYHOURS";

    // Set in the template.
    Ref<CountDownTimer> timer;
    Ref<Label> title;

    /// Target: the owning list; data: [the row's event].
    void SetAsset(Value target, const Args& dataList) override;
    void FillContent(const std::shared_ptr<HoursEventListData>& item);
    void RemoveItem();
    void OnClickHappyHour();

private:
    std::vector<std::string> fullPathList;
    std::shared_ptr<HoursEventListData> listItem;
    Ref<Component> callBack;
};

} // namespace hv
