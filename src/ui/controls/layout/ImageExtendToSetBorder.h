#pragma once
// A plain Image that carries border settings from the template; nothing reads them, so it draws as any Image.
#include "engine/widgets/Image.h"
#include "ui/controls/layout/ImageBorder.h"

namespace hv {

class ImageExtendToSetBorder : public Image {
public:
    static void Describe(Class<ImageExtendToSetBorder>& c);
    SpriteName source;
    BorderRect mBorder{1, 1, 1, 1};
    int left = 0, right = 0, top = 0, bottom = 0;
};

} // namespace hv
