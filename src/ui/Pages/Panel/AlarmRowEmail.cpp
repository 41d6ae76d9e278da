/*
 * Turns the cell texts of an alarm row into a mail and passes it to the snapshot mail path. Mail
 * settings are checked first, but only for users with the mail right. If they are unconfigured,
 * the user is asked about them and the call ends without sending.
 */
#include "AlarmRowEmail.h"

#include "BusinessRelated/Permission.h"
#include "BusinessRelated/SnapshotEmail.h"
#include "Frame/CPageMgr.h"
#include "InfoMgr/CEmailParam.h"
#include "InfoMgr/CSystemParamMgr.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/CWarningDlg.h"

#include <QCoreApplication>

namespace
{

// The system options' page of the mail settings.
constexpr int s_iEmailOptionPage = 3;

bool IsEmailUnconfigured()
{
    const Vexmira::CEmailParam* pEmail =
        Vexmira::CSingleton<Vexmira::CSystemParamMgr>::GetInstance()->GetEmailParam();
    // Missing settings count as unconfigured; the null test must come first.
    return pEmail == nullptr || pEmail->IsUnconfigured();
}

QString Text(const char* pszText)
{
    // Lookup uses the CAlarmEvent context, so callers mark their literals with that same context.
    return QCoreApplication::translate("CAlarmEvent", pszText);
}

} // namespace

QString AlarmRowEmailBody(const QStringList& cellTexts)
{
    QString strBody;
    // Cells "A", "" and "B" give "A", four blanks, "B", two blanks.
    for (const QString& strText : cellTexts)
        strBody += strText + QStringLiteral("  ");
    return strBody;
}

QFuture<void> g_SendAlarmRowEmail(const QStringList& cellTexts, QWidget* pParent)
{
    // Without the right the mail path refuses and says so itself, before the settings are looked at.
    if (g_HasPermission(Vexmira::RIGHT_SEND_EMAIL) && IsEmailUnconfigured())
    {
        if (ShowQuestionBox(Text(QT_TRANSLATE_NOOP("CAlarmEvent", "Information")),
                            Text(QT_TRANSLATE_NOOP("CAlarmEvent", "Do you want to configure email?")),
                            pParent) == 1)
        {
            Vexmira::CSingleton<CPageMgr>::GetInstance()->OpenSystemOption(s_iEmailOptionPage);
        }
        // An already finished future, whatever the answer was.
        return QtFuture::makeReadyFuture();
    }
    return g_SendSnapshotEmail(Text(QT_TRANSLATE_NOOP("CAlarmEvent", "Alarm")), AlarmRowEmailBody(cellTexts),
                               {}, pParent);
}
