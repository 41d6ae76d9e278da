#include "WalluxLog.h"

Q_LOGGING_CATEGORY(lcWallux, "vx.wallux")
