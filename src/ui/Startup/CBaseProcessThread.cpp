#include "CBaseProcessThread.h"

CBaseProcessThread::CBaseProcessThread(QObject* pParent) : QThread(pParent) {}

CBaseProcessThread::~CBaseProcessThread()
{
    wait();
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
}
