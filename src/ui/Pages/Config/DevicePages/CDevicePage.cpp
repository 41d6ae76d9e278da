/*
 * Binds a device page to the state its dialog shares and lays out the two-sentence help banner of
 * such pages as a rich-text document.
 */
#include "CDevicePage.h"

#include <QLabel>
#include <QString>

CDevicePage::CDevicePage(const char* pszName, DeviceConfigShared& shared)
    : CConfigPage(pszName), m_shared(shared)
{
}

void CDevicePage::SetHelpBanner(QLabel* pLabel, const QString& strFirst, const QString& strSecond)
{
    const QString strSpan = QStringLiteral(
        "<span style=\" font-family:'Arial'; font-size:10pt; font-weight:400; color:#467735;\">");
    const auto paragraph = [&strSpan](const char* pszMargins, const QString& strText)
    {
        // Only the margins go through arg(); the sentence is appended afterwards, so a percent
        // sign in it is not taken for a placeholder. It is escaped first, so that < or & shows as
        // text.
        return QStringLiteral("<p style=\" %1 margin-left:0px; margin-right:0px; -qt-block-indent:0; "
                              "text-indent:0px;\">")
                   .arg(QLatin1String(pszMargins)) +
               strSpan + strText.toHtmlEscaped() + QStringLiteral("</span></p>\n");
    };
    // Both paragraphs are written even when a sentence is empty, which then leaves an empty
    // paragraph.
    pLabel->setText(
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                       "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                       "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                       "p, li { white-space: pre-wrap; }\n"
                       "</style></head><body style=\" font-family:'Arial'; font-size:9pt; font-weight:400; "
                       "font-style:normal;\">\n") +
        paragraph("margin-top:0px; margin-bottom:0px;", strFirst) +
        paragraph("margin-top:6px; margin-bottom:6px;", strSecond) + QStringLiteral("</body></html>"));
}
