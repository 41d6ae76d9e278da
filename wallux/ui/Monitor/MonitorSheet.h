#pragma once

#include <QString>

class QWidget;

namespace Wallux
{

// The one shared information pop-up at the lower right of the screen that holds the parent; it closes
// itself after a while.
void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent, bool bLinkMode);

} // namespace Wallux
