#pragma once

#include "Public/CObjectSingleton.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace Vexmira
{
class CBasePreview;
class CPlaybackRemote;
class CStreamDownloader;
} // namespace Vexmira

// The one way pages, dialogs, models and workers tell the operator something that needs no answer:
// notices at the screen's lower right, snapshot notices, error notices, event-list rows and message
// boxes. Every operation may be called from any thread and never waits for a worker; the widgets are
// shown by the GUI thread. The application object creates the one instance in its constructor
// (CreateInstance with itself as parent); everybody else reaches it through Instance().
class CBusinessInterfaceMgr : public QObject, public CObjectSingleton<CBusinessInterfaceMgr>
{
    Q_OBJECT

public:
    explicit CBusinessInterfaceMgr(QObject* pParent = nullptr);
    ~CBusinessInterfaceMgr() override;

    // Never null: before the service exists (or after it is gone) a stand-in drops every notice
    // with a log line.
    static CBusinessInterfaceMgr* Instance();

    // Enters the text in the event list and shows it; nothing for an empty text.
    void ShowInformation(QString strText, QWidget* pParent);
    // A notice only, no event-list row; with the link flag the text links to the folder of the file
    // it names. Nothing for an empty text.
    void ShowInformationAtScreenRightBottom(QString strText, QWidget* pParent, bool bLinkMode);
    // An event-list row stamped with the current local time; nothing for an empty text.
    void AddEventMessage(QString strText);
    void HideInformation();
    // The picture just saved, with a link to its folder; nothing for an empty path.
    void ShowSnapshotAtScreenRightBottom(QString strPath, QWidget* pParent);
    // "<first> <second> <text of the code>", each caller text with its blank only when not empty.
    void ShowErrorInformation(uint32_t uHigh, uint32_t uLow, QString strFirst, QString strSecond,
                              QWidget* pParent);
    void ShowErrorInformation(uint64_t uError, const QString& strFirst, const QString& strSecond,
                              QWidget* pParent);
    static QString GetErrorInformation(uint32_t uHigh, uint32_t uLow, const QString& strFirst,
                                       const QString& strSecond);
    // The error notice of an object's last error.
    void ShowObjectError(Vexmira::CBasePreview* pObject, const QString& strFirst, const QString& strSecond,
                         QWidget* pParent);
    void ShowObjectError(Vexmira::CPlaybackRemote* pObject, const QString& strFirst, const QString& strSecond,
                         QWidget* pParent);
    void ShowObjectError(Vexmira::CStreamDownloader* pObject, const QString& strFirst,
                         const QString& strSecond, QWidget* pParent);
    // A modal box with the close button only; a caller in the GUI thread waits for the operator.
    void ShowMessageInfo(QString strTitle, QString strText, QWidget* pParent);

    // The last text shown as an information notice, for those who check what the user saw.
    QString LastNotice() const;

signals:
    void SignalShowInformationAtScreenRightBottom(const QString& strText, const QPointer<QWidget>& pParent,
                                                  bool bLinkMode);
    void SignalHideInformation();
    void SignalShowSnapshotAtScreenRightBottom(const QString& strPath, const QPointer<QWidget>& pParent);
    void SignalShowMessageInfo(const QString& strTitle, const QString& strText,
                               const QPointer<QWidget>& pParent);
    // After an information notice was shown, in the GUI thread.
    void SignalNoticeShown(const QString& strText);

public slots:
    void OnShowInformationAtScreenRightBottom(const QString& strText, const QPointer<QWidget>& pParent,
                                              bool bLinkMode);
    void OnHideInformation();
    void OnShowSnapshotAtScreenRightBottom(const QString& strPath, const QPointer<QWidget>& pParent);
    void OnSignalShowMessageInfo(const QString& strTitle, const QString& strText,
                                 const QPointer<QWidget>& pParent);

private:
    struct DropTag
    {
    };
    explicit CBusinessInterfaceMgr(DropTag);
    // True (and logged) when this is the stand-in that drops notices.
    bool Dropped(const char* pszOperation, const QString& strText) const;

    const bool m_bDropping = false;
    QString m_strLastNotice;
};
