// Saving: the right check, validation rules, the writes, the report and the reboot question, closing.
#include "support/DevcfgHarness.h"
