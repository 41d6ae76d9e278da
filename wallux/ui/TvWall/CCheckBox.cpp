#include "ui/TvWall/CCheckBox.h"

#include "ui/TvWall/LibrarySheet.h"

namespace Wallux
{

CCheckBox::CCheckBox(QWidget* pParent) : QCheckBox(pParent)
{
    setObjectName(QStringLiteral("CCheckBox"));
    // The dialogs that hold it may be no window of the library: its rules are its class's.
    InstallLibrarySheet();
    connect(this, &QCheckBox::clicked, this, &CCheckBox::ClickedToCheck);
}

void CCheckBox::ClickedToCheck() {}

} // namespace Wallux
