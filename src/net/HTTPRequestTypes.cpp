/*
 * Turns each named property set into the single flags a request can be tested for, with one
 * literal list per set.
 */
#include "net/HTTPRequestTypes.h"

namespace hv {

std::vector<RequestPropertyKey> ExpandRequestProperty(RequestProperty property) {
    using enum RequestPropertyKey;
    // The first flag names the lane, SEQUENTIAL or PARALLEL, in every set.
    switch (property) {
    case RequestProperty::SEQ:
        return {SEQUENTIAL};
    case RequestProperty::SEQ_CACHE_ENABLED:
        return {SEQUENTIAL, DONT_DESTROY};
    case RequestProperty::SEQ_OVERRIDE:
        return {SEQUENTIAL, OVERRIDE};
    case RequestProperty::SEQ_OVERRIDE_CACHE_ENABLED:
        return {SEQUENTIAL, DONT_DESTROY, OVERRIDE};
    case RequestProperty::SEQ_DUMP_DATA:
        return {SEQUENTIAL, IGNORE_RESPONSE};
    case RequestProperty::SEQ_CONTENT_DOWNLOAD:
        return {SEQUENTIAL, CONTENT_DOWNLOAD};
    // The cached flag stands in place of CONTENT_DOWNLOAD, not beside it, so code that looks for
    // downloads must test both.
    case RequestProperty::SEQ_CONTENT_DOWNLOAD_CACHED:
        return {SEQUENTIAL, CONTENT_DOWNLOAD_CACHED};
    case RequestProperty::PAR:
        return {PARALLEL, IGNORE_SESSION};
    case RequestProperty::PAR_DUMP_DATA:
        return {PARALLEL, IGNORE_RESPONSE, IGNORE_SESSION};
    // Unlike the other parallel sets, the download sets don't carry IGNORE_SESSION.
    case RequestProperty::PAR_CONTENT_DOWNLOAD:
        return {PARALLEL, CONTENT_DOWNLOAD};
    case RequestProperty::PAR_CONTENT_DOWNLOAD_CACHED:
        return {PARALLEL, CONTENT_DOWNLOAD_CACHED};
    case RequestProperty::PAR_CONTENT_DOWNLOAD_IGNORE_ERRORS:
        return {PARALLEL, CONTENT_DOWNLOAD, IGNORE_ERRORS};
    }
    return {};
}

} // namespace hv
