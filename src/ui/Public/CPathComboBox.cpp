/*
 * Turns a combo box into a path field whose popup is a file or folder dialog. The path mode picks
 * the dialog, the current text gives its starting place, and the choice replaces the box's items,
 * so currentText is where callers read the path. A cancelled dialog leaves the items as they were.
 */
#include "CPathComboBox.h"

#include "CFileDialog.h"

#include <QKeyEvent>
#include <QMouseEvent>

CPathComboBox::CPathComboBox(QWidget* pParent) : QComboBox(pParent) {}

void CPathComboBox::SetPathMode(int iMode)
{
    m_iPathMode = iMode;
    setToolTip(currentText());
}

QString CPathComboBox::DefaultSuffix(const QString& strFilter)
{
    // "Images (*.png *.jpg)" has its star at 8 and a blank after ".png", so the result is ".png".
    // Without a star the result is empty and showPopup appends nothing.
    const qsizetype iStar = strFilter.indexOf('*');
    if (iStar < 0)
    {
        return {};
    }
    // Up to the first blank after the star, or its ")" when no blank follows.
    qsizetype iEnd = strFilter.indexOf(' ', iStar);
    if (iEnd < 0)
    {
        iEnd = strFilter.indexOf(')', iStar);
    }
    return iEnd < 0 ? strFilter.mid(iStar + 1) : strFilter.mid(iStar + 1, iEnd - iStar - 1);
}

void CPathComboBox::SetOnlyItem(const QString& strPath)
{
    // The first item added to an emptied box becomes the current one, so the path is shown at
    // once.
    clear();
    addItem(strPath);
    setToolTip(strPath);
}

void CPathComboBox::showPopup()
{
    const QString strStart = currentText().isEmpty() ? QString(".") : currentText();
    switch (m_iPathMode)
    {
    case SaveFile:
    {
        QString strPath = CFileDialog::GetSaveFileName(this, m_strCaption, strStart, m_strFilter);
        if (strPath.isNull())
        {
            return;
        }
        const QString strSuffix = DefaultSuffix(m_strFilter);
        // "report" becomes "report.xml" under an "XML(*.xml)" filter; a name that already ends so
        // is kept.
        if (!strSuffix.isEmpty() && !strPath.endsWith(strSuffix))
        {
            strPath += strSuffix;
        }
        SetOnlyItem(strPath);
        break;
    }
    case OpenFile:
    {
        const QString strPath = CFileDialog::GetOpenFileName(this, m_strCaption, strStart, m_strFilter,
                                                             nullptr, QFileDialog::DontUseNativeDialog);
        if (!strPath.isNull())
        {
            SetOnlyItem(strPath);
        }
        break;
    }
    case Directory:
    {
        if (m_strCaption.isEmpty())
        {
            // The default is stored, so GetCaption returns it from then on.
            m_strCaption = tr("Select Directory");
        }
        QString strPath =
            CFileDialog::GetExistingDirectory(this, m_strCaption, strStart, QFileDialog::ShowDirsOnly);
        if (strPath.isNull())
        {
            return;
        }
        // Folder paths end in exactly the separator callers can append a file name to; a root "/"
        // is not doubled.
        if (!strPath.endsWith('/'))
        {
            strPath += '/';
        }
        SetOnlyItem(strPath);
        break;
    }
    case OpenFiles:
    {
        const QStringList paths = CFileDialog::GetOpenFileNames(this, m_strCaption, strStart, m_strFilter);
        if (paths.isEmpty())
        {
            return;
        }
        clear();
        addItems(paths);
        break;
    }
    default:
        break;
    }
}

void CPathComboBox::mousePressEvent(QMouseEvent* pEvent)
{
    // Only the button strip reaches QComboBox, which opens the popup: in a box 200 wide, that is x
    // from 177.
    if (pEvent->position().x() >= width() - ButtonWidth)
    {
        QComboBox::mousePressEvent(pEvent);
    }
}

void CPathComboBox::keyPressEvent(QKeyEvent* pEvent)
{
    // Swallowed only when the box is editable; otherwise QComboBox uses Space to open the popup.
    if (pEvent->key() == Qt::Key_Space && lineEdit() != nullptr)
    {
        return;
    }
    QComboBox::keyPressEvent(pEvent);
}

#include "moc_CPathComboBox.cpp"
