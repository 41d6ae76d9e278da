#pragma once

#include <string>

namespace Vexmira
{

// Whether code may be loaded from a file or folder of the application folder: it must lie in that
// folder (a link may not lead out of it), be owned by the user or root, and be writable by nobody
// else; the folder itself likewise. False with the reason when not.
bool IsTrustedFile(const std::string& strFolder, const std::string& strName, std::string& strReason);

} // namespace Vexmira
