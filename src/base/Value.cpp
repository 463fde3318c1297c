#include "base/Value.h"
