// The library's build of the page base. The host registers the library's pages with its own page
// manager, so the library's copy registers nowhere.
#include "Frame/CBaseFrame.h"

CBaseFrame::CBaseFrame(QWidget* pParent) : QFrame(pParent) {}

CBaseFrame::~CBaseFrame() = default;
