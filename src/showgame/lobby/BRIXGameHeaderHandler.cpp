/*
 * Keeps the header's labels in step with the player's values, which arrive by two paths: direct
 * calls to the setters, and bus messages that BroadcastMessage unpacks and passes to the same
 * setters. Each setter updates its label and the copy held here; those for chips, season score and
 * suitcase also write to UserProperty. Listening starts in OnCreated and ends in OnDestroyed.
 * Blank or unreadable bus values are dropped before they reach a setter, so the last good value
 * stays on screen.
 */
#include "showgame/lobby/BRIXGameHeaderHandler.h"
#include "account/settings/SlotGameSettings.h"
#include "app/config/ApplicationConfig.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "showgame/lobby/BRIXPopupConfig.h"
#include "showgame/records/StreakInfo.h"
#include "ui/tweens/UILabelIncrementEffects.h"
#include <charconv>

namespace hv {

HV_COMPONENT(BRIXGameHeaderHandler);

namespace {

// Used both to add and to remove the listener, so the two can't drift apart. A key added here also
// needs its own case in BroadcastMessage, or it falls to the default and is ignored.
const std::vector<BroadcastKeys> kKeys = {BroadcastKeys::BRIXStreakInfo, BroadcastKeys::LoyaltyBalance,
                                          BroadcastKeys::BRIXUserSeasonScore, BroadcastKeys::ChipBalance};

/// The text a datum carries: plain text, or the balance of a balance update.
std::optional<std::string> TextOf(const Value& datum) {
    if (auto text = datum.Get<std::string>()) return *text;
    if (auto update = datum.As<BalanceUpdate>()) return update->balance;
    return std::nullopt;
}

// The whole text must be a number once the surrounding blanks are trimmed: " 12.5 " gives 12.5,
// while "1,200" gives nothing, because parsing stops at the comma before the end.
std::optional<double> Number(const std::string& text) {
    const std::string trimmed(Trim(text));
    if (trimmed.empty()) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
    return value;
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void BRIXGameHeaderHandler::Describe(Class<BRIXGameHeaderHandler>& c) {
    c.Field("_StreakLabel", &BRIXGameHeaderHandler::_StreakLabel);
    c.Field("_EntriesLabel", &BRIXGameHeaderHandler::_EntriesLabel);
    c.Field("_ChipsLabel", &BRIXGameHeaderHandler::_ChipsLabel);
    c.Field("_SeasonScoreLabel", &BRIXGameHeaderHandler::_SeasonScoreLabel);
    c.Field("_SuitcaseLabel", &BRIXGameHeaderHandler::_SuitcaseLabel);
    c.Field("_Avatar", &BRIXGameHeaderHandler::_Avatar);
    c.Method("OnClickBack", &BRIXGameHeaderHandler::OnClickBack);
    c.Method("OnClickSettings", &BRIXGameHeaderHandler::OnClickSettings);
    c.Method("OnClickHowToPlay", &BRIXGameHeaderHandler::OnClickHowToPlay);
}

void BRIXGameHeaderHandler::OnCreated() { BroadcastManager::AddListener(kKeys, Ref<Component>(this)); }
// Takes the header off the bus with the same keys it joined with, so no message is sent to a
// destroyed component.
void BRIXGameHeaderHandler::OnDestroyed() { BroadcastManager::RemoveListener(kKeys, Ref<Component>(this)); }

void BRIXGameHeaderHandler::Entry(const std::string& value) {
    Write(_EntriesLabel, value);
    mEntry = value;
}

void BRIXGameHeaderHandler::CurrentStreak(const std::string& value) {
    Write(_StreakLabel, value);
    mCurrentStreak = value;
}

// The value is kept as text, exactly as received, and stored even when no label is bound.
void BRIXGameHeaderHandler::ChipsBalance(const std::string& value) {
    mChipsBal = value;
    UserProperty::ChipBalance = value;
    if (_ChipsLabel) _ChipsLabel->SetValue(value, nullptr);
}

void BRIXGameHeaderHandler::SeasonScore(const std::string& value) {
    mSeasonScore = value;
    if (_SeasonScoreLabel) _SeasonScoreLabel->SetValue(value, nullptr);
    UserProperty::SeasonScore = value;
}

// Unlike the other values this one is a number, so the bus cases convert their text with Number
// first.
void BRIXGameHeaderHandler::SuitCase(double value) {
    mSuitcase = value;
    if (_SuitcaseLabel) _SuitcaseLabel->SetValue(value);
    UserProperty::LoyaltyChipBalance = value;
}

void BRIXGameHeaderHandler::Avatar(const std::string& value) {
    if (_Avatar) _Avatar->SetAsset(Value(Ref<Component>(this)), Args{Value(value)});
}

// Back from the game is the show lobby; back from the show lobby itself, which would only open it again, is the
// landing page.
void BRIXGameHeaderHandler::OnClickBack() {
    auto navigator = ViewController::pInstance();
    const ViewID* lobby = ApplicationConfig::Instance().LobbyScreen();
    // Without a configured lobby or an active view this counts as not being on the lobby; the null
    // tests must precede Equals.
    const bool onLobby = lobby && navigator->ActiveView() && lobby->Equals(navigator->ActiveView());
    navigator->LoadView(onLobby ? &ZENTGameState::HVWebScreen().HVLandingView : lobby);
}

void BRIXGameHeaderHandler::OnClickSettings() { SlotGameSettings::Init("", {}); }

void BRIXGameHeaderHandler::OnClickHowToPlay() { BRIXPopupConfig::Open(&BRIXPopupConfig::_HowToPlay); }

void BRIXGameHeaderHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    // Guarantees at least one item, which the cases below rely on when they read items[0].
    if (!datas || datas->Size() == 0) return;
    const Args& items = *datas;
    switch (key) {
    // Each usable item goes through the setter in turn: "100", a blank and "250" set the label to
    // 100 and then 250.
    case BroadcastKeys::ChipBalance:
        // The last non-blank balance wins.
        for (const Value& item : items)
            if (auto text = TextOf(item); text && !Trim(*text).empty()) ChipsBalance(*text);
        return;
    case BroadcastKeys::LoyaltyBalance:
        // Only the first item counts, and text that is not a plain number leaves the suitcase
        // unchanged.
        if (auto text = TextOf(items[0]))
            if (auto value = Number(*text)) SuitCase(*value);
        return;
    case BroadcastKeys::BRIXStreakInfo:
        // The record may be partial: each empty field leaves its label alone, so a message that
        // carries only coins moves the suitcase without wiping streak or entries.
        if (auto streak = items.FirstAs<StreakInfo>()) {
            if (!streak->Streak.empty()) CurrentStreak(streak->Streak);
            if (!streak->UserEntry.empty()) Entry(streak->UserEntry);
            // Coins and their balance are both optional, so each is tested before the text is
            // converted; a balance of "1500" sets the suitcase to 1500.
            if (streak->Coins && streak->Coins->balance)
                if (auto value = Number(*streak->Coins->balance)) SuitCase(*value);
        }
        return;
    case BroadcastKeys::BRIXUserSeasonScore:
        // Only plain text is accepted here; a balance update, which the chip and loyalty cases
        // also understand, is ignored.
        if (auto text = items[0].Get<std::string>(); text && !Trim(*text).empty()) SeasonScore(*text);
        return;
    default:
        return;
    }
}

} // namespace hv
