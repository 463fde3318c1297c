#pragma once
// The fields every profile tab shows alike: name, balances, message line, avatar and its frame, likes, and the
// sign-out button, whose caption and state the profile answer gives.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Button;
class Label;
class LazyLoader;
struct SlotProfileInfo;

class CommonProfileFields final : public Component {
public:
    static void Describe(Class<CommonProfileFields>& c);

    Ref<Label> _Name, _ChipBalance, _CoinBalance, _WhatInYourMind;
    Ref<LazyLoader> _AvatarImg, _AvatarOutlineImg;
    Ref<Label> _LikesCount, _UserName;
    Ref<Button> btnSigninStatus;
    Ref<Label> lblButton;

    void FillContents(const SlotProfileInfo& profile);
    /// Asks to confirm, then signs out.
    void OnClickLogOut();
};

} // namespace hv
