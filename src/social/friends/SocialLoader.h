#pragma once
// Opens the friends pop-up: asks for the friend list behind the busy dialog and shows it; a guest gets the
// registration prompt instead. A refusal shows the server's alert and opens nothing.
namespace hv {

class SocialLoader {
public:
    static void MyFriends();
};

} // namespace hv
