#pragma once
// The kinds of result the real-time layer reports, and the shapes of its call-backs.
#include "base/EnumNames.h"
#include "base/Json.h"
#include "net/rts/RtsNeighbours.h"

#include <functional>
#include <string>

namespace hv {

enum class RtsResponseType {
    Connect = 0,
    Login = 1,
    ExtensionRequest = 2,
    ExtensionResponse = 3,
    PublicMessageRequest = 4,
    PublicMessgeResponse = 5,
    PrivateMessgeResponse = 6,
    PrivateMessageRequest = 7,
    OnJoinRoomResponse = 8,
    OnUserEnterRoomResponse = 9,
    OnUserCountChanges = 10,
    OnUserExitRoomResponse = 11,
    OnJoinRoomRequest = 12,
    OnUserEnterRoomRequest = 13,
    UserVariableUpdateRequest = 14,
    UserVariableUpdateResponse = 15,
    ConnectionLost = 16,
    ConnectionFaileure = 17,
    Logout = 18,
    Disconnect = 19,
};
HV_ENUM_NAMES(RtsResponseType, Connect, Login, ExtensionRequest, ExtensionResponse, PublicMessageRequest,
              PublicMessgeResponse, PrivateMessgeResponse, PrivateMessageRequest, OnJoinRoomResponse,
              OnUserEnterRoomResponse, OnUserCountChanges, OnUserExitRoomResponse, OnJoinRoomRequest,
              OnUserEnterRoomRequest, UserVariableUpdateRequest, UserVariableUpdateResponse, ConnectionLost,
              ConnectionFaileure, Logout, Disconnect)

/// A client event is a dictionary of named arguments (a JSON object); an absent node stands for "no event".
using RtsEvent = Json;

/// Where the connection manager reports results: (success, type, event or absent, error text).
using RtsServerCallBack =
    std::function<void(bool succuss, RtsResponseType type, const RtsEvent& evt, const std::string& errorMsg)>;

/// Receives the facade's results. Texts that carry nothing are the literal "Null".
class IRtsResponseListner {
public:
    virtual ~IRtsResponseListner() = default;
    virtual void RtsResponse(ResponseStatus status, RtsResponseType type, const std::string& cmd, const Json& data,
                             const std::string& errorMsg) = 0;
};

enum class ChatType { Public = 0, Private = 1 };

/// What a chat listener receives with a message, a room event or a change of another player's variables.
struct ChatData {
    ChatType Type = ChatType::Public;
    std::string Sender;
    std::string Message;
    int chatUserID = 0;
    std::string chatUserName;
    int chatRoomID = 0;
    std::string chatRoomName;
    Json Data;
    std::string chatAvatarURL;
    std::string scrollviewName;
    Json user; // the server's user and room objects, as sent
    Json room;

    /// As the `data` argument of a listener call.
    Json ToJson() const;
};

} // namespace hv
