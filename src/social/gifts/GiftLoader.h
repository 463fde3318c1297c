#pragma once
// Opens the gift pop-up on its collect list (or, when nothing waits, on the friends to send to), asked for behind the
// busy dialog; a guest gets the registration prompt instead. A refusal shows the server's alert and opens nothing.
namespace hv {

class GiftLoader {
public:
    static void GetCollectGift();
};

} // namespace hv
