#pragma once
// The framework's fixed values: keys, intervals, limits and texts; a few flags read once from stored preferences
// (on first use, so changes take effect at the next start); and values other code sets later (the remote image
// paths arrive with the real-time lobby data, the guest and demo flags with the session). Addresses are settings
// of the edition (EditionSettings), joined here with their fixed paths.
#include <optional>
#include <string>

namespace hv {

class Constants {
public:
    // Numbers.
    static constexpr int ASSET_DOWNLOAD_TIMEOUT = 60;
    static constexpr int LogPriority = 300;
    static constexpr int ZENT_Rts_PING_INTERVAL = 45;     // seconds between real-time keep-alives
    static constexpr int ZENT_SERVER_PING_INTERVAL = 120; // seconds
    static constexpr int Rts_CONNECTION_TIMEOUT = 10;     // seconds
    static constexpr int Rts_RETRY_ATTEMPTS = 3;
    static constexpr int ExpireInHours = 24;
    static constexpr int DEEPLINK_PROCESS_TIMEOUT = 10; // seconds
    static constexpr float KeyboardCloseTimer = 0.2f;   // seconds the back key stays ignored after the keyboard closes
    static constexpr int REQUEST_MAX_POST_TIME = 60;    // not used: ApplicationProperty's 40 is the live one
    static constexpr int SOCIAL_BET_INCREMENT_VALUE = 10, FANTASYL_BET_INCREMENT_VALUE = 10,
                         REAL_BET_INCREMENT_VALUE = 10;
    static constexpr int SOCIAL_FEE_INCREMENT_VALUE = 1000, FANTASYL_FEE_INCREMENT_VALUE = 1,
                         REAL_FEE_INCREMENT_VALUE = 1;
    static constexpr int TRANSACTIONHISTORY_ITEMS_PER_PAGE_IPHONE = 10, TRANSACTIONHISTORY_ITEMS_PER_PAGE_DEFAULT = 10;
    static constexpr double LOCATION_VERIFICATION_INTERVAL = 1200.0;
    static constexpr double PURCHASE_RECEIPT_UPDATE_INTERVAL = 300.0; // the pending-receipt clock
    static constexpr int CHAT_UN_READ_MESSAGE_COUNTER = 998;
    static constexpr int CHAT_HISTORY_INUI = 15;

    // Flags of the build.
    static constexpr bool ENABLE_CHANGE_INSTANCE = false; // choosing the back-end instance (or a developer start)
    static constexpr const char* CHANGE_INSTANCE_SCENE = "Zent_Change_Instance";
    static constexpr bool DEBUG_LOG = false; // crash-log hook, debug paths
    static constexpr bool ANIMATE_COIN = true;

    // Stored-preference and session keys.
    static constexpr const char* SESSION_ID = "SESID";
    static constexpr const char* USER_ID = "UID";
    static constexpr const char* PREF_ACCEPT_TERMS_OF_SERVICE = "TOS";
    static constexpr const char* PROVIDER_SKIN = "PROSKIN";
    static constexpr const char* DO_REMEMBER_PWD = "SAVEPWD";
    static constexpr const char* LoginExpiryTimeStamp = "EXPIRYTIME";
    static constexpr const char* USER_PLAY_MODE = "USER_PLAY_MODE";
    static constexpr const char* USER_ACCESS_MODE = "USER_ACCESS_MODE";
    static constexpr const char* PLAY_MODES = "PLAY_MODES";
    static constexpr const char* ACC_TYPE = "ACC_TYPE";
    static constexpr const char* ZONE = "zone";
    static constexpr const char* IP = "IP";
    static constexpr const char* PORT = "PORT";
    static constexpr const char* LATITUDE = "LATITUDE";
    static constexpr const char* LONGITUDE = "LONGITUDE";
    static constexpr const char* SIMULATORKEY = "Simulator";
    static constexpr const char* isToLoadNoGamesavailableKey = "isToLoadNoGamesavailableKey";
    static constexpr const char* appState = "AppState";
    static constexpr const char* NotificationSourceKey = "NofitySource";
    static constexpr const char* FB_FIRST_SPIN = "FIRST_SPIN";
    static constexpr const char* CHAT_CUR_USERNAME = "UN";
    static constexpr const char* CHAT_CUR_USERURL = "AV";
    static constexpr const char* USER_ACTIVE_GAME_ID = "AGID";

    // Network types.
    static constexpr const char* NO_NETWORK = "NONC";
    static constexpr const char* WIFI_NETWORK = "WIFI";
    static constexpr const char* MOBILE_NETWORK = "MOB";

    // Sign-in and account.
    static constexpr const char* CREDENTIAL_PASSWORD = "password";
    static constexpr const char* FB_FACEBOOK = "Facebook";
    static constexpr const char* FB_GUEST = "Guest";
    static constexpr const char* FB_EMAIL = "Email";
    static constexpr const char* FB_APPLE = "Apple";

    // Lobby and store kinds.
    static constexpr const char* VIP = "VIP";
    static constexpr const char* VIP_LOBBY = "VIP";
    static constexpr const char* DEFAULT_LOBBY = "DEFAULT";
    static constexpr const char* HAPPYHOURS = "HAPPYHOURS";
    static constexpr const char* FAVOURITE_TYPE = "FAVOU";
    static constexpr const char* SALE2X = "2X";
    static constexpr const char* SALE1DOT5X = "1.5X";
    static constexpr const char* CHIPS = "CHIPS";
    static constexpr const char* FB_CASINO_DEBIT = "CASINODEBIT";
    static constexpr const char* SUCCESS = "SUCCESS";

    // Social actions.
    static constexpr const char* UserBlock = "block";
    static constexpr const char* UserDelete = "delete";
    static constexpr const char* UserCancel = "cancel";
    static constexpr const char* UserUnblock = "unblock";
    static constexpr const char* UserAdd = "add";
    static constexpr const char* UserGameJoin = "gamejoin";
    static constexpr const char* UserLikes = "likes";
    static constexpr const char* UserAccept = "accept";
    static constexpr const char* UserReject = "reject";
    static constexpr const char* PARAM_ANIMATION_DURATION = "ANIM_DUR";
    static constexpr const char* GIFTFIREWORKANIMATION = "Fireworks";

    // Payment.
    static constexpr const char* PAYPAL_ACCOUNT_TYPE_SANDBOX = "sandbox";
    static constexpr const char* PAYPAL_ACCOUNT_TYPE_LIVE = "live";

    // Asset bundles and resources.
    static constexpr const char* PROPERTY_FILE_PATH = "AssetBundle/Config";
    static constexpr const char* PROPERTY_FILE_NAME_XML = "resources.xml";
    static constexpr const char* PROPERTY_FILE_NAME_WO_EXT = "resources";
    static constexpr const char* DEPENDENCY_STRING = "dependency";
    static constexpr const char* SCENE_STRING = "scene";
    static constexpr const char* MANIFEST_STRING = "manifest";
    static constexpr const char* MAIN_ASSET_STRING = "mainasset";
    static constexpr const char* ANDROID_PATH = "android";
    static constexpr const char* VERSION_PATTERN =
        "^[1-9]$|^[1-9][0-9]+$|^[1-9]([_][0-9]+)*$|^[1-9][0-9]+([_][0-9]+)*$";

    // Formats, tags, languages and texts.
    static constexpr const char* GAME_START_TIME_FORMAT = "MMM dd, yyyy hh:mm tt";
    static constexpr const char* TAG_UIROOT = "UIRoot";
    static constexpr const char* CHAT_EMOTICON_MORESPACE = "  ";
    static constexpr const char* ENGLISH_LANGUAGE = "ENGLISH";
    static constexpr const char* ENGLISH_LANGUAGE_CODE = "en_US";
    static constexpr const char* ITALIAN_LANGUAGE = "ITALIANO";
    static constexpr const char* ITALIAN_LANGUAGE_CODE = "it_IT";
    static constexpr const char* BreakTheBankPrefab = "Pellow_PopUp_Break_the_Bank";
    static constexpr const char* TITLE_LOADING = "TITLE_LOADING";
    static constexpr const char* MSG_GAMEJOINING = "MSG_GAMEJOINING";
    static constexpr const char* USER_PROFILE_TITLE = "PROFILE";
    static constexpr const char* ERROR_LOGIN_FAILED = "ERROR_LOGIN_FAILED";
    static constexpr const char* ERROR_LOGIN_CANCELLED = "ERROR_LOGIN_CANCELLED";
    static constexpr const char* ERROR_PACKAGE_NOT_FOUND = "ERROR_PACKAGE_NOT_FOUND";
    static constexpr const char* ERROR_UNABLE_TO_UPDATE_RECEIPT =
        "Unable to update receipt, try again to complete transaction";
    static constexpr const char* QWL_PRIVACY_POLICY = ""; // the show licensor's policy: none in this edition

    // Addresses: a host of the edition's settings and a fixed path.
    static std::string FILE_MOVIE_HOW_TO_PLAY_SOC();
    static std::string FILE_MOVIE_HOW_TO_PLAY_FAN();
    static std::string TERMS_OF_SERVICES();
    static std::string PRIVACY_POLICY();
    static std::string TRELLIS_CARD_USER_URL();
    static std::string NON_TRELLIS_CARD_USER_URL();

    // Read once from stored preferences, on first use.
    static bool isTestLocal();
    static bool isToLoadGamesavailableResponse();
    static bool APP_STATE();
    /// The stored origin of the notification that started the app; 0 (none) when not stored or not positive.
    static int NotifySource();

    // Set by other code while the client runs.
    static inline bool IsGuestHaveEmail = false;
    static inline std::optional<std::string> REGISTERED_EMAIL_ID;
    static inline bool isGuestUser = false;
    static inline bool isAutoLogin = false;
    static inline bool isDemoGamePlay = false;
    static bool IsDemoGamePlay() { return isDemoGamePlay; }
    static void IsDemoGamePlay(bool value) { isDemoGamePlay = value; }

    // Remote image paths, filled from the real-time lobby data; empty until then.
    enum class S3PATH { Avatar, Trophy, TrophyPreview, Player, Jersey, Market, Sports, SportsProfile, Purchase };
    static inline std::string S3_ROOT, FOLDER_PATH, METHOD_AVATAR, METHOD_TROPHY, METHOD_TROPHY_PREVIEW, METHOD_PLAYER,
        METHOD_JERSEY, METHOD_MARKET, METHOD_SPORTS, METHOD_SPORTS_PROFILE, METHOD_PURCHASE;
    /// Root and folder followed by the part of the kind; root and folder only for any other value.
    static std::string GetS3Path(S3PATH type);
};

} // namespace hv
