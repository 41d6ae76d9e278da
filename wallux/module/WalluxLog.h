#pragma once

#include <QLoggingCategory>

// The library's own messages go through Qt's message handler, which the host installs for the process.
Q_DECLARE_LOGGING_CATEGORY(lcWallux)
// The resource layer's reports of its own faults (a table it could not make).
Q_DECLARE_LOGGING_CATEGORY(lcWalluxRc)
