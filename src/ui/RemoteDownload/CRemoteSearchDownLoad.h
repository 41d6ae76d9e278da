#pragma once

#include "Playback/CPlaybackFile.h"
#include "Public/CBaseDialog.h"

#include <QList>

class QLineEdit;
class QStandardItem;
class QStandardItemModel;
class QTimer;
class CPushButton;
class CTableView;
class QLabel;

namespace Vexmira
{
class CPlaybackRemote;
}

// Downloads the recording around the record tags the operator ticks, through the live window's
// remote playback; shows a status per tag, watches the video folder's free space every second and,
// for devices that take it, sets the download speed.
class CRemoteSearchDownLoad : public CBaseDialog
{
    Q_OBJECT

public:
    CRemoteSearchDownLoad(QWidget* pParent, bool bFlowControl);
    ~CRemoteSearchDownLoad() override;

    void SetDownloadList(const Vexmira::PlaybackFileList& tags, Vexmira::CPlaybackRemote* pRemote);
    // A download state of the remote playback; the index is the file's place in the running download,
    // the text the cause of a broken-off download when it has one.
    void OnDownloadState(int iState, int iIndex, const QString& strWhy = QString());

public slots:
    void OnDownLoad();
    void OnStop();
    void OnDownLoadCheck();
    void OnClickedCloseBtn();
    void OnSlotSetSpeedControl();
    void OnHearderCheckStateChanged();

private:
    void Restore();
    bool AnyTicked() const;
    void SetStatus(int iIndex, const QString& strText);

    Vexmira::CPlaybackRemote* m_pRemote = nullptr;
    Vexmira::PlaybackFileList m_tags;
    QList<QStandardItem*> m_statusItems;
    QList<int> m_statusRows;
    const bool m_bFlowControl;
    int m_iDiskCheck = 0;
    QTimer* m_pCheckTimer = nullptr;
    CTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QLabel* m_pSpeedLabel = nullptr;
    QLineEdit* m_pSpeedEdit = nullptr;
    CPushButton* m_pBtnSet = nullptr;
    CPushButton* m_pBtnDown = nullptr;
    CPushButton* m_pBtnStop = nullptr;
    CPushButton* m_pBtnCancel = nullptr;
};
