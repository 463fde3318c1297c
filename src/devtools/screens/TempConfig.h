#pragma once
// The developer settings screen: the client's version, the keep-alive intervals, the stored back-end instance and
// asset repository, and switches for logging and data collection. Each switch writes its stored setting at once;
// the stack-trace and request-log switches read "on" as "logged", the opposite of the settings they write. Every
// widget is optional. Back restarts the client at the splash.
//
// The instance: SetServerInstance stores a non-empty text under SERVER_INSTANCE. GetServerInstance answers it, or,
// with none stored, the name taken from the edition's sign-in address when that is an instance host
// (kInstancePrefix + "auth" ... kDomainSuffix), else that address. MakeInstanceURL builds a service's address from
// it; nothing sends requests there, the addresses in use being the edition's (see the instance switcher).
#include "engine/Registry.h"
#include <string>

namespace hv {

class InputField;
class Label;
class Toggle;

class TempConfig final : public Component {
public:
    static constexpr const char* SceneName = "Zent_Change_Instance";
    static constexpr const char* SERVER_INSTANCE = "SERVER_INSTANCE";
    static constexpr const char* kInstancePrefix = "https://";
    static constexpr const char* kDomainSuffix = ".halvern.example";

    enum class ServerInstanceEnum { Auth, Game, TVShow, Gift, Logs, LeaderBoard, Friends, Quest, SweepStakes };

    static void Describe(Class<TempConfig>& c);

    Ref<InputField> ServerURLInputField;
    Ref<Label> activeSererURL;
    Ref<Label> _DebugEnabledLabel;
    Ref<Label> appVersionTxt;
    Ref<InputField> pingHTTP, pingRts;
    Ref<InputField> _RepoURL, _RepoVersion;
    Ref<Label> _AllowRepoChangeText, _AllowDcChangeText, _StackTraceChangeText;
    Ref<Toggle> _RepoToggle, _DebugToggle, _DcToggle, _StackTraceToggle, _StrictLogToggle, _HTTPReqAndResToggle;

    void OnFirstFrame() override;

    void DebguEnabledChangeToggle(bool on);
    void AllowRepoChangeToggle(bool on);
    void AllowDcChangeToggle(bool on);
    void StackTraceChangeToggle(bool on);
    void StrictLogChangeToggle(bool on);
    void HTTPRequestAndResponseLogChangeToggle(bool on);
    void SetServerInstance(std::string text);
    void OnClickBackListener() { LoadSplashScreen(); }
    void LoadSplashScreen();
    void ChangeInstance() {}

    static std::string GetServerInstance();
    static std::string MakeInstanceURL(ServerInstanceEnum type);
};

} // namespace hv
