#pragma once

#include <QFuture>
#include <QStringList>

class QWidget;

// Mails the pictures with the client's stored account. Without the e-mail right the operator is told
// so and nothing else happens; otherwise the mail goes out on a worker thread, and the notice of its
// outcome (shown in the GUI thread) and the operation-log row follow from there. The future ends once
// the row is queued and the notice shown; callers may drop it.
QFuture<void> g_SendSnapshotEmail(const QString& strSubject, const QString& strBody, const QStringList& files,
                                  QWidget* pParent);

// The notice of a mail that went out whole without the server's answer: it may have arrived, so
// it is neither reported failed nor to be sent again.
QString MailNotKnownText();
