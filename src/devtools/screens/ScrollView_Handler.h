#pragma once
// The instance switcher's scene manager: one row per configured setting, filled from the setting's value in use,
// refilled from the instance chosen in the drop-down, and on submit written back, every row, before the client
// starts again at the splash so that its whole start-up meets the new addresses. Back leaves without writing.
//
// Rows are scene data (`instanceItemList`, "title|key|class|property|template|type" each, type 0 for a text field
// and 1 for a checkbox); a row whose template number is out of range is not shown, and one whose setting is not in
// InstanceSettings' table is shown empty and never written. A submit with an address that is neither https nor
// plain http to this machine writes nothing and names the row in `_Status`.
#include "app/nav/ZentSceneManager.h"
#include "devtools/screens/ChangeInstaceData.h"
#include "engine/widgets/WidgetFields.h"
#include <string>
#include <vector>

namespace hv {

class Dropdown;
class Label;
class ScrollView;
class ScrollViewItemListener;

class ScrollView_Handler final : public ZentSceneManager {
public:
    static constexpr const char* kInstanceFile = "data/ChangeInstanceJsonData.json";
    static constexpr const char* kFieldPrefix = "Instance_";

    enum class ComponentType { InputType = 0, CheckboxType = 1 };
    struct InstanceItemList {
        LocalText _infoTitle;
        std::string itemKey;
        std::string _className;
        std::string _propertyName;
        int _prefabType = 0;
        ComponentType _componentType = ComponentType::InputType;
        Ref<ScrollViewItemListener> _resultGo;
        bool NamesSetting() const { return !_className.empty() && !_propertyName.empty(); }
    };

    static void Describe(Class<ScrollView_Handler>& c);

    Ref<ScrollView> ScrollViewPort;
    Ref<Object> ScrollContent;
    std::vector<std::string> prefebList;
    Ref<Dropdown> dropDownList;
    std::vector<InstanceItemList> instanceItemList;
    Ref<Label> _Status;
    std::string instanceFile = kInstanceFile;

    std::string instData;
    ChangeInstance::ChangeInstaceData mInstanceData;
    std::string selectedInstanceData;
    std::vector<std::string> InstanceName;

    void OnCreated() override;
    void OnFirstFrame() override;
    UpdateViewStatus UpdateView(const ViewID*, const Value&) override { return UpdateViewStatus::Complete; }
    void TriggerBackAction() override { OnClickBack(); }

    void OnSubmitToChangeInstance();
    void OnClickBack();
    void DropdownOnchange(int option);

private:
    void FillDropdown();
    void ShowRows();
    /// The value a shown row would write, or nothing when it writes none.
    std::optional<std::string> RowValue(const InstanceItemList& row) const;
};

template <> struct FieldTraits<ScrollView_Handler::InstanceItemList> {
    static void Parse(std::string_view text, ScrollView_Handler::InstanceItemList& out, FieldContext& ctx);
};

} // namespace hv
