#pragma once
// The tag list of one playback pane: the labels its last search found, renamed, deleted on the device or
// used to play from half a minute before them.

#include "Playback/CPlaybackFile.h"
#include "Public/CBaseDialog.h"

#include <cstdint>
#include <memory>

class CPlaybackPageData;
class CTableView;
class QStandardItemModel;

namespace Ui
{
class CPlaybackEditTagClass;
}

class CPlaybackEditTag : public CBaseDialog
{
    Q_OBJECT

public:
    enum Column
    {
        COL_INDEX = 0,
        COL_NAME,
        COL_TIME,
        COL_EDIT,
        COL_DELETE,
        COL_LOCATION,
        COL_COUNT,
    };
    // The label's time in the time cell, its play-from time in the location cell (int64 seconds).
    static constexpr int kTimeRole = 33;

    CPlaybackEditTag(CPlaybackPageData* pData, int iWnd, QWidget* pParent = nullptr);
    ~CPlaybackEditTag() override;

    // Inserts the row of a label the pane has just added to its results; nothing for another file.
    void AddTagRow(const Vexmira::PlaybackFilePtr& pFile);
    QStandardItemModel* Model() const { return m_pModel; }
    CTableView* Table() const;

signals:
    void SignalDeleteTag(int iRow);
    void SignalSetPlaybackTime(int iWnd, qint64 i64Time);

public slots:
    void OnClickAction(const QModelIndex& index);
    void OnAddTag(const QString& strName);

private:
    void InsertTagRow(int iRow, const Vexmira::CPlaybackFile& file);
    void Renumber(int iFrom);
    void DeleteTag(int iRow);

    std::unique_ptr<Ui::CPlaybackEditTagClass> m_pUi;
    CPlaybackPageData* m_pData;
    int m_iWnd;
    QStandardItemModel* m_pModel = nullptr;
    int64_t m_i64EditedTag = -1;
};
