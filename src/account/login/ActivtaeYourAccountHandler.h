#pragma once
// The reminder to activate the account, filled from the server's guest-prompt content; its button asks the server
// to activate the account now and closes the reminder.
#include "account/records/GuestUserContent.h"
#include "app/core/AssetParser.h"
#include <vector>

namespace hv {

class Label;

class ActivtaeYourAccountHandler final : public AssetParser {
public:
    static void Describe(Class<ActivtaeYourAccountHandler>& c);
    std::vector<Ref<Label>> btnlist; // the buttons' captions
    std::vector<Ref<Label>> descriptionList;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override;
    void PopupTurnedOff() override { DeInit(); }
    void FillContent(const GuestUserContent& content);
    void OnClicActivateAccount();
};

} // namespace hv
