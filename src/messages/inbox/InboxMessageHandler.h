#pragma once
// A row of the inbox's messages tab: logo, type, age, subject, first description line, granted chips, and the
// header's action on its buttons. A "SALE" row shows the sale button and the default button; an "UPDATE" row the
// orange button; any other the default button. A recycled row is refilled from scratch.
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

class InboxPopupHandler;
class Label;
class LazyLoader;
struct InboxMessage;

class InboxMessageHandler final : public AssetParser {
public:
    static void Describe(Class<InboxMessageHandler>& c);
    static constexpr const char* kSale = "SALE";
    static constexpr const char* kUpdate = "UPDATE";

    // Set in the template; each is optional.
    Ref<LazyLoader> _Logo;
    Ref<Label> _TypeLabel, _DateLabel, _SubjectLabel, _DescriptionLabel, _ChipsLabel;
    Ref<Object> _ChipsGroup, _SaleButton, _OrangeButton, _DefaultButton;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override;
    void DeInit() override {}
    void OnClickActionButton();

    const std::shared_ptr<InboxMessage>& Message() const { return inboxMessage; }

private:
    void ShowButton(const Ref<Object>& button, const std::string& caption);

    Ref<InboxPopupHandler> _InboxHandler;
    std::shared_ptr<InboxMessage> inboxMessage;
};

} // namespace hv
