#pragma once
// The avatar pop-up: a grid of the catalogue's avatars and a preview of the chosen one. Confirming sends the
// choice; the server's answer refills the profile tab that opened the pop-up, and the new avatar goes to the header
// and the stored preference. A refusal shows its alert and leaves the pop-up open.
#include "app/core/AssetParser.h"
#include "net/HTTPResponse.h"
#include <string>

namespace hv {

class AbstractProfileHandler;
class GridViewManager;
class LazyLoader;
class Toggle;
class ToggleGroup;

/// The avatar pop-up as its rows see it.
class IChooseAvatar {
public:
    virtual ~IChooseAvatar() = default;
    virtual Ref<ToggleGroup> PropToggleGroup() const = 0;
    virtual void SetUserAvatar(const std::string& id, const std::string& url) = 0;
};

class ChooseAvatarHandler final : public AssetParser, public IChooseAvatar {
public:
    static void Describe(Class<ChooseAvatarHandler>& c);

    Ref<GridViewManager> avatarListView;
    Ref<LazyLoader> imgUserAvatar;
    Ref<ToggleGroup> toggleGroup;
    std::string avatarId;
    Ref<AbstractProfileHandler> target;

    void SetAsset(Value target, const Args& data) override;
    Ref<ToggleGroup> PropToggleGroup() const override { return toggleGroup; }
    void SetUserAvatar(const std::string& id, const std::string& url) override;
    void OnRequestSelectAvatar();
    void ChangeAvatarResponseListner(const HTTPResponse& response);
    void OnClickClose() { Close(); }
};

/// One avatar of the grid.
class ChooseAvatarItemHandler final : public AssetParser {
public:
    static void Describe(Class<ChooseAvatarItemHandler>& c);

    Ref<LazyLoader> imgAvatarUrl;
    Ref<Toggle> itemToggle;
    std::string avatarUrl, baseUrl, fullAvatarUrl, currentAvatarId;
    bool hasId = false;
    static inline bool selectedAvatarId = false; // the selected flag of the row being filled
    Ref<ChooseAvatarHandler> target;

    void SetAsset(Value target, const Args& data) override;
    void Reset() override {}
    void DeInit() override {}
    void SetContent();
    void OnSelectAvatar();
    /// The row's toggle: a tap that turns it on chooses the row.
    void OnToggled(bool on) {
        if (on) OnSelectAvatar();
    }
};

} // namespace hv
