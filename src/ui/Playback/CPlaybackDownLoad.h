#pragma once
// Saves recordings of one pane's camera to the local disk: chosen found files, up to four time periods
// or chosen tags, one transfer at a time, chained part after part, with flow control and a disk watch.
// Closing only hides it: a running transfer goes on and keeps updating it.

#include "CDataDistributionThread.h"
#include "InfoMgr/LocalLogMgr/LogCodes.h"
#include "Playback/CPlaybackFile.h"
#include "Public/CBaseDialog.h"

#include <QList>
#include <QPersistentModelIndex>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Ui
{
class CPlaybackDownloadClass;
}

class CDateTimeEdit;
class CPlaybackPageData;
class CPlaybackRemoteEvent;
class CStandardItemModel;
class QCheckBox;
class QProgressBar;
class QStandardItem;
class QTimer;

namespace Vexmira
{
class CPlaybackRemote;
}

class CPlaybackDownLoad : public CBaseDialog
{
    Q_OBJECT

public:
    enum Mode : int
    {
        MODE_FILE = 0,
        MODE_TIME = 1,
        MODE_TAG = 2,
    };
    static constexpr int kPeriodCount = 4;
    static constexpr int kMaxSpeedKbps = 49152;
    static constexpr int kCheckIntervalMs = 1000;

    CPlaybackDownLoad(CPlaybackPageData* pData, int iWnd, QWidget* pParent = nullptr);
    ~CPlaybackDownLoad() override;

    void SetDownloadTitle(const QString& strCaption);
    // Fills the lists on the first open after construction or a reset; later opens keep them.
    void InitDownloadData();
    void ResetDownloadState();
    // After the pane added a tag: its row goes where the tag stands in the pane's tag list.
    void AddTag(const Vexmira::PlaybackFilePtr& pTag);
    // After the pane deleted the tag at that position.
    void RemoveTag(int iRow);

    // Read access for the pane and for tests.
    CStandardItemModel* FileModel() const { return m_pFileModel; }
    CStandardItemModel* TagModel() const { return m_pTagModel; }
    QTimer* CheckTimer() const { return m_pCheckTimer; }
    int DownloadMode() const { return m_iDownloadMode; }
    QCheckBox* PeriodBox(int i) const { return m_periods[static_cast<size_t>(i)].pBox; }
    CDateTimeEdit* PeriodBegin(int i) const { return m_periods[static_cast<size_t>(i)].pBegin; }
    CDateTimeEdit* PeriodEnd(int i) const { return m_periods[static_cast<size_t>(i)].pEnd; }
    QProgressBar* PeriodBar(int i) const { return m_periods[static_cast<size_t>(i)].pBar; }

signals:
    void SignalFinishedRev();
    void SignalBeginDownLoad();

public slots:
    void OnDownLoad();
    void OnStopDonload();
    void OnDownLoadCheck();
    void OnPlaybackRemoteEvent(const CPlaybackRemoteEvent& event);
    void OnRevItems(const CDataDistributionThread::RowPacket& row);
    void OnUpdateDownloadBtnState();
    void OnSelectFileSizeChanged();
    void OnSetFlowControl();

private:
    struct Period
    {
        QCheckBox* pBox = nullptr;
        CDateTimeEdit* pBegin = nullptr;
        CDateTimeEdit* pEnd = nullptr;
        QProgressBar* pBar = nullptr;
    };

    Vexmira::CPlaybackRemote* Playback() const;
    Vexmira::PlaybackFileList Records() const;
    Vexmira::PlaybackFileList Tags() const;
    void ApplyDeviceCapability();
    void InsertTagRow(int iRow, const Vexmira::PlaybackFilePtr& pTag);
    void RenumberFrom(CStandardItemModel* pModel, int iRow);
    void UpdateFreeSpace();
    bool CheckTimePeriods();
    bool HasDownloadSelection() const;
    void StartNextDownload();
    void StartDownloadByList(int iMode, CStandardItemModel* pModel, const Vexmira::PlaybackFileList& list);
    void StartDownloadByPeriod();
    bool PeriodHasRecords(int64_t i64Begin, int64_t i64End) const;
    bool CheckDownloadDiskSpace();
    void UpdatePeriodProgress(int iPos);
    void SetDownloadingState(bool bOn);
    void ResetProgressBars();
    int FirstTickedPeriod() const;
    void AddOperationLog(const CPlaybackRemoteEvent& event, Vexmira::OperationLogCode iCode,
                         const QString& strText);
    void SetRowStatus(int iIndex, const QString& strText, const QVariant& clip);
    void ShowNotice(const QString& strText, bool bPath = false);
    static uint64_t SelectedBytes(const CStandardItemModel* pModel);

    std::unique_ptr<Ui::CPlaybackDownloadClass> m_pUi;
    CPlaybackPageData* m_pData;
    int m_iWnd;
    CStandardItemModel* m_pFileModel = nullptr;
    // The Status cells of the rows the running transfer covers, in the order handed to it.
    std::vector<QPersistentModelIndex> m_vecRunningStatus;
    CStandardItemModel* m_pTagModel = nullptr;
    QTimer* m_pCheckTimer = nullptr;
    QString m_strCaption;
    bool m_bFirstOpen = true;
    int m_iDownloadMode = MODE_FILE;
    int m_iDiskError = 0;
    std::array<Period, kPeriodCount> m_periods;
};
