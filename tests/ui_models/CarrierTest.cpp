// The carriers that take module notifications to the GUI thread: built on any thread without
// throwing, copied field by field, and delivered whole through a queued signal.

#include "Public/CCustomEvent.h"
#include "Public/Model/CDeviceEvent.h"
#include "Public/Model/CGroupEvent.h"
#include "Public/Model/CPlaybackRemoteEvent.h"
#include "Public/Model/CStreamDownloaderEvent.h"
#include "Public/Model/CStreamEvent.h"
#include "Public/Model/CStreamPlayerEvent.h"
#include "infomgr/GroupTestFixture.h"
#include "support/AppendPosition.h"
#include "support/TimeLimitTestSupport.h"

#include <QObject>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

using namespace Vexmira;

// Emits carriers from whichever thread calls it.
class CarrierSink : public QObject
{
    Q_OBJECT

signals:
    void Carry(const CGroupEvent& event);
};

namespace
{

// Default carriers and carriers of nothing: code 0, an empty handle, default records, type 1000.
TEST(CarrierDefaults, EmptySourcesGiveCodeZeroWithoutThrowing)
{
    EXPECT_NO_THROW({
        const CDeviceEvent device{CHandle<CDevice>()};
        EXPECT_EQ(0, device.GetEventType());
        EXPECT_TRUE(device.GetDevice().IsEmpty());
    });
    const CGroupEvent group{CHandle<CGroup>()};
    EXPECT_EQ(0, group.GetEventType());
    EXPECT_TRUE(group.GetGroup().IsEmpty());
    const CStreamEvent stream;
    EXPECT_EQ(0, stream.GetEventType());
    EXPECT_TRUE(stream.GetStream().IsEmpty());

    const CStreamDownloaderEvent downloader;
    EXPECT_EQ(-1, downloader.GetDownloadingIndex());
    EXPECT_EQ(-1, downloader.GetDownloadedIndex());
    EXPECT_EQ(-1, downloader.GetDownloadFile().LSH);
    EXPECT_EQ(0, downloader.GetDownloadFile().CreateTime);
    EXPECT_STREQ("", downloader.GetDownloadFile().FileName);
    EXPECT_EQ(0, CStreamDownloaderEvent(nullptr).GetEventType());

    // A pane without a running playback still passes its own keys.
    const CPlaybackRemoteEvent playback(nullptr, 4, 9);
    EXPECT_EQ(0, playback.GetEventType());
    EXPECT_EQ(4, playback.GetGroupLSH());
    EXPECT_EQ(9, playback.GetStreamLSH());
    EXPECT_TRUE(playback.GetStream().IsEmpty());

    const CStreamPlayerEvent player(nullptr, 17);
    EXPECT_EQ(0, player.GetEventType());
    EXPECT_EQ(17, player.GetValue());
    EXPECT_EQ(-1, CStreamPlayerEvent().GetValue());

    for (const QEvent* pEvent :
         std::initializer_list<const QEvent*>{&group, &stream, &downloader, &playback, &player})
        EXPECT_EQ(1000, static_cast<int>(pEvent->type()));
    EXPECT_EQ(1000, static_cast<int>(CCustomEvent().type()));
}

// Roles of the general carrier: unset reads invalid, an invalid value removes, a copy keeps them all.
TEST(CarrierDefaults, CustomEventRolesAndCopies)
{
    CCustomEvent keyboard(1106);
    for (int iRole = 33; iRole <= 37; ++iRole)
        keyboard.SetData(iRole * 10, iRole);
    keyboard.SetData(330, 33);
    const CCustomEvent copy(keyboard);
    EXPECT_EQ(1106, static_cast<int>(copy.type()));
    for (int iRole = 33; iRole <= 37; ++iRole)
        EXPECT_EQ(iRole * 10, copy.GetData(iRole).toInt()) << iRole;
    EXPECT_FALSE(copy.GetData(32).isValid());
    keyboard.SetData(QVariant(), 35);
    EXPECT_FALSE(keyboard.GetData(35).isValid());
    EXPECT_EQ(350, copy.GetData(35).toInt());
}

class CarrierTest : public CRootGroupFixture
{
protected:
    void SetUp() override
    {
        CRootGroupFixture::SetUp();
        m_hGroup = Groups()->AddGroup("Lobby");
        ASSERT_FALSE(m_hGroup.IsEmpty());
        m_hStream = m_hGroup->AddStream(ChannelsOf(AddHandDevice("dev", 1))[0], APPEND);
        ASSERT_FALSE(m_hStream.IsEmpty());
    }

    CHandle<CGroup> m_hGroup;
    CHandle<CStream> m_hStream;
};

// A copy shares the original's link: once the camera goes, both read empty.
TEST_F(CarrierTest, CopiesShareTheLinkOfTheObject)
{
    const CStreamEvent original(m_hStream, CStream::EVENT_NAME_CHANGED);
    CStreamEvent copy;
    copy = original;
    EXPECT_EQ(CStream::EVENT_NAME_CHANGED, copy.GetEventType());
    m_hGroup->RemoveStream(m_hStream);
    EXPECT_TRUE(original.GetStream().IsEmpty());
    EXPECT_TRUE(copy.GetStream().IsEmpty());
    // The code read while the object notified stays with the carrier.
    EXPECT_EQ(CStream::EVENT_NAME_CHANGED, copy.GetEventType());
    // A carrier built now from the emptied handle neither throws nor invents a code.
    EXPECT_EQ(0, CStreamEvent(original.GetStream()).GetEventType());
}

// Built on a worker during the group's notification and emitted there: the slot runs later on the
// GUI thread with the code the group had while notifying.
TEST_F(CarrierTest, ACarrierBuiltOnAWorkerArrivesWholeOnTheGuiThread)
{
    CarrierSink sink;
    int iReceived = -1;
    bool bOnGuiThread = false;
    CHandle<CGroup> hReceived;
    QObject::connect(&sink, &CarrierSink::Carry, &sink,
                     [&](const CGroupEvent& event)
                     {
                         iReceived = event.GetEventType();
                         hReceived = event.GetGroup();
                         bOnGuiThread = QThread::currentThread() == sink.thread();
                     });
    struct Relay : CObserver
    {
        CHandle<CGroup> hGroup;
        CarrierSink* pSink = nullptr;
        void Update() override { emit pSink->Carry(CGroupEvent(hGroup)); }
    } relay;
    relay.hGroup = m_hGroup;
    relay.pSink = &sink;
    relay.Attach(m_hGroup.GetLink());
    std::thread worker([&] { m_hGroup->SetName("Hall"); });
    worker.join();
    relay.Detach(m_hGroup.GetLink());
    EXPECT_EQ(-1, iReceived);
    EXPECT_TRUE(QTest::qWaitFor([&] { return iReceived != -1; }, TimeLimit(5000)));
    EXPECT_EQ(CGroup::EVENT_NAME_CHANGED, iReceived);
    EXPECT_EQ(m_hGroup, hReceived);
    EXPECT_TRUE(bOnGuiThread);
}

} // namespace

#include "CarrierTest.moc"
