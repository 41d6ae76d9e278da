#pragma once

#include <QString>

namespace Wallux
{

// The host's application folder as it handed it to WALLUX_Init (empty before: the executable's folder
// is used then).
void SetHostFolder(const QString& strFolder);
// The application folder with a trailing "/".
QString ApplicationFolder();

} // namespace Wallux
