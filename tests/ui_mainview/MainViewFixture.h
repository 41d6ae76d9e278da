#pragma once
// The live view's container over the simulated world: a signed-in root and a fresh pool of windows for
// each test, released at its end.

#include "InfoMgr/CWorkStateMgr.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "MainView/CPreviewPlayWnd.h"
#include "PreviewEx/Cycle/PreviewStreamCycle.h"
#include "ui_livewnd/LiveWindowFixture.h"

#include <QList>

class MainViewTest : public LiveWindowTest
{
public:
    static CMainViewContainer* Views() { return Vexmira::CSingleton<CMainViewContainer>::GetInstance(); }

protected:
    void SetUp() override
    {
        LiveWindowTest::SetUp();
        Keeper()->Reset();
        Keeper()->Start();
    }
    void TearDown() override
    {
        Views()->Release();
        Keeper()->Reset();
        LiveWindowTest::TearDown();
    }

    static Vexmira::CWorkStateMgr* Keeper()
    {
        return Vexmira::CSingleton<Vexmira::CWorkStateMgr>::GetInstance();
    }
    static int PageType(int iView) { return iView == 0 ? 2 : 17 + iView; }

    // The window count of each view, -1 for a closed one.
    static QList<int> Shares()
    {
        QList<int> listShares;
        for (int i = 0; i < CMainViewContainer::VIEW_COUNT; ++i)
        {
            const CMainViewMulit* pView = Views()->GetView(i);
            listShares << (pView->IsOpened() ? pView->GetPlayWndCount() : -1);
        }
        return listShares;
    }
};
