// Every page read, edited, saved and closed over the world: exactly the edits reach the device.
#include "support/DevcfgHarness.h"
