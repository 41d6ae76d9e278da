/*
 * Shows a short text in a single frameless label at the lower right of a screen and closes it by
 * timer; later calls reuse the label while it exists.
 */
#include "MonitorSheet.h"

#include "ui/TvWall/LibrarySheet.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace Wallux
{

namespace
{
constexpr int NOTICE_MILLISECONDS = 5000;
}

void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent, bool bLinkMode)
{
    if (strText.isEmpty())
        return;
    // Closing deletes the label (WA_DeleteOnClose), which turns this QPointer null, so the next
    // call builds a new one instead of using a dead pointer.
    static QPointer<QLabel> s_pNotice;
    if (!s_pNotice)
    {
        s_pNotice = new QLabel();
        s_pNotice->setObjectName("walluxInformation");
        s_pNotice->setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint);
        s_pNotice->setAttribute(Qt::WA_DeleteOnClose);
        s_pNotice->setAlignment(Qt::AlignCenter);
        s_pNotice->setMargin(12);
        InstallLibrarySheet();
    }
    s_pNotice->setTextFormat(bLinkMode ? Qt::RichText : Qt::PlainText);
    s_pNotice->setOpenExternalLinks(false);
    s_pNotice->setText(strText);
    s_pNotice->adjustSize();
    QScreen* pScreen = pParent && pParent->screen() ? pParent->screen() : QGuiApplication::primaryScreen();
    if (pScreen)
    {
        const QRect area = pScreen->availableGeometry();
        // QRect::right() is left + width - 1, hence the + 1: with right() at 1919, a label 200
        // wide starts at 1720 and ends exactly on 1919.
        s_pNotice->move(area.right() - s_pNotice->width() + 1, area.bottom() - s_pNotice->height() + 1);
    }
    s_pNotice->show();
    QTimer::singleShot(NOTICE_MILLISECONDS, s_pNotice.data(), &QWidget::close);
}

} // namespace Wallux
