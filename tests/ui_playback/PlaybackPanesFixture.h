#pragma once
// Sixteen panes of the playback page over one page data on the playback world, laid out 4 x 4.

#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackRemote.h"
#include "Playback/CPlaybackWnd.h"
#include "World16Support.h"

#include <QToolButton>
#include <QWidget>

class CPlaybackPanesFixture : public CWorld16Fixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWorld16Fixture::SetUp());
        for (int i = 0; i < 16; ++i)
        {
            auto* pWnd = new CPlaybackWnd(&m_data, &m_area);
            pWnd->SetIndex(i);
            pWnd->setGeometry((i % 4) * 200, (i / 4) * 150, 200, 150);
            m_data.m_vecWnd.push_back(pWnd);
        }
        m_area.resize(800, 600);
    }
    void TearDown() override
    {
        m_data.Reset();
        CWorld16Fixture::TearDown();
    }

    CPlaybackWnd* Pane(int i) const { return m_data.m_vecWnd[static_cast<size_t>(i)]; }

    // Pane i gets a fresh object bound to recorder r's camera c with yesterday's records from 10 o'clock
    // on found, as a page search leaves it.
    Vexmira::CPlaybackRemote* Bind(int i, int r, int c, int64_t i64Span = 3600)
    {
        auto* pRemote = new Vexmira::CPlaybackRemote;
        m_data.SetPlayback(i, pRemote);
        Pane(i)->AttachPlayback(pRemote);
        Pane(i)->SetStream(Camera(r, c));
        CPlaybackPageData::Results results;
        EXPECT_TRUE(pRemote->SearchRecordFiles(&results.records, m_iYesterday10, m_iYesterday10 + i64Span,
                                               255, 255, ""));
        m_data.SetResults(i, results);
        m_data.m_tmStart = m_iYesterday10;
        m_data.m_tmEnd = m_iYesterday10 + i64Span;
        return pRemote;
    }

    static bool Playing(CPlaybackWnd* pPane)
    {
        return pPane->Button(CPlaybackWnd::TOOL_STOP)->isEnabled() &&
               !pPane->Button(CPlaybackWnd::TOOL_PAUSE)->isHidden();
    }

    QWidget m_area;
    CPlaybackPageData m_data;
};
