#pragma once

#include "CBaseDialog.h"

#include <QFileDialog>

// Qt's file dialog embedded in a base dialog, offered through four choosers; each returns a null
// string (or an empty list) when the user closes it.
class CFileDialog : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CFileDialog(QWidget* pParent = nullptr);

    static QString GetOpenFileName(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                   const QString& strFilter, QString* pSelectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    static QStringList GetOpenFileNames(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                        const QString& strFilter, QString* pSelectedFilter = nullptr,
                                        QFileDialog::Options options = {});
    static QString GetSaveFileName(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                   const QString& strFilter, const QString& strProposed = QString(),
                                   QString* pSelectedFilter = nullptr, QFileDialog::Options options = {});
    static QString GetExistingDirectory(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                        QFileDialog::Options options = {});

    // The folder a chooser opens in for a directory argument: the argument's folder when it exists, else
    // the last folder chosen in this run, else the home folder.
    static QString StartDirectory(const QString& strDir);
    // The folder of the last choice in this run while it exists, else the fallback (home when empty).
    static QString LastFolder(const QString& strFallback);

    // Tests answer the chooser here instead of a person: called with the base dialog and the file
    // dialog once both are set up, before exec().
    using ChooserHook = void (*)(CFileDialog* pDialog, QFileDialog* pFileDialog);
    static void SetChooserHook(ChooserHook pfnHook);

private:
    enum class Mode
    {
        OpenOne,
        OpenMany,
        Save,
        Directory
    };
    static void RememberFolder(const QString& strChosen, bool bIsFolder);
    static QStringList Run(Mode mode, QWidget* pParent, const QString& strCaption, const QString& strDir,
                           const QString& strFilter, const QString& strProposed, QString* pSelectedFilter,
                           QFileDialog::Options options);
};
