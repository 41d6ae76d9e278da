#pragma once
// The generated forms of the scene-rename and decoder-output dialogs, for the dialogs that set them up.
#include "ui_DlgSceneRename.h"
#include "ui_DlgTVWallDecOut.h"
