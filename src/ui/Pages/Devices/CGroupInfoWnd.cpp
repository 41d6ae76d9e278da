/*
 * Asks for a name and closes as accepted only when it is not empty, differs from the old one and,
 * in GroupMode, belongs to no existing group; an unchanged name closes as rejected, so the caller
 * sees no change to store.
 */
#include "CGroupInfoWnd.h"

#include "InfoMgr/CGroupMgr.h"
#include "Public/CRegExpValidator.h"
#include "Public/CToolTip.h"
#include "Public/CValidateLineEdit.h"
#include "Public/UiUtilities.h"

#include <QKeyEvent>

CGroupInfoWnd::CGroupInfoWnd(QWidget* pParent, int iMode) : CInputInfoDlg(pParent), m_iMode(iMode)
{
    NameEdit()->setValidator(new CRegExpValidator(64, NameEdit()));
    // With the base's slot still connected, OK would run it beside OnSaveData and could get round
    // the checks.
    disconnect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CGroupInfoWnd::OnSaveData);
}

void CGroupInfoWnd::SetText(const QString& strText)
{
    CInputInfoDlg::SetText(strText);
    m_strOldName = strText;
}

void CGroupInfoWnd::Refuse(const QString& strHint)
{
    NameEdit()->setFocus();
    CToolTip::ShowText(NameEdit()->mapToGlobal(QPoint(0, 0)), strHint, nullptr);
}

void CGroupInfoWnd::OnSaveData()
{
    const QString strName = GetText();
    if (strName.isEmpty())
    {
        Refuse(tr("Name cannot be empty."));
        return;
    }
    // Compared trimmed, as the name is stored.
    if (strName == m_strOldName.trimmed())
    {
        reject();
        return;
    }
    // Only a changed name gets this far, so a group being renamed does not run into its own entry.
    if (m_iMode == GroupMode && !Vexmira::CSingleton<Vexmira::CGroupMgr>::GetInstance()
                                     ->GetGroupByName(QStringToStdString(strName))
                                     .IsEmpty())
    {
        Refuse(tr("This group name already exist."));
        return;
    }
    accept();
}

void CGroupInfoWnd::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key())
    {
    // Sent through the same checks as the OK button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnSaveData();
        return;
    default:
        CBaseDialog::keyPressEvent(pEvent);
    }
}

#include "moc_CGroupInfoWnd.cpp"
