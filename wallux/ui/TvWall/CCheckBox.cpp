#include "ui/TvWall/CCheckBox.h"

#include <QFile>

namespace Wallux
{

CCheckBox::CCheckBox(QWidget* pParent) : QCheckBox(pParent)
{
    setObjectName(QStringLiteral("CCheckBox"));
    // The dialogs that hold it may carry no library sheet: the box brings it.
    static const QString s_strSheet = []
    {
        QFile sheet(QStringLiteral(":/qss/Doltrane.qss"));
        return sheet.open(QIODevice::ReadOnly) ? QString::fromLatin1(sheet.readAll()) : QString();
    }();
    setStyleSheet(s_strSheet);
    connect(this, &QCheckBox::clicked, this, &CCheckBox::ClickedToCheck);
}

void CCheckBox::ClickedToCheck() {}

} // namespace Wallux
