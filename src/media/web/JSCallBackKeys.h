#pragma once
// The "key" member of the messages that pages send. Keys compare exactly, letter case included.
namespace hv::JSCallBackKeys {

inline constexpr const char* SCORE = "score";         // the page asks for the balance
inline constexpr const char* WAGER = "wager";         // a bet was placed
inline constexpr const char* SET_SCORE = "set_score"; // the page reports the balance
inline constexpr const char* SPIN_START = "spin_start";
inline constexpr const char* SPIN_STOP = "spin_stop";
inline constexpr const char* KX_USER = "kxuser";
inline constexpr const char* LOWCREDITS = "low_credits";
inline constexpr const char* BUYCHIPS = "buy_chips";
inline constexpr const char* CLOSE = "close_popup";
inline constexpr const char* LOBBY = "lobby";
inline constexpr const char* KAMBI_PAGE_LOADED = "kambi_page_loaded";

} // namespace hv::JSCallBackKeys
