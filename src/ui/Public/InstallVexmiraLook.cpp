#include "InstallVexmiraLook.h"

#include "CToolTip.h"
#include "CVexmiraStyle.h"

#include <QApplication>
#include <QFile>
#include <QFont>

void InstallVexmiraLook(QApplication& app)
{
    QApplication::setStyle(new CVexmiraStyle);
    QFile sheet(":/qss/Vexmira.qss");
    if (sheet.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        // The one application style sheet: every widget state is a property styled there.
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    else
    {
        qWarning("InstallVexmiraLook: the compiled-in style sheet is missing");
    }
    QFont font;
    font.setPointSize(10);
    CToolTip::SetFont(font);
}
