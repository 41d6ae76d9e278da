// The network sub-dialogs' own rules, case by case.
#include "support/DevcfgHarness.h"

namespace
{
} // namespace
