#include "NetDialogsSupport.h"

namespace
{
} // namespace
