#pragma once
// A view's or pop-up's own back handler: answers true when it used the back key.
namespace hv {

class IZentBackListener {
public:
    virtual ~IZentBackListener() = default;
    virtual bool OnClickBack() = 0;
};

} // namespace hv
