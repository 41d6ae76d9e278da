/*
 * Carries operator notices from the calling thread to the widgets. A show call tests its text,
 * asks Dropped() whether this object discards notices, then emits a signal whose slot calls the
 * dialog classes in the thread this object lives in. Event-list rows skip the signals and go
 * straight to CEventModel. The error calls join the caller's words with the text of an error code
 * and end in ShowInformation, so they give both a row and a notice.
 */
#include "CBusinessInterfaceMgr.h"

#include "Log/LogService.h"
#include "Playback/CPlaybackRemote.h"
#include "PreviewEx/Preview/Preview.h"
#include "Public/CErrorCodeTranslator.h"
#include "Public/CEventModel.h"
#include "Public/CInformationDlg.h"
#include "Public/CWarningDlg.h"

#include <QDateTime>

// The connections are Qt's automatic kind: an emit from the thread this object lives in runs the
// slot at once, one from another thread queues it there. The object must therefore be created in
// the GUI thread, since the slots show widgets.
CBusinessInterfaceMgr::CBusinessInterfaceMgr(QObject* pParent) : QObject(pParent)
{
    connect(this, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalHideInformation, this,
            &CBusinessInterfaceMgr::OnHideInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalShowMessageInfo, this,
            &CBusinessInterfaceMgr::OnSignalShowMessageInfo);
}

// The stand-in connects nothing: its operations return before they emit.
CBusinessInterfaceMgr::CBusinessInterfaceMgr(DropTag) : QObject(nullptr), m_bDropping(true) {}

CBusinessInterfaceMgr::~CBusinessInterfaceMgr() = default;

CBusinessInterfaceMgr* CBusinessInterfaceMgr::Instance()
{
    // The real service is looked up on each call, so callers reach it as soon as it exists. A
    // pointer kept from an earlier call could stay on the dropping object and lose later notices.
    if (CBusinessInterfaceMgr* pService = GetInstance())
        return pService;
    // Never deleted: a worker may still hold it while the program ends.
    static CBusinessInterfaceMgr* const s_pDropper = new CBusinessInterfaceMgr(DropTag{});
    return s_pDropper;
}

bool CBusinessInterfaceMgr::Dropped(const char* pszOperation, const QString& strText) const
{
    if (!m_bDropping)
        return false;
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[qe][CBusinessInterfaceMgr::%s]No notice service yet, dropped: %s",
             pszOperation, strText.toUtf8().constData());
    return true;
}

void CBusinessInterfaceMgr::ShowInformation(QString strText, QWidget* pParent)
{
    // The empty test comes first, so an empty text leaves no log line even while notices are
    // dropped.
    if (strText.isEmpty() || Dropped("ShowInformation", strText))
        return;
    AddEventMessage(strText);
    // The QPointer is made here, while the widget must still be alive; a raw pointer in a queued
    // call could dangle by the time the slot runs.
    emit SignalShowInformationAtScreenRightBottom(strText, QPointer<QWidget>(pParent), false);
}

void CBusinessInterfaceMgr::ShowInformationAtScreenRightBottom(QString strText, QWidget* pParent,
                                                               bool bLinkMode)
{
    if (strText.isEmpty() || Dropped("ShowInformationAtScreenRightBottom", strText))
        return;
    emit SignalShowInformationAtScreenRightBottom(strText, QPointer<QWidget>(pParent), bLinkMode);
}

void CBusinessInterfaceMgr::AddEventMessage(QString strText)
{
    if (strText.isEmpty() || Dropped("AddEventMessage", strText))
        return;
    CEventModel::PostErrorEvent(strText, QDateTime::currentDateTime());
}

void CBusinessInterfaceMgr::HideInformation()
{
    if (Dropped("HideInformation", QString()))
        return;
    emit SignalHideInformation();
}

void CBusinessInterfaceMgr::ShowSnapshotAtScreenRightBottom(QString strPath, QWidget* pParent)
{
    if (strPath.isEmpty() || Dropped("ShowSnapshotAtScreenRightBottom", strPath))
        return;
    emit SignalShowSnapshotAtScreenRightBottom(strPath, QPointer<QWidget>(pParent));
}

QString CBusinessInterfaceMgr::GetErrorInformation(uint32_t uHigh, uint32_t uLow, const QString& strFirst,
                                                   const QString& strSecond)
{
    QString strText;
    if (!strFirst.isEmpty())
        strText += strFirst + QLatin1Char(' ');
    if (!strSecond.isEmpty())
        strText += strSecond + QLatin1Char(' ');
    // The translator takes the low half as signed, so 0xFFFFFFFF is looked up as -1.
    return strText + Vexmira::CSingleton<CErrorCodeTranslator>::GetInstance()->GetErrorText(
                         uHigh, static_cast<int32_t>(uLow));
}

void CBusinessInterfaceMgr::ShowErrorInformation(uint32_t uHigh, uint32_t uLow, QString strFirst,
                                                 QString strSecond, QWidget* pParent)
{
    ShowInformation(GetErrorInformation(uHigh, uLow, strFirst, strSecond), pParent);
}

void CBusinessInterfaceMgr::ShowErrorInformation(uint64_t uError, const QString& strFirst,
                                                 const QString& strSecond, QWidget* pParent)
{
    // The shift yields the high half and the cast keeps the low 32 bits: 0x0000000500000007 is
    // passed on as 5 and 7.
    ShowErrorInformation(static_cast<uint32_t>(uError >> 32), static_cast<uint32_t>(uError), strFirst,
                         strSecond, pParent);
}

void CBusinessInterfaceMgr::ShowObjectError(Vexmira::CBasePreview* pObject, const QString& strFirst,
                                            const QString& strSecond, QWidget* pParent)
{
    // A null object shows nothing. The error value is not tested, so a zero code would give a
    // notice too; call this only after a failure.
    if (pObject != nullptr)
        ShowErrorInformation(pObject->GetLastError(), strFirst, strSecond, pParent);
}

void CBusinessInterfaceMgr::ShowObjectError(Vexmira::CPlaybackRemote* pObject, const QString& strFirst,
                                            const QString& strSecond, QWidget* pParent)
{
    if (pObject != nullptr)
        ShowErrorInformation(pObject->GetErrorCode(), strFirst, strSecond, pParent);
}

void CBusinessInterfaceMgr::ShowObjectError(Vexmira::CStreamDownloader* pObject, const QString& strFirst,
                                            const QString& strSecond, QWidget* pParent)
{
    if (pObject != nullptr)
        ShowErrorInformation(pObject->GetErrorCode(), strFirst, strSecond, pParent);
}

void CBusinessInterfaceMgr::ShowMessageInfo(QString strTitle, QString strText, QWidget* pParent)
{
    // No empty test here, unlike the text notices: an empty text still asks for a box.
    if (Dropped("ShowMessageInfo", strText))
        return;
    emit SignalShowMessageInfo(strTitle, strText, QPointer<QWidget>(pParent));
}

// A notice sent from another thread appears here only after its queued slot has run. Snapshots,
// message boxes and plain event rows leave the value alone.
QString CBusinessInterfaceMgr::LastNotice() const
{
    return m_strLastNotice;
}

// A parent deleted while the notice waited for the GUI thread arrives as null: screen 0.
void CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom(const QString& strText,
                                                                 const QPointer<QWidget>& pParent,
                                                                 bool bLinkMode)
{
    // Stored before the signal below, so a receiver that calls LastNotice() finds the text just
    // shown.
    m_strLastNotice = strText;
    CInformationDlg::ShowInformation(strText, pParent.data(), bLinkMode);
    emit SignalNoticeShown(strText);
}

void CBusinessInterfaceMgr::OnHideInformation()
{
    CInformationDlg::HideInformation();
}

void CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom(const QString& strPath,
                                                              const QPointer<QWidget>& pParent)
{
    CSnapshotInfoWnd::ShowSnapshot(strPath, pParent.data());
}

void CBusinessInterfaceMgr::OnSignalShowMessageInfo(const QString& strTitle, const QString& strText,
                                                    const QPointer<QWidget>& pParent)
{
    ShowInfoBox(strTitle, strText, pParent.data());
}

#include "moc_CBusinessInterfaceMgr.cpp"
