/*
 * Registers the start configuration, whose scene is "Loader" unless set.
 */
#include "devtools/launch/StartConfig.h"

namespace hv {
HV_CONFIG(StartConfig);
}
