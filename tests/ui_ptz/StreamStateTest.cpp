// The camera state window: history rows, bit-rate cells, a failed first query, and a slow device
// that leaves the GUI thread free.

#include "PtzFixture.h"
#include "Public/Table/CTableView.h"
#include "StreamState/CStreamStateWnd.h"
#include "support/TimeLimitTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <ctime>

using namespace Vexmira;

namespace
{

class StreamState : public CPtzFixture
{
protected:
    CTableView* Table() { return m_wnd.findChild<CTableView*>(QStringLiteral("m_pTableStreamState")); }
    // One refresh of the timer, waited for.
    bool Tick()
    {
        const int iBefore = Table()->RowCount();
        m_wnd.UpdateStreamState();
        return QTest::qWaitFor([&] { return !m_wnd.IsQuerying(); }, TimeLimit(5000)) &&
               Table()->RowCount() == std::min(iBefore + 1, 10);
    }

    CStreamStateWnd m_wnd;
};

TEST_F(StreamState, ElevenRefreshesKeepTheTenNewestAndBitRatesShowInKbps)
{
    // The world records every day but from 02:00 to 02:20 local time: a run then moves its clock past it.
    const time_t now = static_cast<time_t>(QuadrelSim::Now() / 1000);
    tm local{};
    localtime_r(&now, &local);
    if (local.tm_hour == 2 && local.tm_min < 21)
        QuadrelSim::AdvanceClock((21 - local.tm_min) * 60 * 1000LL);
    m_wnd.SetStream(m_hStream);
    // One real play of the channel: one link.
    QDR_CLIENTINFO client{};
    client.channel = 1;
    const int32_t iPlay = QDR_RealPlay_V30(
        m_hDevice->GetUserID(), &client, [](int32_t, uint32_t, uint8_t*, uint32_t, void*) {}, nullptr,
        QDR_FALSE);
    ASSERT_GE(iPlay, 0);
    EXPECT_EQ("gate", m_wnd.findChild<QLabel*>(QStringLiteral("m_pCameraNameLabel"))->text());
    EXPECT_EQ("entrance", m_wnd.findChild<QLabel*>(QStringLiteral("m_pGroupNameLabel"))->text());
    const struct
    {
        int64_t bitRate;
        const char* shown;
    } rates[] = {{512, "1"}, {2047, "1"}, {2048, "2"}, {0, "0"}};
    for (const auto& rate : rates)
    {
        ASSERT_TRUE(QuadrelSim::SetChannelWork(m_iWorldDevice, 1, false, rate.bitRate));
        ASSERT_TRUE(Tick());
        EXPECT_EQ(rate.shown, Table()->GetItemText(0, 4)) << rate.bitRate;
        EXPECT_EQ("1", Table()->GetItemText(0, 5));
        EXPECT_EQ("Record", Table()->GetItemText(0, 1)) << "the world records the channel now";
    }
    ASSERT_TRUE(QuadrelSim::SetChannelWork(m_iWorldDevice, 1, true, 4096 * 1024));
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(Tick());
    EXPECT_EQ(10, Table()->RowCount());
    EXPECT_EQ("4096", Table()->GetItemText(0, 4));
    EXPECT_EQ("Loss", Table()->GetItemText(0, 2));
    // The oldest row (512 bits/s) was dropped: 2047 and 2048 bits/s are the oldest kept.
    EXPECT_EQ("1", Table()->GetItemText(9, 4));
    EXPECT_EQ("2", Table()->GetItemText(8, 4));

    // Refresh on a window with rows asks nothing; another camera empties the history.
    QuadrelSim::ClearJournal();
    EXPECT_TRUE(m_wnd.Refresh());
    EXPECT_FALSE(m_wnd.IsQuerying());
    EXPECT_TRUE(m_wnd.IsRefreshing());
    m_wnd.SetStream(m_hStream);
    EXPECT_EQ(10, Table()->RowCount());
    m_wnd.SetStream(m_hGroup->AddStream(ChannelsOf(m_hDevice)[1], APPEND));
    EXPECT_EQ(0, Table()->RowCount());
    EXPECT_FALSE(m_wnd.IsRefreshing());
    QTest::keyClick(&m_wnd, Qt::Key_Escape);
    EXPECT_FALSE(m_wnd.IsRefreshing());
    QDR_StopRealPlay(iPlay);
}

TEST_F(StreamState, AFailedFirstQueryIsToldWithTheDeviceError)
{
    m_wnd.SetStream(m_hStream);
    QSignalSpy failed(&m_wnd, &CStreamStateWnd::SignalQueryFailed);
    QuadrelSim::FailNext("QDR_GetDVRWorkState_V30", QDR_ERR_OPERATION);
    EXPECT_TRUE(m_wnd.Refresh());
    ASSERT_TRUE(failed.wait(5000));
    EXPECT_EQ(QDR_ERR_OPERATION, failed.front().at(1).toInt());
    int iHigh = 0, iLow = 0;
    m_wnd.GetDeviceErrorCode(iHigh, iLow);
    EXPECT_EQ(QDR_ERR_OPERATION, iLow);
    EXPECT_EQ(0, Table()->RowCount());
    CStreamStateWnd unbound;
    EXPECT_FALSE(unbound.Refresh());
}

TEST_F(StreamState, ASlowDeviceLeavesTheGuiThreadFree)
{
    m_wnd.SetStream(m_hStream);
    constexpr qint64 kLatencyMs = 2000;
    ASSERT_TRUE(QuadrelSim::SetLatency(m_iWorldDevice, kLatencyMs));
    QElapsedTimer gap;
    qint64 iLongest = 0;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] { iLongest = std::max(iLongest, gap.restart()); });
    gap.start();
    probe.start();
    m_wnd.UpdateStreamState();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Table()->RowCount() == 1; }, TimeLimit(10000)));
    probe.stop();
    // A query on the GUI thread would stop the probe for the device's whole latency; a busy machine
    // alone stops it for far less.
    EXPECT_LT(iLongest, kLatencyMs / 2);
    QuadrelSim::SetLatency(m_iWorldDevice, 0);
}

} // namespace
