/*
 * Asks for the file to save a log to and passes its path on. The OK button leads to OnAccepted,
 * which shows a balloon and keeps the dialog open while the path is empty.
 */
#include "CLogBackup.h"

#include "CPathComboBox.h"
#include "CToolTip.h"
#include "ui_CLogBackup.h"

CLogBackup::CLogBackup(QWidget* pParent) : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::UiLogBackup>())
{
    m_pUi->setupUi(m_pContentFrame);
    SetTitle(tr("Backup Log"));
    SetOkBtnText(tr("Backup"));
    setFixedSize(300, 180);
    SetCloseBtnVisible(true);
    // OnAccepted calls accept() itself once it has a path.
    SetAutoAccept(false);
    m_pUi->pBackcBox->SetCaption(tr("Select Log Backup File"));
    m_pUi->pBackcBox->SetPathMode(CPathComboBox::SaveFile);
    m_pUi->pBackcBox->SetFilter("XML(*.xml)");
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CLogBackup::OnAccepted);
}

CLogBackup::~CLogBackup() = default;

CPathComboBox* CLogBackup::PathBox() const
{
    return m_pUi->pBackcBox;
}

void CLogBackup::OnAccepted()
{
    const QString strPath = m_pUi->pBackcBox->currentText();
    if (strPath.isEmpty())
    {
        CToolTip::ShowText(mapToGlobal(m_pUi->pBackcBox->mapTo(this, QPoint(0, 0))),
                           tr("File path cannot be empty."), nullptr);
        return;
    }
    // Emitted before accept(), so a directly connected receiver has finished its work before the
    // dialog closes.
    emit SignalAccepted(strPath);
    accept();
}

#include "moc_CLogBackup.cpp"
