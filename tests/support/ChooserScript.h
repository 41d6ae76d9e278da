/*
 * Plays the operator for a CFileDialog: the hook records how the chooser was set up, then queues
 * either a reject or the choice of the scripted path. Queuing lets Answer return first, so the
 * choice is made from the event loop. The statics outlive a test, so set the answer and reset the
 * count before relying on them.
 */
#pragma once
// Answering the program's file choosers in place of a person.

#include "Public/CFileDialog.h"
#include "support/TimeLimitTestSupport.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

// The chooser answers with s_strAnswer (a null answer cancels); install with
// CFileDialog::SetChooserHook(&ChooserScript::Answer).
struct ChooserScript
{
    static inline QString s_strAnswer;
    static inline int s_iCalls = 0;
    static inline QFileDialog::Options s_options;
    static inline QString s_strDirectory;
    static inline QStringList s_filters;

    static void Answer(CFileDialog* pDialog, QFileDialog* pFileDialog)
    {
        ++s_iCalls;
        s_options = pFileDialog->options();
        s_strDirectory = pFileDialog->directory().absolutePath();
        s_filters = pFileDialog->nameFilters();
        if (s_strAnswer.isNull())
        {
            QMetaObject::invokeMethod(pDialog, "reject", Qt::QueuedConnection);
            return;
        }
        const QFileInfo answer(s_strAnswer);
        QMetaObject::invokeMethod(
            pDialog,
            [pFileDialog, answer]
            {
                // Found by its object name inside Qt's own dialog; a native one has no such child.
                auto* pName = pFileDialog->findChild<QLineEdit*>("fileNameEdit");
                if (pFileDialog->fileMode() == QFileDialog::Directory)
                {
                    pFileDialog->setDirectory(answer.absoluteFilePath());
                    pName->clear();
                }
                else
                {
                    // For a/b.cfg this opens folder a and types b.cfg.
                    pFileDialog->setDirectory(answer.absolutePath());
                    pName->setText(answer.fileName());
                }
                // Called by name because QFileDialog::accept is protected.
                QMetaObject::invokeMethod(pFileDialog, "accept");
            },
            Qt::QueuedConnection);
        // A chooser that refused the answer must not hang the test.
        QTimer::singleShot(TimeLimit(3000), pDialog, &QDialog::reject);
    }
};
