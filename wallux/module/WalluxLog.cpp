/*
 * Defines the two Qt logging categories behind the library's own messages.
 */
#include "WalluxLog.h"

Q_LOGGING_CATEGORY(lcWallux, "vx.wallux")
Q_LOGGING_CATEGORY(lcWalluxRc, "vx.wallux.rc")
