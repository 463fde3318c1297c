#pragma once
// A countdown (or a date) written into any number of labels at once, each with its own layout, localised prefix
// and suffix and optional time-zone name. It stands wherever a CountDownTimer does and is used the same way.
//
// Contract, where it differs from CountDownTimer:
// - The countdown measures first and shows after: each step measures the time left, then fills every label one
//   frame later with that measurement (a zero span once it is below zero). The last text before expiry is zero.
// - A start at zero or less calls the listener one frame after SetTimer returns, not inside it.
// - StopCountDown leaves every label showing its zero text (one frame later), never blank.
// - A label text is: prefix text, the time, one space, the zone name when asked for, suffix text.
#include "ui/timers/CountDownTimer.h"
#include <vector>

namespace hv {

/// One label of a multi-label timer, as a template sets it.
struct ZtTimerUIReference {
    Ref<Label> label; // a reference without a label is skipped
    DateTimeFormat format = DateTimeFormat::Default;
    std::string customFormat; // the date pattern when `format` is Custom
    std::string prefixLocalizeKey;
    std::string suffixLocalizeKey;
    bool timeZone = false;
};

/// The label list of a template: entries split by ';', each "#label FORMAT [prefix=KEY] [suffix=KEY] [zone]
/// [custom=PATTERN...]", where the custom pattern takes the rest of its entry.
template <> struct FieldTraits<std::vector<ZtTimerUIReference>> {
    static void Parse(std::string_view t, std::vector<ZtTimerUIReference>& out, FieldContext& ctx);
};

class CountDownTimerV2 : public CountDownTimer {
public:
    static void Describe(Class<CountDownTimerV2>& c);

    std::vector<ZtTimerUIReference> uiElements;

    void StopCountDown(bool isRemoveCountDownListener) override;
    using CountDownTimer::FormatCountDown;

    /// `seconds` is a span of time, whole units taken without rounding.
    DateTimeValue FormatCountDown(const ZtTimerUIReference& timerConfig, double seconds) const;
    DateTimeValue FormatCountDown(const ZtTimerUIReference& timerConfig, const DateTime& dateTime) const;
    /// The text of a key; empty for a blank key or a text that is blank (or missing).
    static std::string getLocalizedString(const std::string& LocalizeKey);

protected:
    void ShowDate(const DateTime& localTime) override { Start(FillDate(localTime), "fill"); }
    Task CountDownTask() override { return CountDown(); }

private:
    Task CountDown();
    Task FillSpan(double seconds);
    Task FillDate(DateTime dateTime);
    std::string Decorate(const ZtTimerUIReference& ref, const std::string& core, int64_t instantMs) const;
    /// Each element's text for a span in seconds or a date.
    template <class When> std::vector<std::string> TextsFor(const When& when) const;
    void WriteAll(const std::vector<std::string>& texts) const;
};

} // namespace hv
