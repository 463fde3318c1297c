/*
 * Holds the one shared hook table, made on first use.
 */
#include "media/web/WebViewAppLinks.h"

namespace hv {

WebViewAppLinks& WebViewAppLinks::Get() {
    static WebViewAppLinks links;
    return links;
}

} // namespace hv
