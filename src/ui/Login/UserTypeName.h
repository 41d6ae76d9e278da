#pragma once

// The names live with the user list model, which the login library's users also show.
#include "Public/Model/UserNames.h"
