// Built with the library so that the forms are generated for their dialogs and the tests.
#include "ui/TvWall/WallForms.h"
