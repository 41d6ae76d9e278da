#include "CLocalLogCmd.h"

namespace Vexmira
{

CLocalLogCmd::~CLocalLogCmd() = default;

} // namespace Vexmira
