/*
 * Takes a name and hands it to the caller together with the screen position of its field, where a
 * further message can be placed. The OK button and the Enter keys both lead to ClickedOKBtn, so
 * the empty check holds for either way. Nothing here closes the dialog after the signal.
 */
#include "CInputInfoDlg.h"

#include "CRegExpValidator.h"
#include "CToolTip.h"
#include "ui_CInputInfoDlg.h"

#include <QKeyEvent>

CInputInfoDlg::CInputInfoDlg(QWidget* pParent)
    : CBaseDialog(pParent), m_pUi(std::make_unique<Ui::CInputInfoClass>())
{
    m_pUi->setupUi(m_pContentFrame);
    m_pUi->m_pEditName->setValidator(new CRegExpValidator(64, m_pUi->m_pEditName));
    setFixedSize(324, 160);
    m_pUi->m_pEditName->setFocus();
    SetAutoAccept(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
}

CInputInfoDlg::~CInputInfoDlg() = default;

void CInputInfoDlg::SetText(const QString& strText)
{
    m_pUi->m_pEditName->setText(strText);
}

QString CInputInfoDlg::GetText() const
{
    // A name made of blanks alone trims to nothing and is refused as empty.
    return m_pUi->m_pEditName->text().trimmed();
}

CValidateLineEdit* CInputInfoDlg::NameEdit() const
{
    return m_pUi->m_pEditName;
}

void CInputInfoDlg::ClickedOKBtn()
{
    const QString strName = GetText();
    const QPoint ptField = m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0));
    if (strName.isEmpty())
    {
        CToolTip::ShowText(ptField, tr("Name cannot be empty."), nullptr);
        return;
    }
    emit ClickedOKSig(strName, ptField);
}

void CInputInfoDlg::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // The key is not passed on to the base class, so one press gives one check and at most one
        // signal.
        ClickedOKBtn();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

#include "moc_CInputInfoDlg.cpp"
