/*
 * Counts down to a moment and writes the time left into one label or one label per unit, or shows
 * a date instead. The SetTimer overloads turn a point in time or a local date into seconds and end
 * in the one that takes seconds, which stops the previous countdown before starting the next.
 * CountDown then fixes the end time, formats and writes a value on each tick, and calls the
 * listener when the time is up. `format` decides both the text and which labels are filled.
 */
#include "ui/timers/CountDownTimer.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/Label.h"
#include "media/sound/ZentSoundLoopHandler.h"
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace hv {

namespace {
constexpr double kTickSeconds = 1;
constexpr int64_t kMsPerSecond = 1000;
// About 127 million years: far past any real countdown, and "now" plus this still fits in 64 bits.
constexpr double kLongestMs = 4e18;
} // namespace

// Returns views of string literals, so the result stays valid without an owner.
std::string_view PatternOf(DateTimeFormat format) {
    switch (format) {
    case DateTimeFormat::Default:
        return "dd/MM/yyyy, hh:mm:ss";
    case DateTimeFormat::Game_Start:
        return "MMM dd, yyyy @hh:mm tt";
    case DateTimeFormat::DateOnly:
        return "MMM dd,yyyy";
    case DateTimeFormat::TimeOnly:
        return "hh:mm tt";
    case DateTimeFormat::DayMonth:
        return "ddd MMM dd,yyyy";
    case DateTimeFormat::RF1123StandardUTC:
        return "ddd,MMM dd,yyyy'/' hh:mm tt";
    // An empty pattern makes SetDateTime use its own default.
    case DateTimeFormat::Custom:
        return "";
    case DateTimeFormat::DHMS:
        return "ddd:hh:mm:ss";
    case DateTimeFormat::HMS:
    case DateTimeFormat::TotalHMS:
        return "hh:mm:ss";
    case DateTimeFormat::MS:
    case DateTimeFormat::TotalMS:
        return "mm:ss";
    case DateTimeFormat::OnlySecond:
    case DateTimeFormat::TotalOnlySecond:
        return "ss";
    }
    return "";
}

void CountDownTimer::Describe(Class<CountDownTimer>& c) {
    c.Field("uiType", &CountDownTimer::mUIType);
    c.Field("label", &CountDownTimer::mLbl);
    c.Field("hourLabel", &CountDownTimer::mHLbl);
    c.Field("minuteLabel", &CountDownTimer::mMLbl);
    c.Field("secondLabel", &CountDownTimer::mSLbl);
    c.Field("format", &CountDownTimer::format);
    c.Field("timeZone", &CountDownTimer::mTimeZone);
    c.Field("prefix", &CountDownTimer::mPrefix);
    c.Field("singleLabel", &CountDownTimer::mSingleLabel);
    c.Field("fullTimerOnly", &CountDownTimer::mFullTimerOnly);
    c.Field("localizeKey", &CountDownTimer::mLocalizeKey);
    c.Field("prefixText", &CountDownTimer::mLocalizeValue);
    c.Field("soundHandler", &CountDownTimer::mSoundHandler);
}
HV_COMPONENT(CountDownTimer);

int64_t CountDownTimer::NowMs() { return GorvikUtils::GetCurrentTimeInMilliseconds(); }

// Rounds to whole milliseconds and keeps the result within what the integer type can hold;
// infinities end at the limits.
int64_t CountDownTimer::ToMilliseconds(double seconds) {
    double ms = std::round(seconds * kMsPerSecond);
    // Must come before the cast: clamp lets a NaN through, and converting one to an integer is
    // undefined.
    if (std::isnan(ms)) return 0;
    return static_cast<int64_t>(std::clamp(ms, -kLongestMs, kLongestMs));
}

// Subtracts as doubles, so that extreme times cannot overflow 64 bits. A moment already past gives
// a negative result.
double CountDownTimer::SecondsUntil(int64_t milliSeconds) {
    return (static_cast<double>(milliSeconds) - static_cast<double>(NowMs())) / kMsPerSecond;
}

// Takes a point in time in UTC milliseconds. As a date it is shown in local time, and the listener
// is not used.
void CountDownTimer::SetTimer(int64_t milliSeconds, CountDownTimeExpired listener, bool isShowCounter) {
    if (!isShowCounter) {
        ShowDate(GorvikUtils::ConvertUTCToLocalTime(milliSeconds));
        return;
    }
    timeInSeconds = SecondsUntil(milliSeconds);
    SetTimer(timeInSeconds, std::move(listener), true);
}

void CountDownTimer::SetTimer(double seconds, CountDownTimeExpired listener, bool isShowCounter) {
    if (!isShowCounter) return;
    // Ends the earlier countdown and its sound, so that two never write to the same labels. The
    // old listener need not be removed here, as the next line replaces it.
    StopCountDown(false);
    mListener = std::move(listener);
    timeInSeconds = seconds;
    Start(CountDownTask(), "countdown");
}

void CountDownTimer::SetTimer(const DateTime& aheadTime, CountDownTimeExpired listener, bool isShowCounter) {
    // A copy, because the parameter is still needed for the call at the end.
    mListener = listener;
    if (!isShowCounter) {
        ShowDate(aheadTime);
        return;
    }
    // Both sides as local fields, so that the zone cancels out.
    int64_t localNow = GorvikUtils::ConvertLocalTimeToUTC(GorvikUtils::ConvertUTCToLocalTime(NowMs()));
    // For example, a local 18:00 against a local now of 17:30 gives 1800 seconds in whichever zone
    // the device is.
    timeInSeconds = static_cast<double>(GorvikUtils::ConvertLocalTimeToUTC(aheadTime) - localNow) / kMsPerSecond;
    SetTimer(timeInSeconds, std::move(listener), true);
}

Task CountDownTimer::CountDown() {
    // Written as a negated test so that NaN also ends here; `timeInSeconds <= 0` would let it
    // pass. The listener is called at once and nothing is drawn.
    if (!(timeInSeconds > 0)) { // zero, negative or not a number
        CallListener();
        co_return;
    }
    // The end is fixed once and the time left is read from the clock on each pass, so late ticks
    // do not add up to a drift.
    int64_t endMs = NowMs() + ToMilliseconds(timeInSeconds);
    mIsRunning = true;
    while (timeInSeconds >= 0) {
        DateTimeValue value = FormatCountDown(timeInSeconds);
        value.PrefixString = Prefix();
        FillValue(value);
        timeInSeconds = static_cast<double>(endMs - NowMs()) / kMsPerSecond;
        // Matches one whole second only: with enableSoundInSeconds at 10, the sound starts on a
        // reading from 9 up to just under 10.
        if (mCountDownTimerSound && std::trunc(timeInSeconds) == std::trunc(enableSoundInSeconds) - 1)
            mCountDownTimerSound->PlaySound();
        co_await Seconds(kTickSeconds);
        RestartSoundHandler();
    }
    mIsRunning = false;
    CallListener(); // stays set afterwards
}

// Splits the time into units, dropping the fraction of a second. 93784 s is 1 day, 2 h, 3 min and
// 4 s: DHMS gives "01:02:03:04" and HMS "02:03:04".
DateTimeValue CountDownTimer::FormatCountDown(double t) const {
    int64_t totalMs = ToMilliseconds(t);
    int64_t totalSeconds = totalMs / kMsPerSecond;
    int64_t days = totalSeconds / 86400, hours = totalSeconds / 3600 % 24, minutes = totalSeconds / 60 % 60,
            seconds = totalSeconds % 60;
    DateTimeValue v;
    switch (format) {
    case DateTimeFormat::DHMS:
        v.FormatedString = fmt::format("{:02}:{:02}:{:02}:{:02}", days, hours, minutes, seconds);
        break;
    case DateTimeFormat::HMS:
        // Full timers carry the larger units into the first one shown, so the 93784 s above read
        // "26:03:04" here and "1563:04" as MS. The changed value also goes into the numeric fields
        // below, so separate labels agree with the text.
        if (mFullTimerOnly) hours = totalSeconds / 3600;
        v.FormatedString = fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
        break;
    case DateTimeFormat::MS:
        if (mFullTimerOnly) minutes = totalSeconds / 60;
        v.FormatedString = fmt::format("{:02}:{:02}", minutes, seconds);
        break;
    default:
        if (mFullTimerOnly) seconds = totalSeconds;
        v.FormatedString = fmt::format("{:02}", seconds);
        break;
    }
    v.Days = static_cast<double>(days);
    v.Hours = static_cast<double>(hours);
    v.Minutes = static_cast<double>(minutes);
    v.Seconds = static_cast<double>(seconds);
    return v;
}

void CountDownTimer::StopCountDown(bool isRemoveCountDownListener) {
    // A stopped task never reaches the line in CountDown that clears this flag.
    mIsRunning = false;
    StopTasks();
    SetDateTimeLabel("");
    if (mCountDownTimerSound) mCountDownTimerSound->StopSound();
    if (isRemoveCountDownListener) mListener = {};
}

// With separate labels, writes zeros to those the format uses: the cases fall through from the
// largest unit, so DHMS fills four labels, HMS three and MS two. A single label keeps just the
// prefix.
void CountDownTimer::ResetCountDown() {
    std::string zero = Prefix() + "00";
    if (mSingleLabel) {
        SetDateTimeLabel(Prefix());
        return;
    }
    switch (format) {
    case DateTimeFormat::DHMS:
        SetDateTimeLabel(zero);
        [[fallthrough]];
    case DateTimeFormat::HMS:
        SetDateTimeHourLabel(zero);
        [[fallthrough]];
    case DateTimeFormat::MS:
        SetDateTimeMinuteLabel(zero);
        SetDateTimeSecondLabel(zero);
        break;
    default:
        SetDateTimeSecondLabel(zero);
        break;
    }
}

// Keeps the raw pointer without owning it. Later ticks and StopCountDown call through it, so the
// object must outlive that use or be replaced by null, which turns the sound off.
void CountDownTimer::SetCountDownSound(ICountDownTimerSound* soundCB, double seconds) {
    mCountDownTimerSound = soundCB;
    enableSoundInSeconds = seconds;
}

void CountDownTimer::CallListener() const {
    if (!mListener) return;
    // Calls a copy, since the listener may set a new timer and so replace mListener while it is
    // still running.
    CountDownTimeExpired listener = mListener;
    listener();
}

void CountDownTimer::RestartSoundHandler() const {
    if (!mSoundHandler) return;
    // Clears the played mark first, so that the handler can play again on this tick.
    mSoundHandler->ResetPlayed();
    mSoundHandler->PlaySound();
}

// Two is the least width, not a limit: 7 gives "07" and 125 gives "125".
std::string CountDownTimer::TwoDigits(double n) { return fmt::format("{:02}", static_cast<int64_t>(n)); }

// A single label takes the finished text; otherwise each label gets its own number with the prefix
// in front, falling through from the largest unit as in ResetCountDown.
void CountDownTimer::FillValue(const DateTimeValue& v) const {
    if (mSingleLabel) {
        SetDateTimeLabel(v.PrefixString + v.FormatedString);
        return;
    }
    const std::string& p = v.PrefixString;
    switch (format) {
    case DateTimeFormat::DHMS:
        SetDateTimeLabel(p + TwoDigits(v.Days));
        [[fallthrough]];
    case DateTimeFormat::HMS:
        SetDateTimeHourLabel(p + TwoDigits(v.Hours));
        [[fallthrough]];
    case DateTimeFormat::MS:
        SetDateTimeMinuteLabel(p + TwoDigits(v.Minutes));
        SetDateTimeSecondLabel(p + TwoDigits(v.Seconds));
        break;
    default:
        SetDateTimeSecondLabel(p + TwoDigits(v.Seconds));
        break;
    }
}

void CountDownTimer::SetDateTime(const DateTime& dt) {
    if (!mLbl) {
        GorvikUtils::Log("missed datetime display reference");
        return;
    }
    std::string_view pattern = PatternOf(format);
    std::string text = Prefix() + dt.Format(pattern.empty() ? std::string_view("dd/MM/yyyy hh:mm:ss tt") : pattern);
    // The zone's name is looked up for the date shown, not for now, as it can change with daylight
    // saving time.
    if (mTimeZone) text += LocalZoneName(GorvikUtils::ConvertLocalTimeToUTC(dt));
    DateTimeValue v;
    // The prefix is already in the text, so PrefixString stays empty and FillValue does not add it
    // twice.
    v.FormatedString = text;
    FillValue(v);
}

void CountDownTimer::Write(const Ref<Label>& label, const std::string& text) const {
    // Labels are optional: an unset one is passed over, so callers write to every label of a
    // format without checking.
    if (mUIType != ZtUIComponents::Engine || !label) return;
    label->SetText(text);
}

} // namespace hv
