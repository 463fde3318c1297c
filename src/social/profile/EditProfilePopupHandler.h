#pragma once
// Edits the display name and the message line. Saving sends both (the name only when there is one); the server's
// answer refills the profile tab that opened the pop-up and closes it. A refusal shows its alert and the pop-up
// stays, with what the player typed.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include <memory>
#include <string>

namespace hv {

class AbstractProfileHandler;
class InputField;
class LazyLoader;
struct SlotProfileInfo;

class EditProfilePopupHandler final : public AssetParser {
public:
    static void Describe(Class<EditProfilePopupHandler>& c);

    Ref<LazyLoader> userAvatar;
    Ref<InputField> msgLbl;      // the message line, edited in place
    Ref<InputField> userNameLbl; // the display name, edited in place
    Ref<Object> lineGo;          // the underline shown while editing
    std::shared_ptr<SlotProfileInfo> mProfileInfo;
    Ref<AbstractProfileHandler> profileIns;

    /// The field's text when it has one, else the last one kept.
    std::string Name();
    std::string Msg();

    void SetAsset(Value target, const Args& data) override;
    void OnclickEdit();
    void OnClickSaveProfile();
    void EditProfileResponseListner(const HTTPResponse& response);
    void OnClickClose() { Close(); }

private:
    std::string name, msg;
};

} // namespace hv
