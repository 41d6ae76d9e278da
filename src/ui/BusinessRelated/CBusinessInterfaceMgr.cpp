#include "CBusinessInterfaceMgr.h"

#include "Public/CErrorCodeTranslator.h"
#include "Public/CEventModel.h"
#include "Public/CInformationDlg.h"

#include <QDateTime>
#include <QPointer>
#include <QThread>
#include <QWidget>

CBusinessInterfaceMgr::CBusinessInterfaceMgr(QObject* pParent) : QObject(pParent) {}

void CBusinessInterfaceMgr::ShowOnGuiThread(const QString& strText, QWidget* pParent)
{
    if (strText.isEmpty())
        return;
    // A parent may go while the notice waits for the GUI thread.
    QPointer<QWidget> guardedParent(pParent);
    const bool bHadParent = pParent != nullptr;
    QMetaObject::invokeMethod(
        this,
        [this, strText, guardedParent, bHadParent]
        {
            if (bHadParent && guardedParent.isNull())
                return;
            m_strLastNotice = strText;
            CInformationDlg::ShowInformation(strText, guardedParent.data(), false);
            emit SignalNoticeShown(strText);
        },
        QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

void CBusinessInterfaceMgr::ShowInformation(const QString& strText, QWidget* pParent)
{
    if (strText.isEmpty())
        return;
    CEventModel::PostErrorEvent(strText, QDateTime::currentDateTime());
    ShowOnGuiThread(strText, pParent);
}

void CBusinessInterfaceMgr::ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent,
                                                               int /*iFlag*/)
{
    ShowOnGuiThread(strText, pParent);
}

void CBusinessInterfaceMgr::ShowErrorInformation(uint32_t uHigh, uint32_t uLow, const QString& strFirst,
                                                 const QString& strSecond, QWidget* pParent)
{
    const QString strError = Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
        uHigh, static_cast<int32_t>(uLow));
    ShowOnGuiThread(strFirst + QLatin1Char(' ') + strSecond + QLatin1Char(' ') + strError, pParent);
}

void CBusinessInterfaceMgr::ShowErrorInformation(uint64_t uError, const QString& strFirst,
                                                 const QString& strSecond, QWidget* pParent)
{
    ShowErrorInformation(static_cast<uint32_t>(uError >> 32), static_cast<uint32_t>(uError), strFirst,
                         strSecond, pParent);
}

QString CBusinessInterfaceMgr::LastNotice() const
{
    return m_strLastNotice;
}
