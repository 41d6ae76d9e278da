/*
 * Gives a test monitor widgets' data without a real wall: monitors are registered with the shared
 * monitor manager, and decoders are added to a simulated world and logged in. A test describes a
 * monitor, adds it, and passes the id it gets back to the helpers that set window states or read
 * the rectangle. The manager and the wall rights are singletons that outlive the test, so each id
 * added is remembered, and teardown removes those monitors, withdraws the right and restores the
 * display scale.
 */
#pragma once
// Monitor widgets over monitor information made by the test: one place that knows how a monitor's
// information is registered and filled.

#include "DecoderWorldFixture.h"

#include "Public/CSingleton.h"
#include "module/CWallRights.h"
#include "module/DecoderMgr/CDecoder.h"
#include "module/MonitorInfo/CMonitorInfoMgr.h"
#include "ui/Monitor/Monitor.h"

#include <QMenu>

#include <functional>
#include <set>

class MonitorWorld : public DecoderWorld
{
protected:
    void SetUp() override
    {
        DecoderWorld::SetUp();
        Rights().SetTVWallRight(true);
    }

    void TearDown() override
    {
        Rights().SetTVWallRight(false);
        // The result is ignored, so a test may already have removed one of its monitors itself.
        for (const Wallux::MONITORINFO_ID& id : m_vecIds)
            InfoMgr().RemoveMonitorInfo(id);
        InfoMgr().SetDisplayScale(3);
        InfoMgr().SetLastDisplayScale(3);
        DecoderWorld::TearDown();
    }

    static Wallux::CWallRights& Rights() { return *Vexmira::CSingleton<Wallux::CWallRights>::GetInstance(); }
    static Wallux::CMonitorInfoMgr& InfoMgr()
    {
        return *Vexmira::CSingleton<Wallux::CMonitorInfoMgr>::GetInstance();
    }

    // The defaults describe a single-window cell of 240 by 240 with no decoder or output, so a
    // test names just the values it is about.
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
        int layer = 0;
        int wndNo = 0;
    };

    Wallux::MONITORINFO_ID AddMonitor(const MonitorSetup& setup)
    {
        Wallux::tagMonitorData data;
        data.MonitorType = setup.type;
        data.Rect = setup.rect;
        Vexmira::CopyFixedText(data.Name, setup.name);
        data.DecoderLsh = setup.decoderLsh;
        data.OutputNo = setup.outputNo;
        data.WndNum = setup.windows;
        data.RowNum = setup.rows;
        data.ColumnNum = setup.columns;
        data.Children = setup.children;
        data.LayerNo = setup.layer;
        data.WndNo = setup.wndNo;
        const Wallux::MONITORINFO_ID id = InfoMgr().AddMonitorInfo(setup.type, data);
        m_vecIds.push_back(id);
        return id;
    }

    // The loop flag and the sound are on for any value but 0; the other two are passed on as
    // numbers.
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
        // ASSERT needs a void function and leaves this helper alone: after an unknown id the test
        // itself runs on.
        ASSERT_TRUE(pInfo);
        pInfo->SetWndShowState(iWnd, state.show);
        pInfo->SetWndLoopFlag(iWnd, state.loopFlag != 0);
        pInfo->SetWndLoopState(iWnd, state.loopState);
        pInfo->SetWndSound(iWnd, state.sound != 0);
    }

    // An unknown id gives a null rectangle, so the comparison in the test fails instead of a null
    // pointer being followed.
    static QRect StoredRect(const Wallux::MONITORINFO_ID& id)
    {
        QRect rc;
        const auto pInfo = InfoMgr().GetMonitorInfo(id);
        if (pInfo)
            pInfo->GetRect(&rc);
        return rc;
    }

    // Without the TV-wall right the wall refuses every move.
    static void RefuseMoves() { Rights().SetTVWallRight(false); }

    // A decoder of the world, held by the manager and logged in; its key.
    int AddLoggedInDecoder(const std::string& strAddress, int iType = 27)
    {
        // The simulated device has to exist at that address before the decoder logs in to it.
        AddWorld(DecoderSetup(strAddress, iType, ""));
        const auto hDecoder = Add(Record("wall " + strAddress, strAddress));
        const auto pDecoder = hDecoder.TryPin();
        EXPECT_TRUE(pDecoder && pDecoder->Login());
        // A failed login is recorded as a test failure but still returns the key; -1 means that
        // the decoder could not be pinned.
        return pDecoder ? pDecoder->GetDecoderData()->LSH : -1;
    }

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
        // Keeps "no menu" apart from a menu with nothing enabled, which gives an empty set.
        if (!pMenu)
            return {-1};
        std::set<int> setCodes;
        // The codes are copied out because the actions go with the menu at return. An enabled
        // action without data counts as 0.
        for (QAction* pAction : pMenu->actions())
            if (pAction->isEnabled())
                setCodes.insert(pAction->data().toInt());
        return setCodes;
    }

    std::vector<Wallux::MONITORINFO_ID> m_vecIds;
};
