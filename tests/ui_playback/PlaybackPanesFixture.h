#pragma once
// Sixteen panes of the playback page over one page data on the playback world, laid out 4 x 4.

#include "Playback/CPlaybackPageData.h"
#include "Playback/CPlaybackWnd.h"
#include "World16Support.h"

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

    QWidget m_area;
    CPlaybackPageData m_data;
};
