/*
 * Fills a popup with a device's disk totals and card rates without making the GUI thread wait for
 * the device. ShowDeviceInfo opens a showing and hands the reads to a small pool; the worker sends
 * its results back as a queued call and, on bonding types, then starts flow tests whose callbacks
 * post events. Popup, worker and callbacks share one CDevinfoShowing, whose mutex guards the
 * target and the handles. Showing again, hiding and destroying the popup all pass through
 * StopFlowTest, which ends the current showing; results of an ended one are dropped.
 */
#include "CDevinfoMoreWidget.h"

#include "InfoMgr/CapabilitySet/CDeviceOperationApp.h"
#include "InfoMgr/CapabilitySet/CDeviceTypeSet.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "Public/CCustomEvent.h"
#include "Public/HandOff.h"

#include <quadrel/Quadrel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFormLayout>
#include <QLabel>
#include <QThreadPool>

#include <algorithm>
#include <mutex>
#include <utility>

// One showing of the popup: the flow callbacks' user data. The popup clears the target under the
// lock before it stops the tests or goes, so a report in flight never reaches a destroyed popup; a
// test the worker starts after the showing ended is stopped by the worker itself.
struct CDevinfoShowing
{
    // Guards the three fields below, which the GUI thread, the worker and the flow callbacks use.
    std::mutex mutex;
    CDevinfoMoreWidget* pTarget = nullptr;
    // -1 means that no test runs; 0 is a valid handle.
    int32_t iMainHandle = -1;
    int32_t iSecondHandle = -1;
};

// Copied whole into the queued call, so the worker and the GUI thread never share one. The
// defaults are what the popup shows for reads that failed.
struct CDevinfoMoreWidget::DeviceReads
{
    bool bDisksRead = false;
    int iTotalMB = 0;
    int iFreeMB = 0;
    bool bBondingType = false;
    bool bBonding = false;
    int iCards = 0;
};

namespace
{

// The keys of the two rates in the event; PostFlow writes them and customEvent reads them back.
constexpr int SentRole = 33;
constexpr int ReceivedRole = 34;
constexpr uint32_t FlowInterval = 10;

// Device reads wait for the device; they never run on the GUI thread.
QThreadPool* DevinfoReaders()
{
    // Made by the first caller and owned by the application object. With two threads, one device
    // that does not answer still leaves a thread for the next showing; the pool's destructor waits
    // for reads that are still running.
    static QThreadPool* pPool = []
    {
        auto* p = new QThreadPool(QCoreApplication::instance());
        p->setMaxThreadCount(2);
        return p;
    }();
    return pPool;
}

// The lock is held over the post as well as the test. Once StopFlowTest has cleared the target
// under the same lock, every earlier report is therefore already in the queue, where it can be
// removed, and no later one follows.
void PostFlow(QEvent::Type eType, const QDR_FLOW_INFO* pInfo, void* pUser)
{
    auto* pShowing = static_cast<CDevinfoShowing*>(pUser);
    if (pShowing == nullptr || pInfo == nullptr)
        return;
    std::lock_guard<std::mutex> lock(pShowing->mutex);
    if (pShowing->pTarget == nullptr)
        return;
    auto* pEvent = new CCustomEvent(eType);
    pEvent->SetData(QString::number(pInfo->sendRate), SentRole);
    pEvent->SetData(QString::number(pInfo->receiveRate), ReceivedRole);
    Vexmira::PostHandedEvent(pShowing->pTarget, pEvent);
}

void MainCardFlowCallBack(int32_t, QDR_FLOW_INFO* pInfo, void* pUser)
{
    PostFlow(VxEvent::MainCardFlow, pInfo, pUser);
}

void SecondCardFlowCallBack(int32_t, QDR_FLOW_INFO* pInfo, void* pUser)
{
    PostFlow(VxEvent::SecondCardFlow, pInfo, pUser);
}

// Starts a test for the showing and hands its handle over, or stops it again when the showing has
// ended meanwhile.
void StartFlow(const std::shared_ptr<CDevinfoShowing>& pShowing, int32_t iUserID, uint32_t uCard,
               QDR_FLOWTEST_CALLBACK pfnCallback, int32_t CDevinfoShowing::*pHandle)
{
    QDR_FLOW_TEST_PARAM param{};
    param.card = uCard;
    param.interval = FlowInterval;
    const Vexmira::CDeviceOperationApp operations;
    // The callback gets a bare pointer that holds no share. The worker's reference keeps the
    // showing alive until the handle is stored, and the popup's does so until StopFlowTest has
    // stopped the test.
    const int32_t iHandle = operations.StartNetworkFlowTest(iUserID, &param, pfnCallback, pShowing.get());
    {
        // Test and store need one lock: either the handle is in place before StopFlowTest looks
        // for it, or the target is cleared already and the test is stopped below. Neither order
        // leaves a test running.
        std::lock_guard<std::mutex> lock(pShowing->mutex);
        if (pShowing->pTarget != nullptr)
        {
            (*pShowing).*pHandle = iHandle;
            return;
        }
    }
    if (iHandle >= 0)
        operations.StopNetworkFlowTest(iHandle);
}

} // namespace

CDevinfoMoreWidget::CDevinfoMoreWidget(QWidget* pParent) : QFrame(pParent)
{
    CreateUi();
    // A popup closes by itself on a click outside it, which leads to hideEvent and so ends the
    // showing.
    setWindowFlags(Qt::Popup);
}

// Clearing the target keeps worker and callbacks away from the dying popup. Queued calls that were
// posted to it before are dropped by Qt along with the object.
CDevinfoMoreWidget::~CDevinfoMoreWidget()
{
    StopFlowTest();
}

void CDevinfoMoreWidget::CreateUi()
{
    m_pLayout = new QFormLayout(this);
    m_pLayout->setContentsMargins(5, 10, 5, 5);
    m_pLayout->setHorizontalSpacing(6);
    m_pLayout->setVerticalSpacing(5);
    QFont font("Arial");
    font.setPointSize(9);
    for (int i = 0; i < 4; ++i)
    {
        m_pLines[i] = new QLabel(this);
        m_pLines[i]->setFont(font);
        m_pLines[i]->setProperty("infoLine", true);
        m_pLayout->setWidget(i, QFormLayout::LabelRole, m_pLines[i]);
    }
}

QLabel* CDevinfoMoreWidget::Line(int iIndex) const
{
    return iIndex >= 0 && iIndex < 4 ? m_pLines[iIndex] : nullptr;
}

bool CDevinfoMoreWidget::IsReading() const
{
    return m_bReading;
}

void CDevinfoMoreWidget::WaitForReads()
{
    DevinfoReaders()->waitForDone();
}

bool CDevinfoMoreWidget::ShowDeviceInfo(Vexmira::CHandle<Vexmira::CDevice> hDevice)
{
    // Tests of an earlier showing would report into this one.
    StopFlowTest();
    for (int i = 1; i < 4; ++i)
        m_pLines[i]->hide();
    m_pLines[0]->show();
    m_pLines[0]->clear();
    m_pLines[2]->clear();
    m_pLines[3]->clear();
    m_strMainTitle.clear();
    m_strSecondTitle.clear();

    int32_t iUserID = -1;
    int iType = -1;
    // The device is pinned only for this block. The worker gets the login id and the bonding flag
    // by value and does not hold on to the device.
    if (const auto pin = hDevice.TryPin())
    {
        iUserID = pin->GetUserID();
        iType = pin->GetInfo()->DVRType;
    }
    if (iUserID < 0)
    {
        m_pLines[0]->setText(tr("Get Device information failed."));
        adjustSize();
        return false;
    }

    // A new object for each showing, never a reused one, because ApplyReads tells showings apart
    // by the pointer. A late worker still holds its old object, so the address cannot come up
    // again meanwhile.
    m_pShowing = std::make_shared<CDevinfoShowing>();
    m_pShowing->pTarget = this;
    m_bReading = true;
    const bool bBondingType =
        Vexmira::CSingleton<Vexmira::CDeviceTypeSet>::GetInstance()->IsBondingType(iType);
    Vexmira::StartOnPool(DevinfoReaders(), [pShowing = m_pShowing, iUserID, bBondingType]
                         { ReadDevice(pShowing, iUserID, bBondingType); });
    return true;
}

void CDevinfoMoreWidget::ReadDevice(std::shared_ptr<CDevinfoShowing> pShowing, int32_t iUserID,
                                    bool bBondingType)
{
    DeviceReads reads;
    reads.bBondingType = bBondingType;
    // Totals are signed 32-bit as the device reports them; the hard-disk record first, else the
    // work state's disks that have a volume.
    QDR_HDCFG disks{};
    uint32_t uReturned = 0;
    if (QDR_GetDVRConfig(iUserID, QDR_GET_HDCFG, -1, &disks, sizeof(disks), &uReturned))
    {
        reads.bDisksRead = true;
        // Caps the count the device reports: for 40 reported disks, 33 entries are read.
        const uint32_t uCount = std::min<uint32_t>(disks.diskCount, 33);
        for (uint32_t i = 0; i < uCount; ++i)
        {
            reads.iTotalMB += static_cast<int>(disks.disks[i].capacity);
            reads.iFreeMB += static_cast<int>(disks.disks[i].freeSpace);
        }
    }
    else
    {
        auto pState = std::make_unique<QDR_WORKSTATE_V30>();
        if (QDR_GetDVRWorkState_V30(iUserID, pState.get()))
        {
            reads.bDisksRead = true;
            for (const QDR_DISK_STATE& disk : pState->disks)
            {
                if (disk.volume == 0)
                    continue;
                reads.iTotalMB += static_cast<int>(disk.volume);
                reads.iFreeMB += static_cast<int>(disk.freeSpace);
            }
        }
    }

    // A failed read leaves bBonding false or iCards 0, and the showing then goes on with a single
    // card, LAN1.
    if (bBondingType)
    {
        QDR_NETWORK_BONDING bonding{};
        if (QDR_GetDVRConfig(iUserID, QDR_GET_NETWORK_BONDING, -1, &bonding, sizeof(bonding), &uReturned))
            reads.bBonding = bonding.enable != 0;
        else
            qDebug() << "QDR_GetDVRConfig (QDR_GET_NETWORK_BONDING) failed.";
        QDR_NETCFG_MULTI cards{};
        if (QDR_GetDVRConfig(iUserID, QDR_GET_NETCFG_MULTI, -1, &cards, sizeof(cards), &uReturned))
            reads.iCards = cards.cardCount;
        else
            qDebug() << "QDR_GetDVRConfig (QDR_GET_NETCFG_MULTI) failed.";
    }

    {
        // Posted before any test starts, so the titles are in place before the first report.
        std::lock_guard<std::mutex> lock(pShowing->mutex);
        // The showing has ended, so its flow tests are not started either.
        if (pShowing->pTarget == nullptr)
            return;
        CDevinfoMoreWidget* pPopup = pShowing->pTarget;
        QMetaObject::invokeMethod(
            pPopup, [pPopup, pShowing, reads] { pPopup->ApplyReads(pShowing, reads); }, Qt::QueuedConnection);
    }
    if (!bBondingType)
        return;
    if (reads.bBonding)
    {
        StartFlow(pShowing, iUserID, QDR_FLOW_CARD_BONDING, &MainCardFlowCallBack,
                  &CDevinfoShowing::iMainHandle);
    }
    else
    {
        // The second card is tested only when there are exactly two, the same condition under
        // which ApplyReads titles and shows its line. The two tests have to stay alike.
        if (reads.iCards == 2)
            StartFlow(pShowing, iUserID, 1, &SecondCardFlowCallBack, &CDevinfoShowing::iSecondHandle);
        StartFlow(pShowing, iUserID, 0, &MainCardFlowCallBack, &CDevinfoShowing::iMainHandle);
    }
    // From here on a stop of the showing finds every handle it started.
    std::lock_guard<std::mutex> lock(pShowing->mutex);
    // Sent through the event queue so that m_bReading is written on the GUI thread only. The
    // comparison keeps a late worker from clearing the flag of a newer showing.
    if (CDevinfoMoreWidget* pPopup = pShowing->pTarget)
    {
        QMetaObject::invokeMethod(
            pPopup,
            [pPopup, pShowing]
            {
                if (pShowing == pPopup->m_pShowing)
                    pPopup->m_bReading = false;
            },
            Qt::QueuedConnection);
    }
}

void CDevinfoMoreWidget::ApplyReads(const std::shared_ptr<CDevinfoShowing>& pShowing,
                                    const DeviceReads& reads)
{
    if (pShowing != m_pShowing)
        return;                      // a read of an earlier showing
    m_bReading = reads.bBondingType; // the flow tests still start
    // A total of 0 counts as a failure, whether the reads failed or found no capacity. The
    // division drops the remainder: 1500 MB is shown as 1 GB.
    if (reads.iTotalMB != 0)
    {
        m_pLines[0]->setText(tr("Total Disk Capacity(GB):") + QString::number(reads.iTotalMB / 1024));
        m_pLines[1]->setText(tr("Total Free Space(GB):") + QString::number(reads.iFreeMB / 1024));
        m_pLines[1]->show();
    }
    else
    {
        m_pLines[0]->setText(tr("Get Disk Capacity information failed."));
    }
    if (reads.bBondingType)
    {
        // The titles are kept for customEvent, which puts them above the rates; the shown lines
        // stay empty until the first report.
        if (reads.bBonding)
        {
            m_strMainTitle = tr("bonding:");
        }
        else
        {
            m_strMainTitle = tr("LAN1:");
            if (reads.iCards == 2)
            {
                m_strSecondTitle = tr("LAN2:");
                m_pLines[3]->show();
            }
        }
        m_pLines[2]->show();
    }
    adjustSize();
}

// Ends the current showing; without one it does nothing, so hiding the popup and then destroying
// it is no problem.
void CDevinfoMoreWidget::StopFlowTest()
{
    if (m_pShowing == nullptr)
        return;
    int32_t iMain = -1;
    int32_t iSecond = -1;
    {
        std::lock_guard<std::mutex> lock(m_pShowing->mutex);
        m_pShowing->pTarget = nullptr;
        iMain = std::exchange(m_pShowing->iMainHandle, -1);
        iSecond = std::exchange(m_pShowing->iSecondHandle, -1);
    }
    // Stopped outside the lock, because PostFlow takes the same one: if a stop waited for a
    // running callback while holding it, neither could go on.
    const Vexmira::CDeviceOperationApp operations;
    if (iMain != -1)
        operations.StopNetworkFlowTest(iMain);
    if (iSecond != -1)
        operations.StopNetworkFlowTest(iSecond);
    // Reports posted before the stop are the ended showing's too.
    QCoreApplication::removePostedEvents(this, VxEvent::MainCardFlow);
    QCoreApplication::removePostedEvents(this, VxEvent::SecondCardFlow);
    // Given up only after the stops, since the running tests point to this object.
    m_pShowing.reset();
    m_bReading = false;
}

void CDevinfoMoreWidget::customEvent(QEvent* pEvent)
{
    // The counterpart of PostHandedEvent in PostFlow. It comes before the type test, so events
    // that are ignored below pass through it too.
    Vexmira::TakeHandedEvent(pEvent);
    const bool bMain = pEvent->type() == VxEvent::MainCardFlow;
    if (!bMain && pEvent->type() != VxEvent::SecondCardFlow)
        return;
    const auto* pFlow = static_cast<const CCustomEvent*>(pEvent);
    // Main card rates of 512 and 128 give three rows in one label: "LAN1:", "Send: 512 kbps" and
    // "Receive: 128 kbps".
    const QString strText = (bMain ? m_strMainTitle : m_strSecondTitle) + "\n" +
                            tr("Send: %1 kbps").arg(pFlow->GetData(SentRole).toString()) + "\n" +
                            tr("Receive: %1 kbps").arg(pFlow->GetData(ReceivedRole).toString());
    m_pLines[bMain ? 2 : 3]->setText(strText);
    adjustSize();
}

void CDevinfoMoreWidget::hideEvent(QHideEvent* pEvent)
{
    StopFlowTest();
    QFrame::hideEvent(pEvent);
}

#include "moc_CDevinfoMoreWidget.cpp"
