/*
 * Registers an image component whose border settings a template can fill by field name, on top of
 * the fields it takes from Image.
 */
#include "ui/controls/layout/ImageExtendToSetBorder.h"

namespace hv {

void ImageExtendToSetBorder::Describe(Class<ImageExtendToSetBorder>& c) {
    c.Extends<Image>();
    c.Field("source", &ImageExtendToSetBorder::source);
    c.Field("mBorder", &ImageExtendToSetBorder::mBorder);
    c.Field("left", &ImageExtendToSetBorder::left);
    c.Field("right", &ImageExtendToSetBorder::right);
    c.Field("top", &ImageExtendToSetBorder::top);
    c.Field("bottom", &ImageExtendToSetBorder::bottom);
}
HV_COMPONENT(ImageExtendToSetBorder);

} // namespace hv
