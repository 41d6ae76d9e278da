#pragma once

#include <QString>

class QWidget;

namespace Wallux
{

// The monitor widgets' own sheet (qss/wallux-monitor.qss of the library's resources), set on each
// monitor: monitors are top-level until a scene takes them, and carry their look with them.
const QString& MonitorStyleSheet();

// The one shared information pop-up at the lower right of the screen that holds the parent; it closes
// itself after a while.
void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent, bool bLinkMode);

} // namespace Wallux
