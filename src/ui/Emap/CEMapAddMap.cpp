/*
 * Asks for a map's name and picture file and closes with success only after both pass the checks
 * in ClickedOKBtn. The OK button and the Enter keys lead to that same method. A failed check shows
 * a message and leaves the dialog open with its input.
 */
#include "CEMapAddMap.h"

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "CEMapPictureLoader.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "ui_CEMapInputInfo.h"

#include <QFile>
#include <QKeyEvent>

namespace
{

// The thumbnail of the page's overview: reading it proves the picture decodes.
const QSize kThumbnail(202, 166);

// Shows the text at the widget's top left corner, converted to screen coordinates.
void Hint(QWidget* pAt, const QString& strText)
{
    CToolTip::ShowText(pAt->mapToGlobal(QPoint(0, 0)), strText, pAt);
}

} // namespace

CEMapAddMap::CEMapAddMap(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CEMapInputInfo>())
{
    m_pUi->setupUi(GetContentFrame());
    SetCloseBtnVisible(true);
    m_pUi->m_pEditName->setValidator(new CRegExpValidator(64, m_pUi->m_pEditName));
    resize(400, 300);
    // Keeps OK from closing the dialog by itself; accept is called by ClickedOKBtn once the checks
    // have passed.
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddMap::ClickedOKBtn);
    SetTitle(tr("Map Information"));
    m_pUi->m_pComboPath->SetPathMode(CPathComboBox::OpenFile);
    m_pUi->m_pComboPath->SetCaption(tr("Open Image File"));
    m_pUi->m_pComboPath->SetFilter(QStringLiteral("Image Files (*.png *.jpg *.bmp)"));
    m_pUi->m_pEditName->setFocus();
}

CEMapAddMap::~CEMapAddMap() = default;

void CEMapAddMap::SetMapName(const QString& strName)
{
    m_pUi->m_pEditName->setText(strName);
}

void CEMapAddMap::SetMapPath(const QString& strPath)
{
    // Earlier entries are dropped so that the given path is the only one, and it is selected
    // because GetMapPath reads the current text.
    m_pUi->m_pComboPath->clear();
    m_pUi->m_pComboPath->addItem(strPath);
    m_pUi->m_pComboPath->setCurrentIndex(0);
}

QString CEMapAddMap::GetMapName() const
{
    // Trimmed here, so a name of blanks alone counts as empty in the OK check and callers get no
    // outer blanks.
    return m_pUi->m_pEditName->text().trimmed();
}

QString CEMapAddMap::GetMapPath() const
{
    return m_pUi->m_pComboPath->currentText();
}

// The checks run from the cheapest to the dearest: the two texts, the encoded length, and last the
// picture, which has to be read from disk.
void CEMapAddMap::ClickedOKBtn()
{
    if (GetMapName().isEmpty())
    {
        Hint(m_pUi->m_pEditName, tr("Name cannot be empty."));
        return;
    }
    const QString strPath = GetMapPath();
    if (strPath.isEmpty())
    {
        Hint(m_pUi->m_pComboPath, tr("File path cannot be empty."));
        return;
    }
    // A longer path would be cut in its stored field and the map lost at the next start.
    if (QFile::encodeName(strPath).size() > kMaxPathBytes)
    {
        // The limit counts encoded bytes, not characters: 100 characters of three bytes each make
        // 300 and are refused.
        Hint(m_pUi->m_pComboPath, tr("File path is too long."));
        return;
    }
    const CEMapPictureLoader::Status eStatus = CEMapPictureLoader::CheckLoadable(strPath, kThumbnail);
    if (eStatus == CEMapPictureLoader::FileMissing)
    {
        Hint(m_pUi->m_pComboPath, tr("This file is not exist."));
        return;
    }
    // A missing file was reported at the path field above; what arrives here exists but could not
    // be loaded. The notice needs the interface manager, and without one the dialog just stays
    // open.
    if (eStatus != CEMapPictureLoader::PictureOk)
    {
        if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::Instance())
            pMgr->ShowInformationAtScreenRightBottom(tr("Load map file failed."), nullptr, false);
        return;
    }
    accept();
}

void CEMapAddMap::keyPressEvent(QKeyEvent* pEvent)
{
    // Handled here and not passed on, so that the base dialog does not act on the same key press
    // as well. Other keys, Escape among them, take the base class's way.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter || pEvent->key() == Qt::Key_Select)
    {
        ClickedOKBtn();
        return;
    }
    CBaseDialog::keyPressEvent(pEvent);
}
