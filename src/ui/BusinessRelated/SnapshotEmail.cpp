/*
 * Mails snapshot files in the background and reports the outcome to the operator. The right is
 * checked first on the calling thread; then a worker sends the mail and logs the result, which is
 * passed on to ShowOutcome for the notice.
 */
#include "SnapshotEmail.h"

#include "CBusinessInterfaceMgr.h"
#include "Mail/CMailSender.h"
#include "OperationLog.h"
#include "Permission.h"
#include "Public/CErrorCode.h"
#include "Public/OffGuiThread.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <string>
#include <vector>

namespace
{

// Shared by the early check and by a refusal from the sender, so both read the same.
QString NoPrivilegeText()
{
    return QCoreApplication::translate("SnapshotEmail", "No email privilege.");
}

// In the GUI thread, where the parent widget can be asked whether it still exists.
void ShowOutcome(int iResult, const QPointer<QWidget>& pParent)
{
    // A parent destroyed while the mail was under way makes pParent.data() null, and the notice is
    // then shown without a parent. Results without a branch of their own are treated as error
    // codes, with the email module as the first code and the result as the second.
    CBusinessInterfaceMgr* pNotices = CBusinessInterfaceMgr::Instance();
    if (iResult == Vexmira::MAIL_REFUSED)
        pNotices->ShowInformation(NoPrivilegeText(), pParent.data());
    else if (iResult == Vexmira::MAIL_SENT)
        pNotices->ShowInformationAtScreenRightBottom(
            QCoreApplication::translate("SnapshotEmail", "Email send successful."), pParent.data(), false);
    else if (iResult == Vexmira::MAIL_NOT_KNOWN)
        pNotices->ShowInformation(MailNotKnownText(), pParent.data());
    else
        pNotices->ShowErrorInformation(
            static_cast<uint32_t>(Vexmira::MakeErrorCode(Vexmira::ERR_MODULE_EMAIL, 0)),
            static_cast<uint32_t>(iResult), QString(), QString(), pParent.data());
}

} // namespace

QString MailNotKnownText()
{
    return QCoreApplication::translate(
        "SnapshotEmail", "Email send result: not known (the server did not answer after the message).");
}

QFuture<void> g_SendSnapshotEmail(const QString& strSubject, const QString& strBody, const QStringList& files,
                                  QWidget* pParent)
{
    // Refused before any work is queued. The caller gets an already finished future, so it can
    // wait on it as it would on a real one.
    if (!g_HasPermission(Vexmira::RIGHT_SEND_EMAIL))
    {
        CBusinessInterfaceMgr::Instance()->ShowInformation(NoPrivilegeText(), pParent);
        return QtFuture::makeReadyFuture();
    }
    std::vector<std::string> paths;
    paths.reserve(static_cast<size_t>(files.size()));
    // QFile::encodeName turns each name into the byte form the file system expects.
    for (const QString& file : files)
        paths.push_back(QFile::encodeName(file).toStdString());
    // Only the completion callback gets this guarded pointer; the worker itself never touches the
    // widget.
    QPointer<QWidget> parent(pParent);
    // The worker owns its copies of the texts and paths, since the caller's references may be gone
    // by the time it runs.
    return RunInBackground(
               [subject = strSubject.toStdString(), body = strBody.toStdString(), paths = std::move(paths)]
               {
                   Vexmira::CMailSender sender;
                   // Anything except MAIL_SENT and MAIL_REFUSED is logged as failed, including
                   // MAIL_NOT_KNOWN, although the operator's notice does tell that case apart.
                   const int iResult = sender.SendSnapshotMail(subject, body, paths);
                   // A right withdrawn meanwhile is refused like the check above: nothing is logged.
                   if (iResult != Vexmira::MAIL_REFUSED)
                       g_AddEmailOperationLog(iResult == Vexmira::MAIL_SENT);
                   return iResult;
               },
               [parent](int iResult) { ShowOutcome(iResult, parent); })
        .Detach();
}
