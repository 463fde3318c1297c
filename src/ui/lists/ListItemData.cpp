#include "ui/lists/ListItemData.h"
