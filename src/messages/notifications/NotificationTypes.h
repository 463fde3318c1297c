#pragma once
// The small vocabularies of server notifications: how a message is delivered, where it came from, how a badge
// counts, and the action types and commands that pop-up buttons carry.
#include "base/EnumNames.h"

namespace hv {

/// Explicit: a pop-up that holds the navigator. Implicit: only broadcast on the bus. Auto: a toast.
enum class NotificationType { None = -1, Explicit = 0, Implicit = 1, Auto = 2 };
HV_ENUM_NAMES(NotificationType, None, Explicit, Implicit, Auto)

/// How a pop-up lays out the content blocks: all into one layout, or one swipe page each.
enum class NotificationContentSize { One = 0, Many = 1 };
HV_ENUM_NAMES(NotificationContentSize, One, Many)

/// Stamped by whoever hands a text to the manager.
enum class NotificationOrigin { NONE = 0, DEEPLINK = 1, PUSHNOTIFICATION = 2, Rts = 3 };
HV_ENUM_NAMES(NotificationOrigin, NONE, DEEPLINK, PUSHNOTIFICATION, Rts)

enum class NotificationCountType { None = 1, COUNTONLY = 2, PROGRESS = 3 };
HV_ENUM_NAMES(NotificationCountType, None, COUNTONLY, PROGRESS)

enum class NotificationState { FREE = 0, BUSY = 1 };
HV_ENUM_NAMES(NotificationState, FREE, BUSY)

struct ActionType {
    static constexpr const char* None = "";
    static constexpr const char* Image = "IMG";
    static constexpr const char* Button = "BTN";
};

struct ActionCommand {
    static constexpr const char* None = "";
    static constexpr const char* LoadView = "LOAD_VIEW";
    static constexpr const char* LoadURI = "LOAD_URL";
    static constexpr const char* Close = "CLOSE";
    static constexpr const char* LoginFacebook = "LOGIN_FB";
};

} // namespace hv
