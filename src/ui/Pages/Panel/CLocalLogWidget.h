#pragma once

#include "CLogSearchThread.h"
#include "Frame/CBaseFrame.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Public/ProgressInfo.h"
#include "Shell/LogFileFormat.h"

#include <QDateTime>
#include <QModelIndex>

#include <memory>

class QAbstractItemModel;

class CLogSubTypeModel;

namespace Ui
{
class CLocalLogWidgetClass;
}

// The local log search page: searches the alarm, operation or system log of this client within at
// most one month, lists the entries in time order, opens their attachments and backs them up as XML.
class CLocalLogWidget : public CBaseFrame
{
    Q_OBJECT

public:
    enum RangeCheck
    {
        RangeOk,
        StartAfterEnd,
        LongerThanAMonth,
    };

    explicit CLocalLogWidget(QWidget* pParent = nullptr);
    ~CLocalLogWidget() override;

    int GetPageType() override;
    bool CanClose() override;
    void OnUserSwitch() override;

    // A month is 30 local days less one second, so a month across a clock change is still accepted.
    static RangeCheck CheckRange(const QDateTime& start, const QDateTime& end);
    // Whether the group and camera filters apply to a minor type of a log.
    static bool IsCameraRelatedType(int iLogType, int iMinorType);
    // The backup path as written: ".xml" is added unless the path holds it somewhere.
    static QString BackupPath(const QString& strPath);
    // The table's rows as the log file keeps them, copied on the GUI thread for the writer.
    static QList<LogFileRow> TableRows(const QAbstractItemModel* pModel);

    CLogSearchThread& Worker() { return m_searchThread; }

signals:
    void SetProgressChanged(ProgressInfo struInfo);

public slots:
    void on_pSearchBtn_clicked();
    void on_pBackupBtn_clicked();
    void OnLogTypeChanged(int iIndex);
    void OnMinorTypeChanged(const QString& strText);
    void OnGroupIndexChanged(int iIndex);
    void OnCancelFindLog();
    void OnSetInfoToView(const QList<CTreeViewItem*>& lstItems, int iDone, int iTotal);
    void OnBackUp(const QString& strPath);
    void OnWriteOver(int iResult);
    void OnClickAction(const QModelIndex& index);

protected:
    void customEvent(QEvent* pEvent) override;

private:
    void AddOperationLog(Vexmira::OperationLogCode iCode, const QString& strText);
    void ResetConditions();

    std::unique_ptr<Ui::CLocalLogWidgetClass> m_ui;
    CLogSearchThread m_searchThread;
    CLogSubTypeModel* m_pSubTypeModel;
    int m_iLastSearchType = -1;
};
