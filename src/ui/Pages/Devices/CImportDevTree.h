#pragma once

#include "CLoadPicThread.h"
#include "Public/Model/DeviceModel.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPair>
#include <QPoint>

class CDevinfoMoreWidget;
class CPicLabel;
class CPictureGroup;
class CPreviewPlayDlg;
class QTimer;

// The device tree of the import page: one block of channel pictures per device of the device model,
// titled with the device's name, with the buttons Modify, Remove, Refresh, Import to Group and Config
// on its title bar. Pictures are captured off the GUI thread and arrive as the loader posts them; a
// tree that has not shown yet asks for none (the page is made at start-up, and at a large site its
// captures would log in every device and hold thousands of pictures the operator may never look at).
class CImportDevTree : public QFrame
{
    Q_OBJECT

public:
    enum TitleButton
    {
        BTN_MODIFY = 0,
        BTN_REMOVE = 1,
        BTN_REFRESH = 2,
        BTN_IMPORT = 3,
        BTN_CONFIG = 4,
    };
    static constexpr int PICTURE_TIMER_MS = 500;

    explicit CImportDevTree(QWidget* pParent = nullptr);
    ~CImportDevTree() override;

    // -1 for a null model or one that is not the device model; else 0.
    int SetModel(QAbstractItemModel* pModel);
    // Only the block of the device row; every block for a negative row.
    bool ShowDevice(int iIndex);
    // The channels of the selected pictures, block after block.
    bool GetSelectedChannels(QList<Vexmira::CHandle<Vexmira::CChannel>>* pChannels);
    // Captures every channel of the device anew (its pictures were deleted before).
    void RefreshDevice(const Vexmira::CHandle<Vexmira::CDevice>& hDevice);
    void UpdateRights();
    void FoldAll(bool bFold);
    // Stops the picture loader, waiting for the capture in hand, and the information popup's flow tests.
    void StopLoading();

    CPictureGroup* PictureGroup() const { return m_pPictureGroup; }
    CLoadPicThread* Loader() const { return m_pLoader; }
    QTimer* PictureTimer() const { return m_pPictureTimer; }
    CPreviewPlayDlg* PreviewDialog() const { return m_pPreviewDlg; }
    CDevinfoMoreWidget* DevInfo() const { return m_pDevInfo; }
    const QList<unsigned int>& BlockIds() const { return m_listBlockIds; }
    // Blocks whose pictures are still awaited.
    QList<unsigned int> PendingBlocks() const { return m_mapPending.keys(); }
    // The picture shown for channels without one.
    static QString StockPicture();

signals:
    void SignalDeviceTreeModify(uint uiDeviceLSH);
    void SignalDeviceTreeRemove(uint uiDeviceLSH);
    void SignalDeviceTreeFresh(uint uiDeviceLSH);
    void SignalDeviceTreeImport(uint uiDeviceLSH);
    void SignalDeviceTreeConfig(uint uiDeviceLSH);
    void SignalMoveToNextChannel();

public slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void rowsInserted(const QModelIndex& parent, int iFirst, int iLast);
    void rowsRemoved(const QModelIndex& parent, int iFirst, int iLast);
    void LoadPicture();
    void OnLabelDbClicked(uint uiPicture);
    void OnTitleBtnClicked(int iButtonId, uint uiBlockId);
    void OnShowDevInfo(uint uiBlockId, QPoint ptPos, bool bShow);

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;

private:
    // A picture awaited from the loader, with the channel's place in its block.
    struct PendingPicture
    {
        PictureRequest request;
        int iChannel = 0;
        bool bAsked = false; // handed to the loader
        bool bDone = false;
        QString strPath;
    };

    struct DeviceRow
    {
        IMPORT_DEVICE_INFO item;
        QList<IMPORT_CHANNEL_INFO> channels;
        int iDeviceLSH = -1;
    };

    bool ReadRow(int iRow, DeviceRow& row) const;
    // Adds the block (block id 0) or brings it up to date, and asks the loader for the pictures that
    // are missing, or for all of them on a refresh (once the tree shows).
    void AddOrUpdatePage(int iRow, bool bRefresh);
    // Hands the loader every awaited picture not asked for yet.
    void AskForPending();
    bool AllAsked(unsigned int uiBlockId) const;
    void SetupTitleButtons();
    void RemoveBlock(int iRow);
    int RowOfBlock(unsigned int uiBlockId) const;
    int RowOfDevice(int iDeviceLSH) const;
    // The label that shows channel iChannel of the block on the page shown; null when off the page.
    CPicLabel* LabelOfChannel(unsigned int uiBlockId, int iChannel) const;
    // What the labels of a pending block show: pictures that came, the waiting mark for the others.
    void ShowPending(unsigned int uiBlockId);
    // Gives the block its final pictures, the stock picture where a channel has none.
    void FinishBlock(unsigned int uiBlockId);
    // The channel's picture file now (the loader may just have written it).
    QString CurrentPicture(const IMPORT_CHANNEL_INFO& channel) const;
    QStringList ShownPictures(const DeviceRow& row) const;
    void SetBlock(unsigned int uiBlockId, const QString& strTitle, const QStringList& pictures);

    QList<DeviceRow> m_listRows;
    DeviceModel* m_pModel = nullptr;
    CPictureGroup* m_pPictureGroup = nullptr;
    CLoadPicThread* m_pLoader = nullptr;
    QTimer* m_pPictureTimer = nullptr;
    CPreviewPlayDlg* m_pPreviewDlg = nullptr;
    quint64 m_uLastTicket = 0;
    int m_iAnimation = 0;
    int m_iShowIndex = -1;
    QList<unsigned int> m_listBlockIds;
    QMap<unsigned int, QList<PendingPicture>> m_mapPending;
    // The title and pictures each block was given last.
    QMap<unsigned int, QPair<QString, QStringList>> m_mapShown;
    CDevinfoMoreWidget* m_pDevInfo = nullptr;
    // The Config button's state last given to each block (a block starts with it enabled).
    QMap<unsigned int, bool> m_mapConfigEnabled;
};
