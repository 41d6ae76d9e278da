#include "ui/TvWall/LibrarySheet.h"

#include <QFile>

namespace Wallux
{

const QString& LibrarySheet()
{
    static const QString s_strSheet = []
    {
        QFile sheet(QStringLiteral(":/qss/Doltrane.qss"));
        return sheet.open(QIODevice::ReadOnly) ? QString::fromLatin1(sheet.readAll()) : QString();
    }();
    return s_strSheet;
}

} // namespace Wallux
