/*
 * Supplies the fixed text that a caught storage exception reports.
 */
#include "CStorageException.h"

namespace Vexmira
{

const char* CStorageException::what() const noexcept
{
    return "Write file exception.";
}

} // namespace Vexmira
