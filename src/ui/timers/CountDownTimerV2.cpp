/*
 * Shows one countdown or date in a list of labels, each formatted by its own settings. CountDown
 * measures the time left against a fixed end moment and starts a FillSpan task at each step, while
 * ShowDate starts FillDate. Both fills wait a frame, build the texts with TextsFor and pass them
 * to WriteAll, which pairs texts with labels by index. The running flag, the remaining time and
 * the listener live in the base class.
 */
#include "ui/timers/CountDownTimerV2.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace hv {

namespace {
constexpr double kTickSeconds = 1;
constexpr int64_t kMsPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 86400, kSecondsPerHour = 3600, kSecondsPerMinute = 60;

bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::string_view Rest(std::string_view s) { return fields::Trim(s); }

// The whole seconds of a span (no rounding), held to what 64 bits take; 0 for a value that is not a number.
int64_t WholeSeconds(double seconds) {
    constexpr double kLongestSeconds = 4e15;
    if (std::isnan(seconds)) return 0;
    // The clamp must come before the cast, because converting a double outside the range of
    // int64_t is undefined; NaN has already left above for the same reason. Truncation drops the
    // fraction: 59.9 gives 59.
    return static_cast<int64_t>(std::clamp(std::trunc(seconds), -kLongestSeconds, kLongestSeconds));
}
} // namespace

// Reads each entry token by token. The first token is taken as the label and the others may come
// in any order; a repeated setting keeps its last value. For "#end HMS prefix=KEY zone" the label
// is "#end", the layout HMS, the prefix key "KEY", and the zone name is switched on.
void FieldTraits<std::vector<ZtTimerUIReference>>::Parse(std::string_view t, std::vector<ZtTimerUIReference>& out,
                                                         FieldContext& ctx) {
    std::vector<std::string_view> entries;
    for (auto part : fields::Split(t, ';'))
        if (!fields::Trim(part).empty()) entries.push_back(fields::Trim(part));
    // Sized before any reference is deferred: the deferred lookups keep the address of their element.
    out.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        ZtTimerUIReference& ref = out[i];
        std::string_view entry = entries[i];
        bool first = true;
        while (!entry.empty()) {
            size_t end = entry.find(' ');
            std::string_view token = entry.substr(0, end);
            std::string_view after = end == std::string_view::npos ? std::string_view() : Rest(entry.substr(end));
            if (first) {
                FieldTraits<Ref<Label>>::Parse(token, ref.label, ctx);
                first = false;
            } else if (token.starts_with("custom=")) {
                // Takes the rest of the entry, not just the token, because a pattern may hold
                // spaces: "custom=dd/MM HH:mm" gives "dd/MM HH:mm". It must therefore come last in
                // its entry, and it has an effect only when the format is Custom.
                ref.customFormat = std::string(Rest(entry.substr(7)));
                break;
            } else if (token.starts_with("prefix=")) {
                ref.prefixLocalizeKey = std::string(token.substr(7));
            } else if (token.starts_with("suffix=")) {
                ref.suffixLocalizeKey = std::string(token.substr(7));
            } else if (token == "zone") {
                ref.timeZone = true;
            } else if (auto format = hv::Parse<DateTimeFormat>(token)) {
                ref.format = *format;
            } else {
                ctx.Fail("unknown part of a timer label: '" + std::string(token) + "'");
            }
            entry = after;
        }
    }
}

void CountDownTimerV2::Describe(Class<CountDownTimerV2>& c) {
    c.Extends<CountDownTimer>();
    c.Field("uiElements", &CountDownTimerV2::uiElements);
}
HV_COMPONENT(CountDownTimerV2);

// The zero fill has to start after StopTasks, which would otherwise cancel it with the rest. The
// listener is not called here; unless it is removed, it stays stored.
void CountDownTimerV2::StopCountDown(bool isRemoveCountDownListener) {
    mIsRunning = false;
    StopTasks(); // fills that have not run yet go too
    Start(FillSpan(0), "fill");
    if (mCountDownTimerSound) mCountDownTimerSound->StopSound();
    if (isRemoveCountDownListener) mListener = {};
}

Task CountDownTimerV2::CountDown() {
    co_await NextFrame();
    if (!(timeInSeconds > 0)) { // zero, negative or not a number
        CallListener();
        co_return;
    }
    // The end moment is fixed once and each step measures against it, so late frames do not add
    // up. If a step comes 50 ms late, the reading is 1.95 instead of 2 and the expiry does not
    // move.
    int64_t endMs = NowMs() + ToMilliseconds(timeInSeconds);
    mIsRunning = true;
    while (timeInSeconds >= 0) {
        timeInSeconds = static_cast<double>(endMs - NowMs()) / kMsPerSecond;
        Start(FillSpan(std::max(timeInSeconds, 0.0)), "fill");
        // With a sound start of 10 this matches a reading of 9.x, the same second at which the
        // sound's own counter plays its first tick (10 - 1 = 9).
        if (mCountDownTimerSound && std::trunc(timeInSeconds) == std::trunc(enableSoundInSeconds) - 1)
            mCountDownTimerSound->PlaySound();
        // The pass that measures below zero also waits here, which gives its zero text time to
        // reach the labels before the loop ends and the listener is called.
        co_await Seconds(kTickSeconds);
        RestartSoundHandler();
    }
    // Cleared before the call, so that a listener asking IsRunning() finds the timer stopped.
    mIsRunning = false;
    CallListener();
}

// The argument type picks the overload: a double is formatted as a span, a DateTime as a date.
// Elements without a label get a text too, which keeps the indexes in step for WriteAll.
template <class When> std::vector<std::string> CountDownTimerV2::TextsFor(const When& when) const {
    std::vector<std::string> texts;
    texts.reserve(uiElements.size());
    for (auto& ref : uiElements)
        texts.push_back(FormatCountDown(ref, when).FormatedString);
    return texts;
}

Task CountDownTimerV2::FillSpan(double seconds) {
    co_await NextFrame();
    WriteAll(TextsFor(seconds));
}

Task CountDownTimerV2::FillDate(DateTime dateTime) {
    co_await NextFrame();
    WriteAll(TextsFor(dateTime));
}

void CountDownTimerV2::WriteAll(const std::vector<std::string>& texts) const {
    for (size_t i = 0; i < uiElements.size() && i < texts.size(); ++i)
        if (uiElements[i].label) uiElements[i].label->SetText(texts[i]);
}

// For 93784 seconds (1 day, 2 h, 3 min, 4 s) DHMS gives "01:02:03:04", HMS "02:03:04", TotalHMS
// "26:03:04", MS "03:04", TotalMS "1563:04", TotalOnlySecond "93784" and any other format "04".
// The Total layouts fold the larger units into their first number, and the returned fields carry
// that folded number as well. Two digits are a minimum width, so larger numbers are not cut.
DateTimeValue CountDownTimerV2::FormatCountDown(const ZtTimerUIReference& ref, double seconds) const {
    int64_t total = WholeSeconds(seconds);
    int64_t days = total / kSecondsPerDay, hours = total / kSecondsPerHour % 24,
            minutes = total / kSecondsPerMinute % 60, secs = total % 60;
    std::string core;
    switch (ref.format) {
    case DateTimeFormat::DHMS:
        core = fmt::format("{:02}:{:02}:{:02}:{:02}", days, hours, minutes, secs);
        break;
    case DateTimeFormat::HMS:
        core = fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
        break;
    case DateTimeFormat::TotalHMS:
        hours = total / kSecondsPerHour;
        core = fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
        break;
    case DateTimeFormat::MS:
        core = fmt::format("{:02}:{:02}", minutes, secs);
        break;
    case DateTimeFormat::TotalMS:
        minutes = total / kSecondsPerMinute;
        core = fmt::format("{:02}:{:02}", minutes, secs);
        break;
    case DateTimeFormat::TotalOnlySecond:
        secs = total;
        core = fmt::format("{:02}", secs);
        break;
    default:
        core = fmt::format("{:02}", secs);
        break;
    }
    DateTimeValue v;
    v.Days = static_cast<double>(days);
    v.Hours = static_cast<double>(hours);
    v.Minutes = static_cast<double>(minutes);
    v.Seconds = static_cast<double>(secs);
    v.FormatedString = Decorate(ref, core, NowMs());
    return v;
}

DateTimeValue CountDownTimerV2::FormatCountDown(const ZtTimerUIReference& ref, const DateTime& dateTime) const {
    std::string_view pattern =
        ref.format == DateTimeFormat::Custom ? std::string_view(ref.customFormat) : PatternOf(ref.format);
    // A Custom format with no pattern text ends up here too and shows the general form.
    if (pattern.empty()) pattern = kGeneralDateTimePattern;
    DateTimeValue v;
    v.Hours = dateTime.hour;
    v.Minutes = dateTime.minute;
    v.Seconds = dateTime.second;
    // The zone name is asked for at the instant of the date shown, not at the present one as for a
    // span, since a zone's name can change with daylight saving.
    v.FormatedString = Decorate(ref, dateTime.Format(pattern), GorvikUtils::ConvertLocalTimeToUTC(dateTime));
    return v;
}

// The space after the time is added even when nothing follows it. None is put between zone name
// and suffix, so a gap there must come from the suffix text.
std::string CountDownTimerV2::Decorate(const ZtTimerUIReference& ref, const std::string& core,
                                       int64_t instantMs) const {
    std::string text = getLocalizedString(ref.prefixLocalizeKey) + core + " ";
    if (ref.timeZone) text += LocalZoneName(instantMs);
    return text + getLocalizedString(ref.suffixLocalizeKey);
}

std::string CountDownTimerV2::getLocalizedString(const std::string& key) {
    // The engine check comes before Engine::Get(), so without an engine a label simply has no
    // prefix or suffix.
    if (IsBlank(key) || !Engine::Exists()) return {};
    const Texts& texts = Engine::Get().GetTexts();
    if (!texts.Has(key)) return {};
    std::string text = texts.Get(key);
    return IsBlank(text) ? std::string() : text;
}

} // namespace hv
