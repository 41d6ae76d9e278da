#pragma once

#include <QString>

namespace Wallux
{

// The library's style sheet: its dialogs carry it, since the host's sheet may not reach them.
const QString& LibrarySheet();

} // namespace Wallux
