/*
 * Works through the pending broadcast rows on a worker thread, joining the devices that are
 * unticked and releasing those that are ticked. The constructor takes the rows and the handle map
 * from the model, so it must run on the thread that owns the model. From there run reports in two
 * ways: a signal per row that succeeded, and one closing signal with the resulting map, the
 * collected error texts and whether joining was attempted.
 */
#include "CBroadCastThread.h"

#include "Public/TsanSync.h"

#include "CBroadCastCtrl.h"
#include "InfoMgr/DeviceMgr/CDevice.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CEventModel.h"

#include <QDateTime>

using Vexmira::CDevice;
using Vexmira::CHandle;
using Vexmira::CHandleException;
using Vexmira::CSingleton;

CBroadCastThread::CBroadCastThread(DeviceBroadCastModel* pModel, QObject* pParent)
    : QThread(pParent), m_lstRows(pModel->PendingRows()), m_mapBroadcast(pModel->BroadcastMap())
{
}

// The flag comes first so that the wait lasts no longer than the row at hand; destroying a QThread
// that still runs would abort the program.
CBroadCastThread::~CBroadCastThread()
{
    m_bStop = true;
    wait();
}

void CBroadCastThread::OnStopThread()
{
    m_bStop = true;
}

int CBroadCastThread::AddDevice(const CHandle<CDevice>& hDevice)
{
    return DeviceBroadCastModel::JoinBroadcast(hDevice);
}

void CBroadCastThread::StopDevice(unsigned int uKey)
{
    DeviceBroadCastModel::LeaveBroadcast(m_mapBroadcast, uKey, tr("Stop Broadcast"));
}

void CBroadCastThread::run()
{
    if (m_bStop)
        return;
    m_lstErrors.clear();
    bool bAdded = false;
    for (const BroadcastPassRow& row : m_lstRows)
    {
        // Tested between rows only: a device being joined is finished first, and the closing
        // signal still goes out with the map as far as it got.
        if (m_bStop)
            break;
        if (!row.m_bChecked)
        {
            // Set before the checks below, so it tells that joining was tried, not that it worked:
            // a single unticked row without the right ends with bAdded true and one error text.
            bAdded = true;
            const CHandle<CDevice> hDevice = CSingleton<Vexmira::CDeviceMgr>::GetInstance()->GetDeviceByLSH(
                static_cast<int32_t>(row.m_uKey));
            if (hDevice.IsEmpty())
                continue;
            if (!CSingleton<Vexmira::CUserMgr>::GetInstance()->HasRight(CBroadCastCtrl::BroadcastRight,
                                                                        static_cast<int32_t>(row.m_uKey)))
            {
                m_lstErrors << row.m_strName + QLatin1Char(' ') + tr("No broadcast privilege.");
                continue;
            }
            const int iHandle = AddDevice(hDevice);
            if (iHandle == -1)
            {
                // The last error is kept per thread, so it has to be read here on the worker,
                // before the next row.
                const CBroadCastCtrl* pCtrl = CSingleton<CBroadCastCtrl>::GetInstance();
                const QString strError = row.m_strName + tr("Start broadcast failed!") +
                                         CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                                             pCtrl->GetErrorHigh(), pCtrl->GetErrorLow());
                m_lstErrors << strError;
                CEventModel::PostErrorEvent(strError, QDateTime::currentDateTime());
                continue;
            }
            m_mapBroadcast.insert(row.m_uKey, iHandle);
            emit SignalRowResult(row.m_uKey, true);
            DeviceBroadCastModel::WriteLog(row.m_uKey, tr("Start Broadcast"));
        }
        else
        {
            StopDevice(row.m_uKey);
            emit SignalRowResult(row.m_uKey, false);
        }
    }
    // Together with the test at the top of run, this makes a thread object good for one pass.
    m_bStop = true;
    // The map and the errors go to the GUI thread through Qt's event queue.
    Vexmira::TsanRelease(this);
    emit SignalBroadcastEnd(m_mapBroadcast, m_lstErrors, bAdded);
    Vexmira::TsanRelease(this);
}

#include "moc_CBroadCastThread.cpp"
