#pragma once

#include "InfoMgr/CHandle.h"
#include "InfoMgr/UserMgr/RightKind.h"
#include "Public/UiUtilities.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class CPageInfo;
class CPicLabelList;
class CUserDataInterface;
class QLabel;
class SnapShotDialog;
class StreamComboModel;

namespace Ui
{
class CPictureFilterBar;
}

namespace Vexmira
{
class CGroup;
}

// The locally stored snapshots of one group's cameras as pages of thumbnails, filtered by camera and
// by a time range of at most one month: opened in the picture viewer, saved elsewhere, deleted with
// their records, or mailed together when they stay within 5 MiB. The clips panel derives from it.
class CDisplayPicture : public QFrame
{
    Q_OBJECT

public:
    // Item data of a thumbnail.
    enum Role
    {
        RolePath = Qt::UserRole + 1,
        RoleName,
        RoleLSH,
        RoleStreamLSH,
    };
    static constexpr int64_t MAIL_LIMIT_BYTES = 5 * 1024 * 1024;

    // One stored file as both panels list it.
    struct FileRecord
    {
        int32_t iLSH = -1;
        int32_t iStreamLSH = -1;
        int64_t i64CreateTime = 0;
        QString strName;
        QString strPath;
        int64_t i64Size = 0;
    };

    explicit CDisplayPicture(QWidget* pParent = nullptr);
    ~CDisplayPicture() override;

    // Lists every file of the group from the start time to the end of today; -1 for an empty handle.
    virtual int SetGroup(const Vexmira::CHandle<Vexmira::CGroup>& hGroup);
    virtual bool SaveFiles();
    virtual bool RemoveFiles();
    virtual bool SendEmail();
    virtual void SearchFiles();

    // Points the camera box at the cameras of that row of the group model; false for an invalid index.
    bool SetComboGroup(const QModelIndex& index);
    int ShowFiles(const std::vector<FileRecord>& vecRecords);
    void FillItemData(const std::vector<FileRecord>& vecRecords);
    // Copies the files behind the wait dialog; false when nothing was copied (chosen against, no room).
    bool SaveAs(const QStringList& files, bool bPicture, bool bOverwrite);
    // Asks for a file name (one file) or a folder (several).
    bool ChooseDestinations(const QStringList& files, QStringList& destinations, bool bPicture);

    Ui::CPictureFilterBar* FilterBar() const { return m_pFilterUi.get(); }
    CPicLabelList* PicList() const { return m_pPicList; }
    CPageInfo* Pager() const { return m_pPageInfo; }
    QLabel* TitleLabel() const { return m_pTitle; }
    const QList<unsigned int>& ShownIds() const { return m_listIds; }
    int RecordCount() const { return m_iRecordCount; }
    CUserDataInterface* ItemData(unsigned int uId) const { return m_mapData.value(uId, nullptr); }
    SnapShotDialog* Viewer() const;
    const Vexmira::CHandle<Vexmira::CGroup>& Group() const { return m_hGroup; }

public slots:
    void OnSearch();
    void StreamComboSelected(int iIndex);
    void OnSaveAsFinished(bool bResult, const QStringList& failed);
    void OnSetPageInfo(unsigned int uPageCount, unsigned int uPage);
    void OnLabelClicked();
    void OnLabelDbClicked(unsigned int uId);

protected:
    // What differs between the snapshot and the clip panel.
    struct PanelTexts
    {
        QString strTitle;
        QString strChoose;
        QString strChooseForMail;
        QString strNoRight;
        Vexmira::RightKind iRight = Vexmira::RIGHT_BACKUP_LOCAL_SNAPSHOT;
        QString strMailTooBig;
        bool bMailTooBigInEventList = false;
        QString strMailSubject;
        QString strMailBody;
        QString strRemoveQuestion;
        QString strRemoveFailed;
    };

    // The panel's own files of the camera (iStreamLSH >= 0) or of the held group, in the period.
    virtual std::vector<FileRecord> QueryFiles(int64_t i64Start, int64_t i64Stop, int32_t iStreamLSH);
    virtual QString ThumbnailPath(const FileRecord& record) const;
    // The size line of a file's tool tip.
    virtual QString SizeText(const FileRecord& record) const;
    QString FileTip(const FileRecord& record) const;
    template <class Row> static std::vector<FileRecord> ToRecords(const std::vector<Row>& vecRows)
    {
        std::vector<FileRecord> vecRecords;
        vecRecords.reserve(vecRows.size());
        for (const Row& row : vecRows)
        {
            vecRecords.push_back({row.LSH, row.StreamLSH, row.CreateTime, LocalToQString(row.FileName),
                                  LocalToQString(row.FilePath), row.FileSize});
        }
        return vecRecords;
    }
    virtual bool DeleteRecord(int32_t iLSH);

    void resizeEvent(QResizeEvent* pEvent) override;

    PanelTexts m_texts;
    bool m_bPicture = false;

private:
    void ClearList();
    // The selected thumbnails; none tells the operator so.
    QList<unsigned int> Selected(QMap<unsigned int, CUserDataInterface*>& mapSelected,
                                 const QString& strNone);
    void ShowNotice(const QString& strText, bool bEventList);

    QLabel* m_pTitle;
    QFrame* m_pFilterFrame;
    std::unique_ptr<Ui::CPictureFilterBar> m_pFilterUi;
    CPicLabelList* m_pPicList;
    CPageInfo* m_pPageInfo;
    StreamComboModel* m_pStreamModel;
    QMap<unsigned int, CUserDataInterface*> m_mapData;
    QList<unsigned int> m_listIds;
    int m_iRecordCount = 0;
    Vexmira::CHandle<Vexmira::CGroup> m_hGroup;
    QPointer<SnapShotDialog> m_pViewer;
};
