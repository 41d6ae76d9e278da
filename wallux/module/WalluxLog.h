#pragma once

#include <QLoggingCategory>

// The library's own messages go through Qt's message handler, which the host installs for the process.
Q_DECLARE_LOGGING_CATEGORY(lcWallux)
