#pragma once
// Monitor widgets over monitor information made by the test: one place that knows how a monitor's
// information is registered and filled.

#include "DecoderWorldFixture.h"

#include "Public/CSingleton.h"
#include "module/ScreenMgr/CMonitorInfoMgr.h"
#include "module/TvwallCtrl/CTvwallCtrlCenter.h"
#include "ui/Monitor/Monitor.h"

#include <QMenu>

#include <functional>
#include <set>

class MonitorWorld : public DecoderWorld
{
protected:
    void TearDown() override
    {
        for (const Wallux::MONITORINFO_ID& id : m_vecIds)
            InfoMgr().RemoveMonitorInfo(id);
        InfoMgr().SetDisplayScale(3);
        InfoMgr().SetLastDisplayScale(3);
        Center().m_bMoveResult = true;
        DecoderWorld::TearDown();
    }

    static Wallux::CMonitorInfoMgr& InfoMgr()
    {
        return *Vexmira::CSingleton<Wallux::CMonitorInfoMgr>::GetInstance();
    }
    static Wallux::CTvwallCtrlCenter& Center()
    {
        return *Vexmira::CSingleton<Wallux::CTvwallCtrlCenter>::GetInstance();
    }

    struct MonitorSetup
    {
        int type = 1;
        QRect rect{0, 0, 240, 240};
        std::string name = "Output 1";
        int decoderLsh = -1;
        int outputNo = -1;
        int windows = 1;
        int rows = 1;
        int columns = 1;
        std::vector<Wallux::MONITORINFO_ID> children;
    };

    Wallux::MONITORINFO_ID AddMonitor(const MonitorSetup& setup)
    {
        Wallux::tagMonitorData data;
        data.MonitorType = setup.type;
        data.Rect = setup.rect;
        data.HasRect = true;
        Vexmira::CopyFixedText(data.Name, setup.name);
        data.DecoderLsh = setup.decoderLsh;
        data.OutputNo = setup.outputNo;
        data.WndNum = setup.windows;
        data.RowNum = setup.rows;
        data.ColumnNum = setup.columns;
        data.Children = setup.children;
        const Wallux::MONITORINFO_ID id = InfoMgr().AddMonitorInfo(setup.type, data);
        m_vecIds.push_back(id);
        return id;
    }

    struct WindowState
    {
        int show = 0;
        int loopFlag = 0;
        int loopState = 0;
        int sound = 0;
    };

    static void SetWindowState(const Wallux::MONITORINFO_ID& id, int iWnd, const WindowState& state)
    {
        const auto pInfo = InfoMgr().GetMonitorInfo(id);
        ASSERT_TRUE(pInfo);
        pInfo->Data()->WndShowState[iWnd] = state.show;
        pInfo->Data()->WndLoopFlag[iWnd] = state.loopFlag;
        pInfo->Data()->WndLoopState[iWnd] = state.loopState;
        pInfo->Data()->WndSound[iWnd] = state.sound;
    }

    static QRect StoredRect(const Wallux::MONITORINFO_ID& id)
    {
        QRect rc;
        const auto pInfo = InfoMgr().GetMonitorInfo(id);
        if (pInfo)
            pInfo->GetRect(&rc);
        return rc;
    }

    // The wall refuses every move from now on.
    static void RefuseMoves() { Center().m_bMoveResult = false; }

    // A decoder held by the manager with that sub-system type; its key.
    int AddDecoderOfType(int iSubSystem, const std::string& strAddress)
    {
        Wallux::tagDecoderData rec = Record("wall " + strAddress, strAddress);
        rec.SubSysType = static_cast<uint16_t>(iSubSystem);
        const auto hDecoder = Add(rec);
        EXPECT_FALSE(hDecoder.IsEmpty());
        return hDecoder.IsEmpty() ? -1 : hDecoder->GetDecoderData()->LSH;
    }

    // The enabled action codes of the menu the monitor would open on that window; {-1} for no menu.
    static std::set<int> EnabledActions(Wallux::Monitor& monitor, int iWnd)
    {
        const std::unique_ptr<QMenu> pMenu = monitor.BuildContextMenu(iWnd);
        if (!pMenu)
            return {-1};
        std::set<int> setCodes;
        for (QAction* pAction : pMenu->actions())
            if (pAction->isEnabled())
                setCodes.insert(pAction->data().toInt());
        return setCodes;
    }

    std::vector<Wallux::MONITORINFO_ID> m_vecIds;
};
