#pragma once

#include <QString>

// The translated name of a user level: 0 "Super User", 1 "Administrator", 2 "Operator"; empty for any
// other level.
QString GetUserTypeName(int iLevel);
