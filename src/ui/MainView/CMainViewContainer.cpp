#include "CMainViewContainer.h"

#include "CKeyboardTarget.h"
#include "CMainViewMulit.h"

#include "Frame/CPageMgr.h"
#include "Frame/PageTypes.h"
#include "Public/CWarningDlg.h"

#include "InfoMgr/CWorkStateMgr.h"
#include <QCoreApplication>
#include <QDebug>

#include <QStringList>

#include <string>

namespace
{
const int s_types[4] = {PageType::MainView, PageType::MainView2, PageType::MainView3, PageType::MainView4};
} // namespace

int CMainViewContainer::Slot(int iPageType)
{
    for (int i = 0; i < 4; ++i)
    {
        if (s_types[i] == iPageType)
        {
            return i;
        }
    }
    return -1;
}

CMainViewMulit* CMainViewContainer::GetMainView(int iPageType)
{
    const int iSlot = Slot(iPageType);
    if (iSlot < 0)
    {
        return nullptr;
    }
    if (m_arrViews[iSlot].isNull())
    {
        // A view deleted with all pages (shut-down) leaves the pool.
        m_arrOpen[iSlot] = false;
        m_arrViews[iSlot] = new CMainViewMulit(iPageType);
        ShareWindows();
    }
    return m_arrViews[iSlot];
}

bool CMainViewContainer::IsMainViewOpen(int iPageType) const
{
    const int iSlot = Slot(iPageType);
    return iSlot >= 0 && m_arrOpen[iSlot] && !m_arrViews[iSlot].isNull();
}

CMainViewMulit* CMainViewContainer::OpenMainView(int iPageType)
{
    CMainViewMulit* pView = GetMainView(iPageType);
    if (pView != nullptr)
    {
        m_arrOpen[Slot(iPageType)] = true;
        ShareWindows();
    }
    return pView;
}

void CMainViewContainer::CloseMainView(int iPageType)
{
    const int iSlot = Slot(iPageType);
    if (iSlot < 0 || !m_arrOpen[iSlot])
    {
        return;
    }
    m_arrOpen[iSlot] = false;
    if (!m_arrViews[iSlot].isNull())
    {
        m_arrViews[iSlot]->StopAllPreview();
    }
    ShareWindows();
}

void CMainViewContainer::ShareWindows()
{
    int iOpen = 0;
    for (int i = 0; i < 4; ++i)
    {
        iOpen += m_arrOpen[i] && !m_arrViews[i].isNull() ? 1 : 0;
    }
    const int iShare = iOpen <= 1 ? POOL_WINDOWS : (iOpen == 2 ? POOL_WINDOWS / 2 : POOL_WINDOWS / 4);
    for (int i = 0; i < 4; ++i)
    {
        // A closed view shows nothing; it gets its share when it opens again.
        if (m_arrOpen[i] && !m_arrViews[i].isNull())
        {
            m_arrViews[i]->SetWindowShare(iShare);
        }
    }
}

bool CMainViewContainer::CanOpenMainView(int iPageType, bool& bCycling)
{
    if (IsMainViewOpen(iPageType))
    {
        return true;
    }
    for (const QPointer<CMainViewMulit>& pView : m_arrViews)
    {
        if (!pView.isNull() && pView->IsCycling())
        {
            bCycling = true;
            return false;
        }
    }
    return true;
}

bool CMainViewContainer::ResolveMainViewToOpen(int& iPageType, QWidget* pParent)
{
    if (iPageType != PageType::MainView)
    {
        return true;
    }
    iPageType = Vexmira::CSingleton<CPageMgr>::GetInstance()->GetRealMainViewType();
    qDebug().noquote() << QStringLiteral(
                              "==tib== CControlPanelFrame::ItemClicked MAINVIEW GetRealMainViewType = %1")
                              .arg(iPageType);
    bool bCycling = false;
    if (!CanOpenMainView(iPageType, bCycling))
    {
        if (ShowQuestionBox(QCoreApplication::translate("CControlPanelFrame", "Information"),
                            QCoreApplication::translate(
                                "CControlPanelFrame",
                                "This operation will stop all cycle preview, do you want continue?"),
                            pParent) != 1)
        {
            return false;
        }
        StopAllCycle();
    }
    return true;
}

void CMainViewContainer::StopAllCycle()
{
    for (const QPointer<CMainViewMulit>& pView : m_arrViews)
    {
        if (!pView.isNull())
        {
            pView->StopCycle();
        }
    }
}

void CMainViewContainer::OnDateChange(const QDate& date)
{
    m_date = date;
}

void CMainViewContainer::SetMemNotEnoughStopPlay()
{
    for (const QPointer<CMainViewMulit>& pView : m_arrViews)
    {
        if (!pView.isNull())
        {
            pView->StopAllPreview();
        }
    }
}

void CMainViewContainer::SaveRunState()
{
    m_bClosing = true;
    // "type:side" of each open view, in view order.
    QStringList listLayout;
    for (int i = 0; i < 4; ++i)
    {
        if (m_arrOpen[i] && !m_arrViews[i].isNull())
        {
            m_arrViews[i]->SetClosing(true);
            listLayout << QStringLiteral("%1:%2").arg(s_types[i]).arg(m_arrViews[i]->GetSplit());
        }
    }
    Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->SetLayoutText(
        listLayout.join(QLatin1Char(';')).toStdString());
}

void CMainViewContainer::RestoreRunState()
{
    const QString strLayout =
        QString::fromStdString(Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance()->GetLayoutText());
    const QStringList listViews = strLayout.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Only a state of exactly the views open now is taken; anything else is left alone.
    int iOpen = 0;
    for (int i = 0; i < 4; ++i)
    {
        iOpen += IsMainViewOpen(s_types[i]) ? 1 : 0;
    }
    if (listViews.size() != iOpen || iOpen == 0)
    {
        return;
    }
    std::array<int, 4> arrSplit{};
    for (const QString& strView : listViews)
    {
        const QStringList listParts = strView.split(QLatin1Char(':'));
        bool bTypeOk = false;
        bool bSideOk = false;
        const int iSlot = listParts.size() == 2 ? Slot(listParts[0].toInt(&bTypeOk)) : -1;
        const int iSide = listParts.value(1).toInt(&bSideOk);
        if (!bTypeOk || !bSideOk || iSlot < 0 || !IsMainViewOpen(s_types[iSlot]))
        {
            return;
        }
        arrSplit[iSlot] = iSide;
    }
    for (int i = 0; i < 4; ++i)
    {
        if (arrSplit[i] > 0)
        {
            m_arrViews[i]->SetSplit(arrSplit[i]);
        }
    }
}

bool CMainViewContainer::IsStreamPreviewing(const Vexmira::CHandle<Vexmira::CStream>& hStream) const
{
    if (hStream.IsEmpty())
    {
        return false;
    }
    for (const QPointer<CMainViewMulit>& pView : m_arrViews)
    {
        for (int i = 0; !pView.isNull() && i < pView->TileCount(); ++i)
        {
            if (pView->TileStream(i) == hStream)
            {
                return true;
            }
        }
    }
    return false;
}

bool CMainViewContainer::IsStreamRecording(const Vexmira::CHandle<Vexmira::CStream>& /*hStream*/) const
{
    // The windows of the main views do not record locally yet.
    return false;
}

void CMainViewContainer::SetDisplayScale(int /*iScale*/) {}

void CMainViewContainer::SetKeyboardWindow(int iWindow)
{
    Vexmira::CSingleton<CKeyboardTarget>::GetInstance()->SetWindow(iWindow);
}

// The views' tiles are no live windows yet: no window takes a command or a selection.
void CMainViewContainer::PreviewWndPTZControl(int /*iWindow*/, int /*iCommand*/, int /*iStop*/,
                                              int /*iSpeed*/)
{
}

int CMainViewContainer::SelectNeighbourWindow(int /*iWindow*/, int /*iCode*/)
{
    return -1;
}
