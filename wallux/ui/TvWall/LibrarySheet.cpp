#include "ui/TvWall/LibrarySheet.h"

#include "ui/Monitor/Monitor.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QWidget>

// Resources of a static library are registered by hand: the linker may drop their initialiser.
static void InitWalluxResources()
{
    Q_INIT_RESOURCE(wallux);
}

namespace Wallux
{

namespace
{
// The first line of the library's sheet: how a later install finds it already there.
const QString SHEET_MARK = QStringLiteral("/* wallux-sheet */");
} // namespace

const QString& LibrarySheet()
{
    static const QString s_strSheet = []
    {
        InitWalluxResources();
        QFile sheet(QStringLiteral(":/qss/Doltrane.qss"));
        return sheet.open(QIODevice::ReadOnly)
                   ? SHEET_MARK + QLatin1Char('\n') + QString::fromUtf8(sheet.readAll())
                   : QString();
    }();
    return s_strSheet;
}

void InstallLibrarySheet()
{
    auto* pApp = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (pApp == nullptr || LibrarySheet().isEmpty())
        return;
    const QString strSheet = pApp->styleSheet();
    if (strSheet.contains(SHEET_MARK))
        return;
    // Appended, so that a rule of the library wins over a host rule of the same weight.
    pApp->setStyleSheet(strSheet.isEmpty() ? LibrarySheet() : strSheet + QLatin1Char('\n') + LibrarySheet());
}

void StartLibraryUi()
{
    InstallLibrarySheet();
    // Read once; a later call only finds them (or tries again after a failed read).
    Monitor::PreloadLayouts();
}

void UseLibraryLook(QWidget& widget)
{
    widget.setProperty("walluxLook", true);
    InstallLibrarySheet();
    // Installed before, the sheet repolished nothing: a widget polished before the mark keeps the rules
    // it found then until it is polished again, and its layout the sizes they gave. One not yet polished
    // (a window marked as it is built) takes the rules when it first is, at no further cost.
    QList<QWidget*> listWidgets = widget.findChildren<QWidget*>();
    listWidgets.prepend(&widget);
    for (QWidget* pWidget : listWidgets)
    {
        if (!pWidget->testAttribute(Qt::WA_WState_Polished))
            continue;
        pWidget->style()->unpolish(pWidget);
        pWidget->style()->polish(pWidget);
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(pWidget, &changed);
    }
}

} // namespace Wallux
