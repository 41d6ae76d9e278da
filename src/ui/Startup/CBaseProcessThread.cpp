/*
 * Runs Process on the worker thread, then signals the end; the outcome is whatever SetSuccess or
 * SetError recorded.
 */
#include "CBaseProcessThread.h"

#include "Public/TsanSync.h"

CBaseProcessThread::CBaseProcessThread(QObject* pParent) : QThread(pParent) {}

CBaseProcessThread::~CBaseProcessThread()
{
    // The worker still uses this object until run returns.
    wait();
    Vexmira::TsanAcquire(this);
}

void CBaseProcessThread::SetError(const QString& strError)
{
    m_strError = strError;
    m_bSuccess = false;
}

void CBaseProcessThread::SetSuccess()
{
    m_strError.clear();
    m_bSuccess = true;
}

void CBaseProcessThread::run()
{
    Process();
    emit SignalStopThread();
    Vexmira::TsanRelease(this);
}

#include "moc_CBaseProcessThread.cpp"
