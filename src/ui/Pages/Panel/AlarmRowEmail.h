#pragma once

#include <QFuture>
#include <QStringList>

class QWidget;

// The body of an alarm row's mail: every cell text, empty ones too, followed by two blanks.
QString AlarmRowEmailBody(const QStringList& cellTexts);

// Mails an alarm row under the subject "Alarm" with the stored account. Without the e-mail right the
// operator is told so; with the mail settings all at their defaults the operator is asked whether to
// configure them (and the system options open on the mail page) and nothing is sent. Otherwise the
// send reports its own outcome; the future ends as g_SendSnapshotEmail's does. GUI thread.
QFuture<void> g_SendAlarmRowEmail(const QStringList& cellTexts, QWidget* pParent);
