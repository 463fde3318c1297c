#include "devtools/screens/ScrollView_Handler.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "devtools/screens/DeveloperScreen.h"
#include "devtools/screens/InstanceSettings.h"
#include "devtools/screens/ScrollViewItemListener.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Texts.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"

namespace hv {

HV_COMPONENT(ScrollView_Handler);

using Self = ScrollView_Handler;

namespace {
constexpr const char* kNoInstance = "None";
constexpr const char* kCaptionKey = "DEV_INSTANCE_CHOOSE";
constexpr const char* kRefusedKey = "DEV_INSTANCE_REFUSED";

void ShowTitle(Label& label, const LocalText& title) {
    if (title.key.empty())
        label.SetText(title.text);
    else
        label.SetKey(title.key);
}

std::string TitleText(const LocalText& title) { return title.key.empty() ? title.text : Text(title.key); }
} // namespace

void FieldTraits<Self::InstanceItemList>::Parse(std::string_view text, Self::InstanceItemList& out, FieldContext& ctx) {
    auto parts = fields::Split(text, '|');
    if (parts.size() != 6)
        ctx.Fail("an instance row is 'title|key|class|property|template|type': '" + std::string(text) + "'");
    FieldTraits<LocalText>::Parse(fields::Trim(parts[0]), out._infoTitle, ctx);
    out.itemKey = std::string(fields::Trim(parts[1]));
    out._className = std::string(fields::Trim(parts[2]));
    out._propertyName = std::string(fields::Trim(parts[3]));
    out._prefabType = static_cast<int>(fields::ParseInt(fields::Trim(parts[4]), ctx));
    int64_t type = fields::ParseInt(fields::Trim(parts[5]), ctx);
    if (type != 0 && type != 1) ctx.Fail("an instance row's type is 0 (text) or 1 (checkbox)");
    out._componentType = static_cast<Self::ComponentType>(type);
}

void Self::Describe(Class<Self>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("ScrollViewPort", &Self::ScrollViewPort);
    c.Field("ScrollContent", &Self::ScrollContent);
    c.Field("prefebList", &Self::prefebList);
    c.Field("dropDownList", &Self::dropDownList);
    c.Field("instanceItemList", &Self::instanceItemList);
    c.Field("_Status", &Self::_Status);
    c.Field("instanceFile", &Self::instanceFile);
    c.Method("OnSubmitToChangeInstance", &Self::OnSubmitToChangeInstance);
    c.Method("OnClickBack", &Self::OnClickBack);
    c.Method("DropdownOnchange", &Self::DropdownOnchange);
}

void Self::OnCreated() {
    if (ViewController::IsActive()) ViewController::pInstance()->ZentSceneManager(Ref<ZentSceneManager>(this));
}

void Self::OnFirstFrame() {
    ZentSceneManager::OnFirstFrame();
    selectedInstanceData.clear();
    mInstanceData = {};
    instData = GorvikUtils::ReadFile(instanceFile);
    if (dropDownList) dropDownList->onValueChanged.Add(Callback<int>::Bind(this, &Self::DropdownOnchange));
    if (!instData.empty()) {
        FillDropdown();
        ShowRows();
    }
    if (ScrollViewPort) ScrollViewPort->SetVerticalNormalized(1);
}

void Self::FillDropdown() {
    InstanceName = ChangeInstance::ChangeInstaceData::Names(instData);
    if (!dropDownList) return;
    std::vector<std::string> options{kNoInstance};
    options.insert(options.end(), InstanceName.begin(), InstanceName.end());
    dropDownList->SetOptions(options);
    dropDownList->SetValue(0);
    if (dropDownList->caption) dropDownList->caption->SetKey(kCaptionKey);
}

void Self::ShowRows() {
    Assets& assets = Engine::Get().GetAssets();
    for (InstanceItemList& row : instanceItemList) {
        if (row._prefabType < 0 || static_cast<size_t>(row._prefabType) >= prefebList.size()) continue;
        Ref<Object> shown = assets.Instantiate(prefebList[static_cast<size_t>(row._prefabType)], ScrollContent);
        auto listener = shown ? shown->Get<ScrollViewItemListener>() : nullptr;
        if (!listener) continue;
        row._resultGo = listener;
        // The control takes the setting's name, so that a row is found by what it sets.
        Ref<Object> control = listener->inputField ? listener->inputField->Owner() : shown;
        control->SetName(kFieldPrefix + row._propertyName);
        if (listener->infoTitle) ShowTitle(*listener->infoTitle, row._infoTitle);
        if (!row.NamesSetting()) continue;
        auto value = InstanceSettings::Read(row._className, row._propertyName);
        if (!value) continue;
        if (row._componentType == ComponentType::InputType && listener->inputField)
            listener->inputField->SetTextWithoutNotify(*value);
        else if (row._componentType == ComponentType::CheckboxType && listener->checkBoxToggle)
            listener->checkBoxToggle->SetIsOn(*value == "true");
    }
}

void Self::DropdownOnchange(int option) {
    if (option <= 0 || static_cast<size_t>(option) > InstanceName.size()) return;
    selectedInstanceData = InstanceName[static_cast<size_t>(option) - 1];
    mInstanceData = ChangeInstance::ChangeInstaceData::ParseInstance(instData, selectedInstanceData);
    for (InstanceItemList& row : instanceItemList) {
        if (!row._resultGo || !row.NamesSetting() || row._componentType != ComponentType::InputType) continue;
        auto& field = row._resultGo->inputField;
        if (!field) continue;
        field->SetText(mInstanceData.Find(row.itemKey).value_or(""));
    }
}

std::optional<std::string> Self::RowValue(const InstanceItemList& row) const {
    if (!row._resultGo || !row.NamesSetting()) return std::nullopt;
    const ScrollViewItemListener& shown = *row._resultGo;
    if (row._componentType == ComponentType::InputType)
        return shown.inputField ? std::optional(shown.inputField->Text()) : std::nullopt;
    return shown.checkBoxToggle ? std::optional<std::string>(shown.checkBoxToggle->IsOn() ? "true" : "false")
                                : std::nullopt;
}

void Self::OnSubmitToChangeInstance() {
    // Every value is checked before any is written, so that a refused address leaves all settings as they were.
    for (const InstanceItemList& row : instanceItemList) {
        auto value = RowValue(row);
        if (!value || !InstanceSettings::KindOf(row._className, row._propertyName)) continue;
        if (InstanceSettings::Accepts(row._className, row._propertyName, *value)) continue;
        if (_Status) _Status->SetText(Engine::Get().GetTexts().Format(kRefusedKey, {TitleText(row._infoTitle)}));
        return;
    }
    for (const InstanceItemList& row : instanceItemList)
        if (auto value = RowValue(row)) InstanceSettings::Write(row._className, row._propertyName, *value);
    DeveloperScreen::RestartAtSplash();
}

void Self::OnClickBack() { DeveloperScreen::RestartAtSplash(); }

} // namespace hv
