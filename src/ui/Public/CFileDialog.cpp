/*
 * Runs Qt's own file dialog as the content of a base dialog and turns its outcome into paths. The
 * public choosers differ in the mode and arguments they hand to Run, which builds a new dialog for
 * each call, blocks in exec() and reads the selection back. StartDirectory picks the folder to
 * open in, and a completed choice goes to RememberFolder, so s_strLastFolder carries over from one
 * call to the next. That folder and the test hook are shared by the whole process and have no
 * lock.
 */
#include "CFileDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace
{
// Null means that nobody but the user answers; once set, the hook applies to every later chooser
// until it is replaced.
CFileDialog::ChooserHook s_pfnHook = nullptr;
// The folder of the last choice made in this run: the next chooser without a folder of its own opens
// there rather than in the program's folder.
QString s_strLastFolder;
} // namespace

CFileDialog::CFileDialog(QWidget* pParent) : CBaseDialog(pParent, Parts())
{
    SetCloseBtnVisible(true);
    resize(600, 400);
}

void CFileDialog::SetChooserHook(ChooserHook pfnHook)
{
    s_pfnHook = pfnHook;
}

QString CFileDialog::LastFolder(const QString& strFallback)
{
    // Checked again on each call, because the folder can be deleted or unmounted after it was
    // remembered. The stored path is kept, so it counts again if the folder comes back.
    if (!s_strLastFolder.isEmpty() && QFileInfo(s_strLastFolder).isDir())
    {
        return s_strLastFolder;
    }
    return strFallback.isEmpty() ? QDir::homePath() : strFallback;
}

void CFileDialog::RememberFolder(const QString& strChosen, bool bIsFolder)
{
    if (strChosen.isEmpty())
    {
        return;
    }
    const QFileInfo info(strChosen);
    // A chosen file leaves its parent behind: /data/a/b.txt is remembered as /data/a, while a
    // chosen folder /data/a is remembered as itself.
    s_strLastFolder = QDir::cleanPath(bIsFolder ? info.absoluteFilePath() : info.absolutePath());
}

QString CFileDialog::StartDirectory(const QString& strDir)
{
    // "." names no folder in particular: the working folder is the program's, not the user's.
    if (!strDir.isEmpty() && strDir != QLatin1String("."))
    {
        // A relative argument is resolved against the working folder; an absolute one is used as
        // it is.
        const QFileInfo info(QDir::current(), strDir);
        if (info.isDir())
        {
            return QDir::cleanPath(info.absoluteFilePath());
        }
        // The argument may name a file, or one not yet written, so its parent is tried next. Only
        // one level is climbed: for /a/b/c.txt with /a/b missing, the last folder is used even if
        // /a exists.
        const QFileInfo parent(info.absolutePath());
        if (parent.isDir())
        {
            return QDir::cleanPath(parent.absoluteFilePath());
        }
    }
    return LastFolder(QString());
}

QStringList CFileDialog::Run(Mode mode, QWidget* pParent, const QString& strCaption, const QString& strDir,
                             const QString& strFilter, const QString& strProposed, QString* pSelectedFilter,
                             QFileDialog::Options options)
{
    CFileDialog dialog(pParent);
    auto* pFileDialog = new QFileDialog(nullptr);
    dialog.SetTitle(strCaption);
    dialog.SetContentWidget(pFileDialog);
    pFileDialog->setDirectory(StartDirectory(strDir));
    if (mode != Mode::Directory)
    {
        pFileDialog->setNameFilter(strFilter);
    }
    // Only Qt's widget version can be embedded and searched for child widgets, so the native
    // dialog is ruled out whatever the caller passes. ReadOnly keeps the user from renaming or
    // deleting files here. setOptions replaces the whole set, so single options have to be set
    // after it.
    pFileDialog->setOptions(options | QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    // The list as columns, each as wide as what it holds and the name taking what the others leave: at
    // their fixed first widths the dates were cut. Set once a folder is read, as the dialog lays its
    // header out again when it shows.
    pFileDialog->setViewMode(QFileDialog::Detail);
    // Both are internal children of Qt's dialog, the view found by its object name. If either is
    // not found, the columns just keep their default widths.
    auto* pList = pFileDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* pFiles = pFileDialog->findChild<QFileSystemModel*>();
    if (pList != nullptr && pFiles != nullptr)
    {
        // With pList as the context object, the connection ends with the view, so the lambda
        // cannot run on a destroyed list.
        connect(pFiles, &QFileSystemModel::directoryLoaded, pList,
                [pList]
                {
                    QHeaderView* pHeader = pList->header();
                    pHeader->setStretchLastSection(false);
                    pHeader->setSectionResizeMode(0, QHeaderView::Stretch);
                    for (int i = 1; i < pHeader->count(); ++i)
                    {
                        pHeader->setSectionResizeMode(i, QHeaderView::ResizeToContents);
                    }
                });
    }
    // Saving over an existing file is always confirmed; silently overwriting loses the old file.
    pFileDialog->setOption(QFileDialog::DontConfirmOverwrite, false);
    switch (mode)
    {
    case Mode::OpenOne:
        pFileDialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case Mode::OpenMany:
        pFileDialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Mode::Save:
        pFileDialog->setFileMode(QFileDialog::AnyFile);
        pFileDialog->setAcceptMode(QFileDialog::AcceptSave);
        if (!strProposed.isEmpty())
        {
            // An absolute proposal moves the dialog to that path's folder, overriding the start
            // directory; a bare name stays in the folder set above.
            pFileDialog->selectFile(strProposed);
        }
        break;
    case Mode::Directory:
        pFileDialog->setFileMode(QFileDialog::Directory);
        break;
    }
    // exec() runs on the outer dialog, while the buttons belong to the inner one. Without these
    // two connections the inner dialog would close and exec() would go on waiting.
    connect(pFileDialog, &QFileDialog::accepted, &dialog, &QDialog::accept);
    connect(pFileDialog, &QFileDialog::rejected, &dialog, &QDialog::reject);
    if (pSelectedFilter != nullptr && !pSelectedFilter->isEmpty())
    {
        // Has to follow setNameFilter, as only a filter already in the list can be selected.
        pFileDialog->selectNameFilter(*pSelectedFilter);
    }
    if (s_pfnHook != nullptr)
    {
        s_pfnHook(&dialog, pFileDialog);
    }
    // A cancelled dialog leaves before *pSelectedFilter is written, so the caller's filter stays
    // as it was, and the remembered folder does too.
    if (dialog.exec() != QDialog::Accepted)
    {
        return {};
    }
    if (pSelectedFilter != nullptr)
    {
        *pSelectedFilter = pFileDialog->selectedNameFilter();
    }
    const QStringList files = pFileDialog->selectedFiles();
    if (files.isEmpty())
    {
        // Accepted without a file: the single null string reads like a cancel through value(0),
        // and GetOpenFileNames removes it.
        return {QString()};
    }
    RememberFolder(files.front(), mode == Mode::Directory);
    return files;
}

QString CFileDialog::GetOpenFileName(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                     const QString& strFilter, QString* pSelectedFilter,
                                     QFileDialog::Options options)
{
    // value(0) gives a null string for the empty list of a cancelled dialog, where indexing would
    // be out of range.
    return Run(Mode::OpenOne, pParent, strCaption, strDir, strFilter, {}, pSelectedFilter, options).value(0);
}

QStringList CFileDialog::GetOpenFileNames(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                          const QString& strFilter, QString* pSelectedFilter,
                                          QFileDialog::Options options)
{
    QStringList files =
        Run(Mode::OpenMany, pParent, strCaption, strDir, strFilter, {}, pSelectedFilter, options);
    // Turns Run's one-null-string result into an empty list, so callers need to test only
    // isEmpty().
    files.removeAll(QString());
    return files;
}

QString CFileDialog::GetSaveFileName(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                     const QString& strFilter, const QString& strProposed,
                                     QString* pSelectedFilter, QFileDialog::Options options)
{
    return Run(Mode::Save, pParent, strCaption, strDir, strFilter, strProposed, pSelectedFilter, options)
        .value(0);
}

QString CFileDialog::GetExistingDirectory(QWidget* pParent, const QString& strCaption, const QString& strDir,
                                          QFileDialog::Options options)
{
    // With ShowDirsOnly among the options the list holds folders only.
    return Run(Mode::Directory, pParent, strCaption, strDir, {}, {}, nullptr, options).value(0);
}

#include "moc_CFileDialog.cpp"
