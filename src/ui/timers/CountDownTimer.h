#pragma once
// A countdown on one label (or four: days, hours, minutes, seconds) that calls back once at expiry, or a date display.
//
// Contract:
// - SetTimer(seconds, listener, true) stops any running countdown (without calling its listener), then ticks once a
//   second on the engine's wall clock. Each step shows the remaining time measured at the previous step (the first
//   shows the starting value), then measures again; the first step that finds the time below zero calls the listener
//   once and stops. A start at zero or less calls the listener at once, inside SetTimer.
// - IsRunning() is true exactly while the countdown ticks; GetCurrentCountDownInSeconds() is the remaining time of
//   the last measurement (below zero after expiry).
// - Without a counter, SetTimer shows a moment as a date; SetTimer(seconds, ..., false) does nothing at all.
// - A timer whose UI type is not Engine writes no text but counts and calls back as usual.
#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;
class ZentSoundLoopHandler;

enum class ZtUIComponents { Engine = 0, Wui = 1 };
HV_ENUM_NAMES(ZtUIComponents, Engine, Wui)

/// Countdown layouts (DHMS, HMS, MS; any other shows seconds) and date patterns.
enum class DateTimeFormat {
    Default = 0,
    Game_Start = 1,
    DateOnly = 2,
    TimeOnly = 3,
    DayMonth = 4,
    RF1123StandardUTC = 5,
    Custom = 6,
    DHMS = 7,
    HMS = 8,
    MS = 9,
    OnlySecond = 10,
    TotalHMS = 11,
    TotalMS = 12,
    TotalOnlySecond = 13,
};
HV_ENUM_NAMES(DateTimeFormat, Default, Game_Start, DateOnly, TimeOnly, DayMonth, RF1123StandardUTC, Custom, DHMS, HMS,
              MS, OnlySecond, TotalHMS, TotalMS, TotalOnlySecond)
template <> struct EnumFieldNames<ZtUIComponents> {
    static std::optional<ZtUIComponents> Parse(std::string_view t) { return hv::Parse<ZtUIComponents>(t); }
};
template <> struct EnumFieldNames<DateTimeFormat> {
    static std::optional<DateTimeFormat> Parse(std::string_view t) { return hv::Parse<DateTimeFormat>(t); }
};
/// The date pattern of a format (empty for Custom: the general date and time form).
std::string_view PatternOf(DateTimeFormat format);

/// One formatted state of a timer.
struct DateTimeValue {
    std::string Date;
    double Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    std::string FormatedString;
    std::string PrefixString;
};

/// Told when the last seconds begin and when the countdown stops.
class ICountDownTimerSound {
public:
    virtual ~ICountDownTimerSound() = default;
    virtual void PlaySound() = 0;
    virtual void StopSound() = 0;
};

class CountDownTimer : public Component {
public:
    using CountDownTimeExpired = Callback<>;
    static void Describe(Class<CountDownTimer>& c);

    // Settings.
    ZtUIComponents mUIType = ZtUIComponents::Engine;
    Ref<Label> mLbl, mHLbl, mMLbl, mSLbl;
    DateTimeFormat format = DateTimeFormat::Default;
    bool mTimeZone = false;
    bool mPrefix = false;
    bool mSingleLabel = true;
    bool mFullTimerOnly = false;
    std::string mLocalizeKey;
    std::string mLocalizeValue;              // the prefix text
    Ref<ZentSoundLoopHandler> mSoundHandler; // restarted after every one-second wait, when set

    /// A moment in milliseconds since 1970 UTC.
    virtual void SetTimer(int64_t milliSeconds, CountDownTimeExpired listener, bool isShowCounter);
    virtual void SetTimer(double seconds, CountDownTimeExpired listener, bool isShowCounter);
    /// A moment in local time.
    virtual void SetTimer(const DateTime& aheadTime, CountDownTimeExpired listener, bool isShowCounter);
    virtual DateTimeValue FormatCountDown(double timeInSeconds) const;
    virtual void StopCountDown(bool isRemoveCountDownListener);
    virtual void ResetCountDown();
    void SetCountDownSound(ICountDownTimerSound* soundCB, double timeInSeconds);
    const ICountDownTimerSound* CountDownSound() const { return mCountDownTimerSound; }

    bool IsRunning() const { return mIsRunning; }
    double GetCurrentCountDownInSeconds() const { return timeInSeconds; }
    const std::string& CustomDateFormat() const { return mCustomFormat; }
    void SetCustomDateFormat(std::string f) { mCustomFormat = std::move(f); }
    bool EnableTimeZone() const { return mTimeZone; }
    void SetEnableTimeZone(bool on) { mTimeZone = on; }
    const Ref<ZentSoundLoopHandler>& SoundHandler() const { return mSoundHandler; }
    void SetSoundHandler(Ref<ZentSoundLoopHandler> handler) { mSoundHandler = handler; }
    void SetDateTimeLabel(const std::string& t) const { Write(mLbl, t); }
    void SetDateTimeHourLabel(const std::string& t) const { Write(mHLbl, t); }
    void SetDateTimeMinuteLabel(const std::string& t) const { Write(mMLbl, t); }
    void SetDateTimeSecondLabel(const std::string& t) const { Write(mSLbl, t); }

    ~CountDownTimer() override = default;

protected:
    /// Shows a moment (in local time) instead of counting down to it.
    virtual void ShowDate(const DateTime& localTime) { SetDateTime(localTime); }
    /// The task that counts down `timeInSeconds`.
    virtual Task CountDownTask() { return CountDown(); }
    void FillValue(const DateTimeValue& value) const;
    void SetDateTime(const DateTime& localTime);
    std::string Prefix() const { return mPrefix ? mLocalizeValue : std::string(); }
    static std::string TwoDigits(double n);
    /// After each one-second wait: the tick loop's sound starts again.
    void RestartSoundHandler() const;
    static int64_t NowMs();
    /// Milliseconds of a length in seconds (halves away from zero), held to what the clock arithmetic can take;
    /// 0 for a value that is not a number.
    static int64_t ToMilliseconds(double seconds);
    /// Seconds from now to a moment in milliseconds since 1970, in floating point so that no moment overflows.
    static double SecondsUntil(int64_t milliSeconds);
    /// Calls the expiry listener through a copy: a listener may start the timer again, which replaces the stored one
    /// while it is still running.
    void CallListener() const;

    CountDownTimeExpired mListener;
    bool mIsRunning = false;
    double timeInSeconds = 0;
    double enableSoundInSeconds = 0;
    ICountDownTimerSound* mCountDownTimerSound = nullptr; // registered by a sound component on the same object

private:
    Task CountDown();
    void Write(const Ref<Label>& label, const std::string& text) const;

    std::string mCustomFormat;
};

} // namespace hv
