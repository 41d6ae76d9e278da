/*
 * Builds a bar holding two small indicator buttons and puts one of them up at a time, as SetMode()
 * chooses.
 */
#include "CMainviewPreviewWndTop.h"

#include "Public/CPushButton.h"
#include "Public/ImageIcon.h"

#include <QIcon>

CMainviewPreviewWndTop::CMainviewPreviewWndTop(QWidget* pParent) : CPlayWndBottom(pParent)
{
    CreateButtons();
    SetMode(0);
}

void CMainviewPreviewWndTop::CreateButtons()
{
    m_pRecord = new CPushButton(GetCachedIcon(":/images/MainView/Preview/record.png"), QString(), this);
    m_pSpeed = new CPushButton("1x", this);
    for (CPushButton* pButton : {m_pRecord, m_pSpeed})
    {
        pButton->setFixedSize(25, 25);
        pButton->setDown(true);
    }
}

void CMainviewPreviewWndTop::SetMode(int iMode)
{
    resize(44, 28);
    // Both go first, so the indicator of the previous mode does not stay beside the one handed to
    // SetButtons().
    m_pRecord->hide();
    m_pSpeed->hide();
    SetButtons(QList<CPushButton*>(), QList<CPushButton*>{iMode != 0 ? m_pSpeed : m_pRecord});
    UpdateLayout();
    m_iMode = iMode;
}

#include "moc_CMainviewPreviewWndTop.cpp"
