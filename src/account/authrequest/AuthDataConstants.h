#pragma once
// The provider and skin codes of the authentication service. The e-mail account's own code "HVQT" is the edition's
// identity and is not among them; the sign-in requests carry their codes themselves.
namespace hv::Zent::Auth::Request {

struct AuthDataConstants {
    static constexpr const char* PROVIDER_ID_FACEBOOK = "FB";
    static constexpr const char* PROVIDER_ID_GOOGLE = "G+";
    static constexpr const char* PROVIDER_ID_TWITTER = "TWT";
    static constexpr const char* PROVIDER_ID_ZENT = "ZENT";
    static constexpr const char* PROVIDER_ID_GUEST = "GUST";
    static constexpr const char* PROVIDER_ID_PARTNER = "PTNR";
    static constexpr const char* PROVIDER_ID_APPLE = "APL";

    static constexpr const char* SKIN_ID_FACEBOOK = "FB";
    static constexpr const char* SKIN_ID_GOOGLE = "G+";
    static constexpr const char* SKIN_ID_TWITTER = "TWT";
    static constexpr const char* SKIN_ID_ZENT = "ZENT";
    static constexpr const char* SKIN_ID_GUEST = "GUST";
    static constexpr const char* SKIN_ID_PARTNER = "PTNR";
};

} // namespace hv::Zent::Auth::Request
